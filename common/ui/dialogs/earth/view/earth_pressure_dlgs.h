#pragma once
// The earth-pressure dialogs that both programs open from their earth-pressure sheets:
// "受働土圧係数計算時の制限", "φpeak/φresの設定" and its result "地震時土圧係数の計算結果".
// The abutment program passes its own control ids.

#include "common/ui/dialogs/earth/passive_ep_limit_presenter.h"
#include "common/ui/dialogs/earth/peak_residual_friction_presenter.h"
#include "common/ui/dialogs/earth/seismic_ep_coef_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

#include <wx/dialog.h>

// The opener hands the limits in (Presenter().CopyIn) before ShowModal and reads them after wxID_OK.
class CPassiveEpLimitDlg : protected platform::PresenterFirst<PassiveEpLimitPresenter>, public fields::FieldDialog {
public:
    explicit CPassiveEpLimitDlg(wxWindow* parent, const PassiveEpLimitIds& ids = kPierPassiveEpLimitIds);
    PassiveEpLimitPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
};

// Edits the record in place; the opener restores what must not outlive the run
// (FrictionDialogSnapshot).
class CPeakResidualFrictionDlg : protected platform::PresenterFirst<PeakResidualFrictionPresenter>, public fields::FieldDialog {
public:
    CPeakResidualFrictionDlg(wxWindow* parent, CEarthPressInfo& record, bool editable,
                             const PeakResidualFrictionIds& ids = kPierPeakResidualFrictionIds,
                             const SeismicEpCoefIds& resultIds = kPierSeismicEpCoefIds);
    PeakResidualFrictionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    void UpdateAngleEdits();
    void OnHandling(wxCommandEvent& event);
    void OnTrial(wxCommandEvent& event);
    void OnDefaults(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);

    SeismicEpCoefIds m_resultIds;
};

// Read-only; OK alone.
class CSeismicEpCoefDlg : public wxDialog {
public:
    CSeismicEpCoefDlg(wxWindow* parent, const CEarthPressInfo& record, const SeismicEpCoefIds& ids = kPierSeismicEpCoefIds);
};
