/*
 * Shows the wall's stored check results on two pages and opens the detail windows behind them. The
 * registered opener takes the model from its block, collects the load case names and runs the
 * sheet modally. Both pages keep references to that model and those names, so the two must outlive
 * the sheet. The grids are filled once, while the pages are constructed; after that the grid
 * cursor decides which section or shear case a button or double click opens, and handlers on
 * cursor moves enable or grey the buttons.
 */
#include "abutment/ui/sheets/wall/view/wall_result_sheet.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/rebar/rebar_openers.h"
#include "abutment/ui/dialogs/wall/view/wall_moment_dlgs.h"
#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "abutment/ui/sheets/rebar/shear_check_tables.h"
#include "abutment/ui/sheets/wall/wall_moment_display.h"
#include "abutment/ui/sheets/wall/wall_shear_pages.h"
#include "common/model/globals.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/grid_view.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace abutment::ui {

namespace {

using WallResultIds = CPSheetDispWallResult;

// 1528 of 628: the bending result sheet of section s by the wall's minimum-bar range.
void ShowSectionDetail(wxWindow* parent, const CAbutTWallInfo& wall, int s, const std::vector<std::string>& names) {
    // A section without a moment root has nothing to show, so the call ends here without a window
    // or a message.
    const CWallMomentRoot* root = wall.GetMomentRoot(s);
    if (root == nullptr) return;
    const int range = wall.m_member.m_nMinRebarRange;
    const BendingSheet kind = BendingSheetOf(BendingMember::Wall, s, range, false, g_CodeEdition);
    // The two flags overlap: ChangeAsminColumn sets both, ChangeAsminBeam only the first and
    // AsminColumn only the second. They decide which page captions are replaced below.
    const bool change = kind == BendingSheet::ChangeAsminBeam || kind == BendingSheet::ChangeAsminColumn;
    const bool both = kind == BendingSheet::AsminColumn || kind == BendingSheet::ChangeAsminColumn;
    // Works on the base class, so one body serves the four sheet types of the switch. It also runs
    // the sheet, which means the pointers given to the pages have to stay valid only until
    // ShowModal returns; root, names and the wall member all belong to the caller's data.
    const auto fill = [&](CPSheetDispBendingBase& sheet) {
        for (int m = 0; m < sheet.MomentPageCount(); ++m) {
            CPPageDispMomentResult& page = sheet.MomentPage(m);
            page.m_pResultRoot = root;
            page.m_pCaseNames = &names;
            page.m_nDirection = 1;
            page.m_nLeastColumns = 7;
            page.m_nResultKind = m == 0 ? 1 : 0;  // a change: the change position, then the anchorage
            // The wall is checked under its axial force as a column is: its stresses depend on N,
            // which the window shows as the report prints it.
            page.m_nAxialForce = 1;
        }
        for (int a = 0; a < sheet.AsminPageCount(); ++a) {
            CPPageDispAsminResult& page = sheet.AsminPage(a);
            page.m_pResultRoot = root;
            page.m_pMember = &wall.m_member;
            page.m_pCaseNames = &names;
            page.m_nDirection = 1;
            page.m_nLeastColumns = 7;
            // The record and the column layout depend on the page as well as on the range. For
            // range 2, page 0 gets selector 0 and layout 0, and page 1 gets 1 and 1; for range 0
            // the selector is 0 and the layout 1.
            const WallAsminPage shown = WallAsminPageOf(range, a);
            page.m_nRecordSelector = shown.recordSelector;
            page.m_nColumnLayout = shown.columnLayout;
        }
        // The minimum-bar pages come after the moment pages, so their first index is the moment
        // page count: with two moment pages the captions below go to pages 2 and 3, with one to
        // pages 1 and 2.
        const int asminFirst = sheet.MomentPageCount();
        if (change) {
            sheet.SetPageCaption(0, "応力度照査(断面変化位置)");
            sheet.SetPageCaption(1, "応力度照査(定着位置)");
        }
        if (both) {
            sheet.SetPageCaption(asminFirst, "最小鉄筋量に対する照査(梁部材)");
            sheet.SetPageCaption(asminFirst + 1, "最小鉄筋量に対する照査(柱部材)");
        }
        // Last step of the filler, because the pages must have their data and captions before the
        // sheet is shown.
        sheet.ShowModal();
    };
    switch (kind) {
    case BendingSheet::AsminColumn: {
        CPSheetDispAsminColumn sheet(parent);
        fill(sheet);
        break;
    }
    case BendingSheet::ChangeAsminBeam: {
        CPSheetDispChangeAsminBeam sheet(parent);
        fill(sheet);
        break;
    }
    case BendingSheet::ChangeAsminColumn: {
        CPSheetDispChangeAsminColumn sheet(parent);
        fill(sheet);
        break;
    }
    // Takes every remaining kind. Neither flag is set for these, so the sheet keeps its own
    // captions.
    default: {
        CPSheetDispAsminBeam sheet(parent);
        fill(sheet);
        break;
    }
    }
}

// The bending page: side view on the left, section grid and buttons on the right. Grid row 0 is
// the header, so section s stands in row s + 1, and each handler converts the row back and checks
// it against the section count.
class CPPageDispWallMomentResult : public sheets::PropertyPage {
public:
    CPPageDispWallMomentResult(sheets::Sheet& sheet, int index, const CTarvoACalc& model,
                               const std::vector<std::string>& names)
        : sheets::PropertyPage(sheet, index), m_model(model), m_wall(model.GetWallInfo()), m_names(names),
          m_opener(this) {
        // The figure is drawn by a callback at the width and height it is handed, so it follows
        // the panel's size. The callback reads the model through this page and keeps no drawing of
        // its own.
        auto* figure = new figureframe::FigureFramePanel(
            this, WallResultIds::kIdFigure, ConvertDialogToPixels(wxSize(100, 140)),
            [this](graphics::DrawingSurface& surface, int width, int height) {
                DrawWallSideView(surface, m_model, width, height, false);
            });
        m_grid = new platform::FlexGrid(this, WallResultIds::kIdGrid);
        m_grid->SetMinSize(ConvertDialogToPixels(wxSize(170, 100)));
        // Passing false leaves out the row for a section not yet calculated. The grid still has at
        // least five data rows, so with two sections rows 3 to 5 are blank and the cursor can
        // stand on them.
        forms::ApplyGridCells(BuildWallSectionGrid(m_wall, false), *m_grid);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(new wxButton(this, WallResultIds::kIdDetail, U("計算結果(&C)...")), 0, wxALL, 3);
        buttons->Add(new wxButton(this, WallResultIds::kIdBars, U("配筋表示(&D)...")), 0, wxALL, 3);
        buttons->Add(new wxButton(this, WallResultIds::kIdResist, U("抵抗ﾓｰﾒﾝﾄ図...")), 0, wxALL, 3);
        auto* right = new wxBoxSizer(wxVERTICAL);
        right->Add(m_grid, 1, wxEXPAND | wxBOTTOM, 4);
        right->Add(buttons, 0, wxALIGN_RIGHT);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(figure, 0, wxEXPAND | wxALL, 6);
        row->Add(right, 1, wxEXPAND | wxALL, 6);
        SetSizer(row);

        // Shared by the button and the double click. It reads the cursor, not the clicked cell,
        // and does nothing on the header or a blank row: with two sections, row 3 gives s = 2,
        // which fails the test.
        const auto detail = [this] {
            const int s = m_grid->GetGridCursorRow() - 1;
            if (s >= 0 && s < Sections()) ShowSectionDetail(this, m_wall, s, m_names);
        };
        Bind(wxEVT_BUTTON, [detail](wxCommandEvent&) { detail(); }, WallResultIds::kIdDetail);
        m_grid->OnDoubleClick([detail](int, int) { detail(); });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            const int s = m_grid->GetGridCursorRow() - 1;
            if (s >= 0 && s < Sections()) OpenWallSectionBars(m_opener, m_wall, s);
        }, WallResultIds::kIdBars);
        // The diagram takes the whole wall and no section, so this button does not depend on the
        // cursor and UpdateButtons leaves it alone.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenWallResistDiagram(m_opener, m_wall); }, WallResultIds::kIdResist);
        // Uses the row passed with the event, since the grid reports the move before its own
        // cursor has arrived there.
        m_grid->OnCurrentCellChanged([this](int row, int) { UpdateButtons(row); });
        m_grid->SetGridCursor(1, 1);
        // Sets the starting state for the row chosen above. Row 1 exists even for a wall without
        // sections; it is then blank and both section buttons are greyed.
        UpdateButtons(1);
    }

