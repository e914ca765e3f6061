#pragma once
// The abutment's "土圧の設定" (CStepEarthPressDlg, 214) and "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定"
// (CFootingLevel2DataDlg, 467); ../abut_step_earth_press_presenter.h and
// ../footing_level2_data_presenter.h say what they decide.

#include "abutment/ui/dialogs/earth/abut_earth_press_force_presenter.h"
#include "abutment/ui/dialogs/earth/abut_ep_coef_presenter.h"
#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"
#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "common/ui/fields/view/field_binding.h"
#include "common/ui/fields/view/field_dialog.h"
#include "platform/core/built_first.h"

#include <array>
#include <memory>

#include <wx/dialog.h>

class wxNotebook;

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

// "土圧係数の設定" (CAbutEpCoefDlg, 498): the two tabs "常時" and "地震時" of KH and KV, each a page of
// checked fields, over the placeholder 1529, and the load width.
class CAbutEpCoefDlg : public wxDialog {
public:
    // The block is edited in place.
    CAbutEpCoefDlg(wxWindow* parent, AbutEpCoefBlock& block);
    ~CAbutEpCoefDlg() override;

    AbutEpCoefPresenter& Presenter() { return m_presenter; }
    // The tab's page (0 "常時", 1 "地震時").
    wxWindow& Page(int tab) { return *m_pages[tab == 1 ? 1 : 0]; }

private:
    bool TransferDataToWindow() override;
    void OnOk(wxCommandEvent& event);

    AbutEpCoefPresenter m_presenter;
    wxNotebook* m_tabs = nullptr;
    std::array<wxWindow*, AbutEpCoefPresenter::kTabCount> m_pages{};
    std::array<std::unique_ptr<fields::FieldBinding>, AbutEpCoefPresenter::kTabCount> m_bindings;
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
