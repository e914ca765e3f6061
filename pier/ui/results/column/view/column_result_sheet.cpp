/*
 * Runs the column's result sheet, with a bending page and a shear page over one ColumnResultBlock.
 * The bending page asks its presenter what to show and enable, then opens a modal result sheet or
 * figure for the current section. The shear page hosts a whole shear sheet inside itself. The
 * elevation, the shear sheet and the resisting-moment figure are reached through one shared set of
 * functions, which SetColumnResultWindows can replace.
 */
#include "pier/ui/results/column/view/column_result_sheet.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "common/ui/sheets/sheet_layout.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/column_elevation_figure.h"
#include "pier/ui/dialogs/column/column_section_figure_presenter.h"
#include "pier/ui/dialogs/column/view/column_section_figure_dlg.h"
#include "pier/ui/sheets/column/view/column_shear_case_sheet.h"
#include "pier/ui/dialogs/main_bar_display/view/main_bar_arrange_dlgs.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/results/commands/result_command_blocks.h"
#include "platform/core/message_service.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <memory>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace pier {

namespace {

// The windows of the column's level-1 check: the elevation of its bending check dialog, its shear
// sheet showing the results (ties not editable) and the resisting-moment figure 762.
ColumnResultWindows CheckWindows() {
    ColumnResultWindows windows;
    windows.elevation = [](graphics::DrawingSurface& surface, const CTarvoPCalc& model, int width, int height) {
        const graphics::FigureContext& context = graphics::GetFigureContext();
        // The layout is computed for the same width and height that the drawing gets, so both must
        // change together.
        const ColumnElevationLayout layout =
            LayOutMomentCheckElevation(model.GetStructPier(), width, height, context.unitsPerMm, context.lineHeight);
        DrawMomentCheckElevation(surface, model, width, height, layout);
    };
    windows.shearSheet = [](wxWindow& page, const ui::ColumnResultBlock& block) -> sheets::EmbeddedSheet* {
        // A null return is allowed: the shear page then stays with its empty placeholder.
        if (block.document == nullptr || block.column == nullptr) return nullptr;
        auto* sheet = new CPSheetColumnShearCase(&page);
        // The pages show the results only: with the ties fixed nothing of the column changes.
        sheet->Presenter().Setup(block.document->GetModel(), const_cast<CPierColumnInfo&>(*block.column));
        // The tab number is also the direction: tab 0 takes the case names of direction 0, tab 1
        // those of direction 1.
        for (int tab = 0; tab < 2; ++tab) {
            ColumnShearCasePage& shear = sheet->Presenter().Page(tab);
            shear.SetResultView(true);
            shear.SetTiesEditable(false);
            shear.SetCaseTitles(&block.caseNames[static_cast<std::size_t>(tab)]);
        }
        sheet->SetWindows(std::make_unique<ShearCaseDialogs>(&page));
        return sheet;
    };
    windows.resistingMoment = [](wxWindow* parent, const CPierColumnInfo& column, int direction, bool yieldTitle) {
        ColumnSectionFigurePresenter figure(ColumnSectionFigurePresenter::Kind::ResistingMoment, column, direction,
                                            yieldTitle);
        CColumnResistMomentDlg dialog(parent, figure);
        dialog.ShowModal();
    };
    return windows;
}

// The set is made with the check's own windows on the first call and shared by every page from
// then on.
ColumnResultWindows& Windows() {
    static ColumnResultWindows windows = CheckWindows();
    return windows;
}

// The kind must agree with the plan's lists, since ShowResults fills as many pages as the sheet
// made here reports. kAsminBeam is served by the default branch.
std::unique_ptr<CPSheetDispBendingBase> MakeBendingSheet(wxWindow* parent, BendingSheetPlan::Kind kind) {
    switch (kind) {
    case BendingSheetPlan::kAsminColumn: return std::make_unique<CPSheetDispAsminColumn>(parent);
    case BendingSheetPlan::kChangeAsminBeam: return std::make_unique<CPSheetDispChangeAsminBeam>(parent);
    case BendingSheetPlan::kChangeAsminColumn: return std::make_unique<CPSheetDispChangeAsminColumn>(parent);
    default: return std::make_unique<CPSheetDispAsminBeam>(parent);
    }
}

}  // namespace