private:
    int Sections() const { return static_cast<int>(m_wall.GetSectionCount()); }
    void UpdateButtons(int row) {
        const int s = row - 1;
        const bool section = s >= 0 && s < Sections();
        FindWindow(WallResultIds::kIdDetail)->Enable(section);
        FindWindow(WallResultIds::kIdBars)->Enable(section);
    }

    const CTarvoACalc& m_model;
    const CAbutTWallInfo& m_wall;
    const std::vector<std::string>& m_names;
    forms::WxFormOpener m_opener;
    platform::FlexGrid* m_grid = nullptr;
};

// The shear page: a notebook with the case grid and the hoop grid, and the capacity button below
// it. Both grids carry the same control id under different parents, so code here reaches the case
// grid through m_cases and not by id.
class CPPageDispWallShearResult : public sheets::PropertyPage {
public:
    CPPageDispWallShearResult(sheets::Sheet& sheet, int index, const CTarvoACalc& model,
                              const std::vector<std::string>& names)
        : sheets::PropertyPage(sheet, index), m_wall(model.GetWallInfo()), m_names(names), m_opener(this) {
        auto* book = new wxNotebook(this, WallResultIds::kIdShearSheet);
        auto* casePage = new wxPanel(book);
        m_cases = new platform::FlexGrid(casePage, WallResultIds::kIdGrid);
        forms::ApplyGridCells(BuildWallShearCaseGrid(m_wall, model), *m_cases);
        auto* caseColumn = new wxBoxSizer(wxVERTICAL);
        caseColumn->Add(m_cases, 1, wxEXPAND | wxALL, 6);
        caseColumn->Add(new wxButton(casePage, WallResultIds::kIdCaseDetail, U("計算結果(&C)...")), 0,
                        wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 6);
        casePage->SetSizer(caseColumn);
        book->AddPage(casePage, U("照査結果"));
        auto* hoopPage = new wxPanel(book);
        auto* hoops = new platform::FlexGrid(hoopPage, WallResultIds::kIdGrid);
        // The hoop grid needs a checked height, and it is taken from the first bending list, index
        // 0.
        const CWallMrListRoot& front = m_wall.m_bending[0];
        forms::ApplyGridCells(BuildWallHoopGrid(m_wall, front.m_dCheckedHeight, false, g_UnitSystem), *hoops);
        auto* hoopColumn = new wxBoxSizer(wxVERTICAL);
        hoopColumn->Add(hoops, 1, wxEXPAND | wxALL, 6);
        hoopPage->SetSizer(hoopColumn);
        book->AddPage(hoopPage, U("帯鉄筋"));
        auto* capacity = new wxButton(this, WallResultIds::kIdCapacity, U("せん断耐力図..."));
        // Decided once, at construction. That is enough here because the sheet does not alter the
        // wall while it is open.
        capacity->Enable(m_wall.IsShearDone() != 0);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(book, 1, wxEXPAND | wxALL, 6);
        column->Add(capacity, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 6);
        SetSizer(column);

        const auto detail = [this] {
            // The case grid has two header rows, so row 2 is case 0. WallShearCaseAt itself warns
            // the user when the row holds no case and returns -1, so nothing more is reported
            // here.
            const int c = WallShearCaseAt(m_cases->GetGridCursorRow(), static_cast<int>(m_wall.GetShearCaseCount()));
            if (c < 0) return;
            // Carries pointers to the wall, the case and the names, with the case index between
            // them; nothing is copied, and the block lives only for this call.
            WallShearCaseDetailBlock block{&m_wall, m_wall.GetShearCase(c), c, &m_names};
            forms::OpenDialog(m_opener, {kShearCheckTableClass, WallShearTableTemplate(g_CodeEdition)}, block);
        };
        // Bound on the panel that is the button's parent; the enabling code below looks the button
        // up from the same panel.
        casePage->Bind(wxEVT_BUTTON, [detail](wxCommandEvent&) { detail(); }, WallResultIds::kIdCaseDetail);
        // Tests the clicked row first, so a double click on a header or blank row stays silent.
        // The button has no such test and gets the warning from WallShearCaseAt instead.
        m_cases->OnDoubleClick([this, detail](int row, int) {
            if (row - 2 >= 0 && row - 2 < static_cast<int>(m_wall.GetShearCaseCount())) detail();
        });
        // The cursor on the first case row; 1654 stays as the template has it until the row changes.
        m_cases->SetGridCursor(2, 0);
        // Connected after the cursor is placed, so the initial move does not pass through this
        // handler.
        m_cases->OnCurrentCellChanged([this, casePage](int row, int) {
            casePage->FindWindow(WallResultIds::kIdCaseDetail)
                ->Enable(row - 2 >= 0 && row - 2 < static_cast<int>(m_wall.GetShearCaseCount()));
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            WallDiagramBlock diagram{&m_wall};
            forms::OpenDialog(m_opener, kWallShearCapacityDialog, diagram);
        }, WallResultIds::kIdCapacity);
    }

private:
    const CAbutTWallInfo& m_wall;
    const std::vector<std::string>& m_names;
    forms::WxFormOpener m_opener;
    platform::FlexGrid* m_cases = nullptr;
};

}  // namespace

