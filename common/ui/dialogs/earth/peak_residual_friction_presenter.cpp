#include "common/ui/dialogs/earth/peak_residual_friction_presenter.h"

#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

namespace {
fields::FieldSpec Angle(int id, double lower, double upper) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {lower, upper, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = PeakResidualFrictionPresenter::kFormat;
    return setup;
}
}  // namespace

FrictionDialogSnapshot FrictionDialogSnapshot::Take(const CEarthPressInfo& record) {
    return {record.m_dPhiPeak, record.m_dPhiRes, record.m_nLevel2ResultHandling,
            record.m_dAlpha,   record.m_dTheta,  record.m_dKh[0]};
}

void FrictionDialogSnapshot::Restore(CEarthPressInfo& record, bool confirmed) const {
    if (!confirmed) {
        record.m_dPhiPeak = phiPeak;
        record.m_dPhiRes = phiRes;
        record.m_nLevel2ResultHandling = handling;
    }
    record.m_dAlpha = alpha;
    record.m_dTheta = theta;
    record.m_dKh[0] = kh;
}

PeakResidualFrictionPresenter::PeakResidualFrictionPresenter(CEarthPressInfo& record, bool editable,
                                                             const PeakResidualFrictionIds& ids)
    : ids_(ids), record_(record), editable_(editable) {
    fields_.AddField(Angle(ids_.phiPeak, 0.0, 85.0), record_.m_dPhiPeak);
    fields_.AddField(Angle(ids_.phiRes, 0.0, 85.0), record_.m_dPhiRes);
    fields_.AddField(Angle(ids_.alpha, -85.0, 85.0), record_.m_dAlpha);
    fields_.AddField(Angle(ids_.theta, -85.0, 85.0), record_.m_dTheta);
    fields_.AddField(Angle(ids_.kh, -100.0, 100.0), record_.m_dKh[0]);
}

void PeakResidualFrictionPresenter::SaveAngles() {
    savedAlpha_ = record_.m_dAlpha;
    savedTheta_ = record_.m_dTheta;
    savedKh_ = record_.m_dKh[0];
}

void PeakResidualFrictionPresenter::ApplyModes() {
    for (const int id : {ids_.phiPeak, ids_.phiRes}) fields_.SetFieldInUse(id, editable_);
    for (const int id : {ids_.alpha, ids_.theta, ids_.kh}) fields_.SetFieldInUse(id, AnglesEditable());
    // Read-only fields still show their values.
    const double values[] = {record_.m_dPhiPeak, record_.m_dPhiRes, record_.m_dAlpha, record_.m_dTheta,
                             record_.m_dKh[0]};
    const int ids[] = {ids_.phiPeak, ids_.phiRes, ids_.alpha, ids_.theta, ids_.kh};
    for (int i = 0; i < 5; ++i) fields_.WriteText(ids[i], fields::NumberText(kFormat, values[i]));
}

void PeakResidualFrictionPresenter::RestoreAngles() {
    // Out of use first, so that a refused trial value is no longer pending.
    for (const int id : {ids_.alpha, ids_.theta, ids_.kh}) fields_.SetFieldInUse(id, false);
    record_.m_dAlpha = savedAlpha_;
    record_.m_dTheta = savedTheta_;
    record_.m_dKh[0] = savedKh_;
}

void PeakResidualFrictionPresenter::SetTrial(bool on) {
    trial_ = on;
    if (!on) RestoreAngles();
    ApplyModes();
}

void PeakResidualFrictionPresenter::SetDefaults() {
    record_.m_dPhiPeak = record_.GetDefaultPeakFrictionAngle();
    record_.m_dPhiRes = record_.GetDefaultResidualFrictionAngle();
    RestoreAngles();
    ApplyModes();
}

PeakResidualFrictionPresenter::Calculation PeakResidualFrictionPresenter::Calculate() {
    if (!fields_.OnOk()) return Calculation::Refused;
    if (record_.CalcCoefficient(0, 1, 0, 1, 1) == 0) {
        platform::ShowMessage(kCalculationFailed);
        return Calculation::Failed;
    }
    return Calculation::Done;
}