// Replaces only the functions that are filled in; an empty member leaves the current one in place.
// The pages look the functions up at the moment of use, so an open page picks up a new elevation
// at its next drawing.
void SetColumnResultWindows(ColumnResultWindows windows) {
    ColumnResultWindows& current = Windows();
    if (windows.elevation) current.elevation = std::move(windows.elevation);
    if (windows.shearSheet) current.shearSheet = std::move(windows.shearSheet);
    if (windows.resistingMoment) current.resistingMoment = std::move(windows.resistingMoment);
}

// ---- 表示方向の選択 ----

CDirectionSelectDlg::CDirectionSelectDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, U("表示方向の選択")) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts the group here and the second button joins it, so that choosing one clears
    // the other.
    sizer->Add(new wxRadioButton(this, 1375, U("橋軸方向(&J)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP), 0,
               wxALL, 6);
    sizer->Add(new wxRadioButton(this, 1376, U("橋軸直角方向(&T)")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, U("OK")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL);
    SetSizerAndFit(sizer);
}

bool CDirectionSelectDlg::TransferDataToWindow() {
    // Direction 1 selects the second button and any other value the first, so one of the two is
    // chosen when the dialog opens.
    static_cast<wxRadioButton*>(FindWindow(m_nDirection == 1 ? 1376 : 1375))->SetValue(true);
    return true;
}

// wxDialog calls this for OK and not for Cancel, so m_nDirection is the user's choice only after
// wxID_OK.
bool CDirectionSelectDlg::TransferDataFromWindow() {
    m_nDirection = static_cast<wxRadioButton*>(FindWindow(1376))->GetValue() ? 1 : 0;
    return true;
}

// ---- 曲げﾓｰﾒﾝﾄに対する照査 ----

CPPageDispColumnMomentResult::CPPageDispColumnMomentResult(sheets::Sheet& sheet, int index,
                                                           const ui::ColumnResultBlock& block)
    : sheets::PropertyPage(sheet, index), m_block(block) {
    using P = ColumnMomentResultPresenter;
    // The presenter has to be filled before any handler or AfterOpen asks it about sections.
    m_presenter.CopyIn(block.column, g_CodeEdition);
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    // The drawing function captures this bare pointer, so the document must live as long as the
    // panel. With no document the figure stays undrawn.
    const CTarvoPCalc* model = block.document != nullptr ? &block.document->GetModel() : nullptr;
    page->Add(new figureframe::FigureFramePanel(this, P::kFigure, platform::DialogSizeToPixels(*this, 90, 150),
                                                [model](graphics::DrawingSurface& surface, int width, int height) {
                                                    if (model != nullptr && Windows().elevation)
                                                        Windows().elevation(surface, *model, width, height);
                                                }),
              0, wxALL, 6);
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, P::kGrid);
    m_grid->SetMinSize(platform::DialogSizeToPixels(*this, 160, 90));
    m_grid->SetMergeFixedOnly(true);
    right->Add(m_grid, 1, wxEXPAND | wxBOTTOM, 6);
    const struct {
        int id;
        const char* label;
    } buttons[] = {{P::kResults0, "計算結果(橋軸)..."}, {P::kResults1, "計算結果(直角)..."},
                   {P::kResisting0, "抵抗ﾓｰﾒﾝﾄ図(橋軸)..."}, {P::kResisting1, "抵抗ﾓｰﾒﾝﾄ図(直角)..."},
                   {P::kBars, "配筋表示(&D)..."}};
    // Two columns put the pair of buttons for the two directions side by side; the fifth button
    // stands alone in the third row.
    auto* grid = new wxGridSizer(2, 4, 4);
    for (const auto& b : buttons) grid->Add(new wxButton(this, b.id, U(b.label)), 0, wxEXPAND);
    right->Add(grid, 0);
    page->Add(right, 1, wxEXPAND | wxALL, 6);
    SetSizer(page);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowResults(0, CurrentSection()); }, P::kResults0);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowResults(1, CurrentSection()); }, P::kResults1);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The heading row gives section -1, for which Section returns null, and the click then
        // does nothing.
        const CColumnMomentRoot* section = m_presenter.Section(CurrentSection());
        if (section != nullptr && section->GetSection() != nullptr)
            RunMainBarArrangeDialog(this, *section->GetSection());
    }, P::kBars);
    for (const int direction : {0, 1}) {
        Bind(wxEVT_BUTTON, [this, direction](wxCommandEvent&) {
            // AfterOpen sets the state of these two buttons and ShowButtons leaves it alone, so
            // the click asks again before it opens the figure.
            if (!m_presenter.ResistingEnabled()) {
                platform::ShowMessage(ColumnMomentResultPresenter::kNotCalculated, platform::MessageIcon::None);
                return;
            }
            if (Windows().resistingMoment && m_block.column != nullptr)
                Windows().resistingMoment(this, *m_block.column, direction, m_presenter.YieldTitle());
        }, direction == 0 ? P::kResisting0 : P::kResisting1);
    }
    // Filling the grid can move its cursor. The flag keeps such moves from updating the buttons
    // while the layout is still being applied.
    m_grid->OnCurrentCellChanged([this](int, int) {
        if (m_gridReady) ShowButtons();
    });
    // The result buttons bring their own direction; a double click has none, so it goes through
    // ShowSection to find one.
    m_grid->OnDoubleClick([this](int, int) { ShowSection(CurrentSection()); });
}