// The order of the two calls fixes the page numbers firstPage refers to: 0 is bending, 1 is shear.
// std::cref hands the arguments on as references, in line with the reference members of the pages.
CPSheetDispWallResult::CPSheetDispWallResult(wxWindow* parent, const CTarvoACalc& model,
                                             const std::vector<std::string>& caseNames, int firstPage)
    : results::ResultSheet(parent, kCaption) {
    AddResultPage<CPPageDispWallMomentResult>("曲げﾓｰﾒﾝﾄに対する照査", std::cref(model), std::cref(caseNames));
    AddResultPage<CPPageDispWallShearResult>("せん断力に対する照査", std::cref(model), std::cref(caseNames));
    FinishResultSheet(firstPage, kWidth, kCloseCaption);
}

namespace {

// The main window's command hands the model; the sheet shows its wall data and changes nothing.
ZW_REGISTER_DIALOG("CPSheetDispWallResult", [](wxWindow* parent, int, forms::DialogBlock block) {
    const CTarvoACalc* model = block.As<CTarvoACalc>();
    if (model == nullptr) return forms::kIdCancel;
    // Declared before the sheet and therefore destroyed after it, as the pages refer to this
    // vector to the end.
    std::vector<std::string> names;
    // A missing load case stops the command before any window appears, and the caller sees a
    // cancel.
    if (!WallResultCaseNames(*model, names)) return forms::kIdCancel;
    CPSheetDispWallResult sheet(parent, *model, names);
    sheet.ShowModal();
    // The sheet's own result is not used: once it has been shown, the answer is OK however it was
    // closed.
    return forms::kIdOk;
});

}  // namespace

}  // namespace abutment::ui
