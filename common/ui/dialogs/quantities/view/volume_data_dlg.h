#pragma once
// "数量計算ﾃﾞｰﾀ" (dialog 432): the excavation and the reinforcement per m³ of concrete that the
// quantity calculation needs, and on a pile foundation the total pile length, which
// "杭長計算(&L)..." computes in dialog 821. The sketch of the excavation stands on top.

#include "common/ui/dialogs/quantities/volume_data_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

class CVolumeDataDlg : protected platform::PresenterFirst<VolumeDataPresenter>, public fields::FieldDialog {
public:
    // The opener hands the values in (Presenter().CopyIn) before ShowModal.
    explicit CVolumeDataDlg(wxWindow* parent, const VolumeDataLayout& layout = VolumeDataPresenter::PierLayout());

    VolumeDataPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnPileLength(wxCommandEvent& event);
};