// Turns the grid row into a section number: row 1 is section 0 and the heading row is -1.
int CPPageDispColumnMomentResult::CurrentSection() const { return m_grid->GetGridCursorRow() - 1; }

void CPPageDispColumnMomentResult::AfterOpen() {
    using P = ColumnMomentResultPresenter;
    // Resisting moments depend on the column as a whole and not on the row, so these buttons are
    // set here and not in ShowButtons.
    FindWindow(P::kResisting0)->Enable(m_presenter.ResistingEnabled());
    FindWindow(P::kResisting1)->Enable(m_presenter.ResistingEnabled());
    m_gridReady = false;
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.BuildLayout());
    // The range column is at least as wide as its texts in the toolkit's font.
    const int width = m_grid->GetColSize(1);
    // Fitting may also narrow the column, so the layout's width is put back as a lower limit: 150
    // fitted against 200 ends as 200. The false argument keeps the fitted width from becoming the
    // column's minimum.
    m_grid->AutoSizeColumn(1, false);
    if (m_grid->GetColSize(1) < width) m_grid->SetColSize(1, width);
    m_gridReady = true;
    // Cursor moves were ignored while the grid was filled, so the buttons are brought up to date
    // once by hand.
    ShowButtons();
    Layout();
}

// On the heading row r is -1, each of the three tests fails and all three buttons go grey.
void CPPageDispColumnMomentResult::ShowButtons() {
    using P = ColumnMomentResultPresenter;
    const int r = CurrentSection();
    FindWindow(P::kResults0)->Enable(m_presenter.ResultsEnabled(0, r));
    FindWindow(P::kResults1)->Enable(m_presenter.ResultsEnabled(1, r));
    FindWindow(P::kBars)->Enable(m_presenter.BarsEnabled(r));
}

void CPPageDispColumnMomentResult::ShowSection(int r) {
    // The dialog opens only if ChooseDirection finds results in both directions or in neither.
    // Cancel comes back as -1, and no sheet is shown.
    const int direction = m_presenter.ChooseDirection(r, [this] {
        CDirectionSelectDlg dialog(this);
        dialog.m_nDirection = 0;
        return dialog.ShowModal() == wxID_OK ? dialog.m_nDirection : -1;
    });
    if (direction >= 0) ShowResults(direction, r);
}

