#pragma once
// The abutment's "土圧の設定" (CStepEarthPressDlg, 214) and "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定"
// (CFootingLevel2DataDlg, 467); ../abut_step_earth_press_presenter.h and
// ../footing_level2_data_presenter.h say what they decide.

#include "abutment/ui/dialogs/earth/abut_earth_press_force_presenter.h"
#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"
#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "common/ui/fields/view/field_dialog.h"
#include "platform/core/built_first.h"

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

// The abutment's 644: the programs' force grid with the load width and the picture of the side.
class CAbutEarthPressForceDlg : protected platform::PresenterFirst<AbutEarthPressForcePresenter>, public CEditGridDlg {
public:
    // The block is edited in place.
    CAbutEarthPressForceDlg(wxWindow* parent, AbutEarthPressForceBlock& block, std::int32_t unitSystem);

    AbutEarthPressForcePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

class CFootingLevel2DataDlg : protected platform::PresenterFirst<FootingLevel2DataPresenter>, public fields::FieldDialog {
public:
    // The block is edited in place.
    CFootingLevel2DataDlg(wxWindow* parent, FootingLevel2DataBlock& block);

    FootingLevel2DataPresenter& Presenter() { return m_presenter; }

private:
    void AfterOpen() override;
};

}  // namespace abutment::ui
