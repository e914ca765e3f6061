/*
 * Declares the dialog windows as wxWidgets classes that each lean on a presenter or logic object
 * for values and rules. The option pages report clicks to their sheet, which owns the shared
 * presenter and refreshes them all. The check and moment dialogs own their logic or presenter and
 * redraw from it after each action.
 */
#pragma once
// The windows of the parapet's option sheet (154), its bending and shear check dialogs (282, 795)
// and the device's ultimate-moment dialogs (601, 794): thin views over
// ../parapet_option_sheet.h, ../parapet_check_runs.h and ../falling_bridge_mu.h, registered under
// their class names in parapet_dialogs.cpp.

#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"
#include "abutment/ui/dialogs/parapet/parapet_option_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <wx/dialog.h>

#include <map>
#include <memory>

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

namespace figureframe {
class FigureFramePanel;
}
namespace platform {
class FlexGrid;
}
class VerdictLabel;

namespace abutment::ui {

class CPSheetParapetOption;

// One tab of the option sheet, built from the table entries whose page equals its index.
class CPPageParapetOption : public sheets::PropertyPage {
public:
    CPPageParapetOption(CPSheetParapetOption& sheet, int index);
    void ShowStates();

private:
    // A reference to the sheet, which must outlive the page.
    CPSheetParapetOption& m_owner;
    int m_page;
    std::map<int, wxWindow*> m_controls;  // by id, group boxes included
};

class CPSheetParapetOption : public sheets::PropertySheet {
public:
    explicit CPSheetParapetOption(wxWindow* parent);
    ParapetOptionSheetPresenter& Presenter() { return m_presenter; }
    void Clicked(int page, int id);
    // Has to be used instead of the base version, because it loads the control states before
    // showing the sheet.
    int ShowModal() override;

private:
    ParapetOptionSheetPresenter m_presenter;
    // Plain pointers in page order, used for refreshing; this class does not delete them itself.
    std::vector<CPPageParapetOption*> m_pages;
};

// 282 and 795: the same window, the logic says which.
class CParapetCheckDlg : public wxDialog {
public:
    CParapetCheckDlg(wxWindow* parent, CTamsoloDoc& document, CParapetInfo& parapet, bool shear);
    ParapetCheckDialogLogic& Logic() { return *m_logic; }
    void ShowLines();

private:
    void OnCancel(wxCommandEvent& event);

    // Must stay declared before m_logic, which refers to it: members are built in this order and
    // destroyed in reverse.
    forms::WxFormOpener m_opener;
    std::unique_ptr<ParapetCheckDialogLogic> m_logic;
    figureframe::FigureFramePanel* m_figure = nullptr;
    wxButton* m_run[2]{};
    wxButton* m_bars[2]{};
    VerdictLabel* m_text[2]{};
};

class CFallingBridgeMuDlg : public wxDialog {
public:
    CFallingBridgeMuDlg(wxWindow* parent, FallingBridgeMuBlock& block);
    FallingBridgeMuPresenter& Presenter() { return m_presenter; }

private:
    void FillGrid();
    void ShowTotals();
    void OnCheck(wxCommandEvent& event);
    void OnPitch(wxCommandEvent& event);

    // Works on the result record of the block given to the constructor, so that block must outlive
    // the dialog.
    FallingBridgeMuPresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    figureframe::FigureFramePanel* m_figure = nullptr;
    wxStaticText* m_as = nullptr;
    wxStaticText* m_ratio = nullptr;
    wxStaticText* m_asn = nullptr;
    wxTextCtrl* m_member = nullptr;
    wxButton* m_pitch = nullptr;
    wxButton* m_ok = nullptr;
};

// Keeps no reference to the result: the constructor turns it into label texts once.
class CFallingBridgeMuResultDlg : public wxDialog {
public:
    CFallingBridgeMuResultDlg(wxWindow* parent, const CFallingBridgeResult& result, std::int32_t unitSystem);
};

}  // namespace abutment::ui
