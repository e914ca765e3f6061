#include "common/ui/dialogs/earth/seismic_ep_coef_presenter.h"

#include "common/ui/fields/field_text.h"

std::string SeismicEpCoefPresenter::ThetaS1Text() const { return fields::NumberText("%10.2f", record_.m_dThetaS1); }
std::string SeismicEpCoefPresenter::ThetaS2Text() const { return fields::NumberText("%10.2f", record_.m_dThetaS2); }

std::string SeismicEpCoefPresenter::A0Text() const {
    return CoefficientsApply() ? fields::NumberText("%10.2f", record_.m_dA0) : kNotApplying;
}

std::string SeismicEpCoefPresenter::A1Text() const {
    return CoefficientsApply() ? fields::NumberText("%10.2f", record_.m_dA1) : kNotApplying;
}

// The seismic active coefficient of slot 0, as the calculation left it.
std::string SeismicEpCoefPresenter::KeaText() const {
    return fields::NumberText("%10.3f", record_.GetCoefficient(CEarthPressInfo::kKEA, 0));
}
