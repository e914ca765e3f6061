#pragma once
// "土圧の設定" (CStepEarthPressDlg, 214) and the entered forces "土圧力の設定" (CEarthPressForceHeightDlg
// 808, CEarthPressForceDlg 644); ../step_earth_press_presenter.h and ../earth_press_force_presenter.h
// say what they decide.

#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "pier/ui/dialogs/earth/earth_press_force_presenter.h"
#include "pier/ui/dialogs/earth/step_earth_press_presenter.h"

#include <memory>

#include <wx/dialog.h>

namespace pier::ui {

class CStepEarthPressDlg : public wxDialog {
public:
    // The block is edited in place; "詳細(&D)..." opens through `opener` (null: the program's own).
    CStepEarthPressDlg(wxWindow* parent, StepEarthPressBlock& block, forms::FormOpener* opener = nullptr);
    ~CStepEarthPressDlg() override;

    StepEarthPressPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void ShowState();

    StepEarthPressPresenter m_presenter;
    std::unique_ptr<forms::FormOpener> m_ownOpener;
    forms::FormOpener* m_opener = nullptr;
};

class CEarthPressForceDlg : protected platform::PresenterFirst<EarthPressForcePresenter>, public CEditGridDlg {
public:
    // The block is edited in place.
    CEarthPressForceDlg(wxWindow* parent, EarthPressForcePresenter::Kind kind, EarthPressForceBlock& block,
                        std::int32_t unitSystem);

    EarthPressForcePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
};

}  // namespace pier::ui
