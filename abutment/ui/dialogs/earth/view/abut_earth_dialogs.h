#pragma once
// The abutment's "土圧の設定" (CStepEarthPressDlg, 214); ../abut_step_earth_press_presenter.h says
// what it decides.

#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"

#include <memory>

#include <wx/dialog.h>

namespace abutment::ui {

class CAbutStepEarthPressDlg : public wxDialog {
public:
    // The block is edited in place; "詳細(&D)..." opens through `opener` (null: the program's own).
    CAbutStepEarthPressDlg(wxWindow* parent, AbutStepEarthPressBlock& block, forms::FormOpener* opener = nullptr);
    ~CAbutStepEarthPressDlg() override;

    AbutStepEarthPressPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void ShowState();

    AbutStepEarthPressPresenter m_presenter;
    std::unique_ptr<forms::FormOpener> m_ownOpener;
    forms::FormOpener* m_opener = nullptr;
};

}  // namespace abutment::ui