// Builds the sheet that the plan names, gives each page its inputs and only then shows it. The
// pages get pointers to the section, the member and the case names; these stay valid because
// ShowModal returns before the sheet is destroyed.
void CPPageDispColumnMomentResult::ShowResults(int direction, int r) {
    const CColumnMomentRoot* section = m_presenter.Section(r);
    if (section == nullptr || m_block.column == nullptr) return;
    const BendingSheetPlan plan = m_presenter.PlanFor(r);
    std::unique_ptr<CPSheetDispBendingBase> sheet = MakeBendingSheet(this, plan.kind);
    const std::vector<std::string>* names = &m_block.caseNames[direction != 0 ? 1 : 0];
    for (int i = 0; i < sheet->MomentPageCount(); ++i) {
        CPPageDispMomentResult& page = sheet->MomentPage(i);
        page.m_nDirection = direction;
        page.m_pResultRoot = section;
        page.m_pCaseNames = names;
        page.m_nAxialForce = 1;
        page.m_nNoCompressionBars = 0;
        // A page beyond the plan's list shows the result, kind 1. A section change before edition
        // 3 has {1, 0}, so its second page shows the anchorage part.
        page.m_nResultKind = i < static_cast<int>(plan.momentResultKinds.size()) ? plan.momentResultKinds[i] : 1;
    }
    for (int i = 0; i < sheet->AsminPageCount(); ++i) {
        CPPageDispAsminResult& page = sheet->AsminPage(i);
        page.m_nDirection = direction;
        page.m_pMember = &m_block.column->m_member;
        page.m_pResultRoot = section;
        page.m_pCaseNames = names;
        // A page without an entry in the plan keeps the record and layout it was made with.
        if (i < static_cast<int>(plan.asmins.size())) {
            page.m_nRecordSelector = plan.asmins[i].recordSelector;
            page.m_nColumnLayout = plan.asmins[i].columnLayout;
        }
    }
    // These indices count all tabs of the sheet, unlike i above, which counts pages of one kind.
    // With four tabs the first minimum-rebar page is i = 0 but tab 2.
    for (const auto& [index, caption] : plan.tabs) sheet->SetPageCaption(index, caption);
    sheet->ShowModal();
}

// ---- せん断力に対する照査 ----

CPPageDispColumnShearResult::CPPageDispColumnShearResult(sheets::Sheet& sheet, int index,
                                                         const ui::ColumnResultBlock& block)
    : sheets::PropertyPage(sheet, index), m_block(block) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The empty text only reserves the area; AfterOpen lays the hosted sheet over it.
    sizer->Add(new wxStaticText(this, kPlaceholder, wxString(), wxDefaultPosition,
                                platform::DialogSizeToPixels(*this, 260, 160)),
               1, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
}

// Creates the hosted sheet on the first call and not in the constructor. The flag is cleared
// before anything can fail, so a missing function or a null sheet is not tried again on a later
// call.
void CPPageDispColumnShearResult::AfterOpen() {
    if (!m_first) return;
    m_first = false;
    if (!Windows().shearSheet) return;
    m_hosted = Windows().shearSheet(*this, m_block);
    if (m_hosted == nullptr) return;
    // The sheet's two pages stand in direction order, so the loop index serves both as page number
    // and as direction.
    for (int direction = 0; direction < 2; ++direction)
        sheets::SetPageCaption(*m_hosted, direction, GetDirectionName(direction, 1));
    sheets::AttachSheetAsChild(*this, *m_hosted);
    sheets::PlaceSheetOverControl(*this, *m_hosted, kPlaceholder);
    Layout();
}

// ---- 柱の照査結果 ----

CPSheetDispColumnResult::CPSheetDispColumnResult(wxWindow* parent, const ui::ColumnResultBlock& block, int)
    : sheets::PropertySheet(parent, U(ui::kColumnResultSheet.caption)) {
    // The index given to each page is its place in the AddPage order, so the two must be changed
    // together.
    m_moment = new CPPageDispColumnMomentResult(*this, 0, block);
    AddPage(m_moment, U(ColumnMomentResultPresenter::kCaption));
    m_shear = new CPPageDispColumnShearResult(*this, 1, block);
    AddPage(m_shear, U(ui::kShearTab));
    sheets::SetupPropertySheet(*this, ui::kColumnResultSheet.width, true, false, false, ui::kCloseCaption, nullptr,
                               nullptr, sheets::kSheetButtonsRight);
}

// Without a column no sheet is opened and the caller gets cancel. Otherwise the answer is OK
// however the sheet was closed, as its own result is not looked at.
int RunColumnResultSheet(wxWindow* parent, ui::ColumnResultBlock& block) {
    if (block.column == nullptr) return forms::kIdCancel;
    CPSheetDispColumnResult sheet(parent, block);
    sheet.ShowModal();
    return forms::kIdOk;
}

namespace column_result_runner {
// Lets the sheet be opened by its name. A block that does not yield a ColumnResultBlock ends as
// cancel, before any window is made.
ZW_REGISTER_DIALOG("CPSheetDispColumnResult", [](wxWindow* parent, int, forms::DialogBlock block) {
    ui::ColumnResultBlock* data = block.As<ui::ColumnResultBlock>();
    return data != nullptr ? RunColumnResultSheet(parent, *data) : forms::kIdCancel;
});
}  // namespace column_result_runner

}  // namespace pier
