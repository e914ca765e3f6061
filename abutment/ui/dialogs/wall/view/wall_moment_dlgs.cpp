/*
 * Puts the wall's bending check on the screen and registers the runners that open its windows by
 * class name. CWallMomentDlg draws the side view, shows the section grid and hands each command to
 * WallMomentDialogLogic, then refills grid and picture from the model. A runner takes its typed
 * block out of the DialogBlock, answers Cancel when the block or a pointer it needs is missing,
 * and otherwise runs a window on the data the block points to. That data belongs to the caller and
 * has to live until the window closes.
 */
#include "abutment/ui/dialogs/wall/view/wall_moment_dlgs.h"

#include "abutment/figures/members/wall_moment_figure.h"
#include "abutment/figures/members/wall_result_figures.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/view/change_position_dlgs.h"
#include "abutment/ui/dialogs/wall/wall_diagram_presenter.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "abutment/ui/sheets/wall/wall_moment_display.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/lines/dimension_line.h"
#include "common/graphics/surface/coordinates.h"
#include "common/ui/figure_frame/figure_frame.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/figure_frame/view/figure_window_dlg.h"
#include "common/ui/forms/view/grid_view.h"
#include "common/model/text/text_format.h"
#include "common/ui/results/view/steel_arrange_sheet.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <cmath>
#include <optional>
#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace abutment::ui {

namespace {

using WallMomentIds = WallMomentDialogLogic;

// Corners, ticks and bar lines go through the same conversion, so positions that are equal in the
// layout stay equal on the surface.
graphics::Point WallFigurePoint(double x, double y) { return {graphics::ToCoordinate(x), graphics::ToCoordinate(y)}; }

}  // namespace

// Copies the wall's sizes into the layout input, lets LayoutWallSideView work out the positions,
// and then only fills and strokes them. Coordinates run upward from the bottom edge, with the wall
// base at y = 0. The drawing order matters: the grey fill comes first, because the dimension and
// the red bars would otherwise be covered.
void DrawWallSideView(graphics::DrawingSurface& surface, const CTarvoACalc& model, int width, int height, bool dialog) {
    const CTarvoStructWall& s = model.GetStructWallRecord();
    WallSideViewInput in;
    in.frameWidth = width;
    in.frameHeight = height;
    in.lineHeight = figureframe::kFrameFontHeight;
    in.hw = s.m_dHw;
    in.hp = s.m_dHP;
    in.bs = s.m_dBS;
    in.bp = s.m_dBP;
    in.bw = s.m_dBW;
    in.t1 = s.m_dH1;
    in.t2 = s.m_dH2;
    in.taper = model.GetBodyOptionRecord().m_nWallThickness == 1;
    const WallSideView v = LayoutWallSideView(in, dialog);
    // The frame is painted white before the scale is tested, so a wall that cannot be laid out
    // leaves an empty frame and not an earlier picture. The rectangle is given as left, top,
    // right, bottom, hence height before 0.
    surface.FillRectangle(graphics::Rect{0, height, width, 0}, graphics::Colour{255, 255, 255});
    // Written as a negated comparison so that a scale that is not a number also ends here, along
    // with zero and negative ones.
    if (!(v.scale > 0.0)) return;
    const graphics::SurfaceStateKeeper keep(surface);
    std::vector<graphics::Point> corners;
    for (const auto& corner : v.outline) corners.push_back(WallFigurePoint(corner[0], corner[1]));
    graphics::FillPolygonDC(surface, corners, graphics::Colour{192, 192, 192});
    surface.SetPen(graphics::Pen{graphics::Colour{0, 0, 0}, 0, graphics::LineStyle::Solid});
    const double line = in.lineHeight;
    const double x0 = v.originX;
    // Corner 7 of the outline gives the right end of the base line, so the layout has to supply at
    // least eight corners once the scale is positive.
    const double xBack = v.outline[7][0];
    surface.DrawLine(WallFigurePoint(x0 - 3.0 * line, 0.0), WallFigurePoint(xBack + 3.0 * line, 0.0));
    // The dimension from the base to the seat, 2.5 mm left of the front face.
    for (const double y : {0.0, v.seatY}) surface.DrawLine(WallFigurePoint(x0 - 33.0, y), WallFigurePoint(x0 - 8.0, y));
    // The dimension line stands 25 units left of the front face, between the ends of the two
    // ticks, which run from 33 to 8 units left of it.
    graphics::Point start = WallFigurePoint(x0 - 25.0, 0.0);
    graphics::DrawDimensionLine(&surface, start, graphics::ToCoordinate(v.seatY), v.dimension, 0, 1, 0,
                                graphics::kDimensionHeadAtStart | graphics::kDimensionHeadAtEnd);
    surface.SetPen(graphics::Pen{graphics::Colour{255, 0, 0}, 0, graphics::LineStyle::Solid});
    for (const double x : v.barX) surface.DrawLine(WallFigurePoint(x, 0.0), WallFigurePoint(x, v.barTop));
}

// The logic is built from m_document and m_opener, so both are declared before it in the class and
// must stay so: members are initialised in order of declaration. The callbacks bound here capture
// this and are used while the dialog exists.
CWallMomentDlg::CWallMomentDlg(wxWindow* parent, CTamsoloDoc& document)
    : wxDialog(parent, wxID_ANY, U(WallMomentIds::kCaption)),
      m_document(document),
      m_opener(this),
      m_logic(document, m_opener) {
    // The logic calls this with true before its section change run and with false after it.
    // wxWidgets counts nested busy cursors, so each begin needs its own end.
    m_logic.SetBusy([](bool on) {
        if (on) wxBeginBusyCursor();
        else wxEndBusyCursor();
    });
    m_figure = new figureframe::FigureFramePanel(
        this, WallMomentIds::kIdFigure, ConvertDialogToPixels(wxSize(110, 150)),
        [this](graphics::DrawingSurface& surface, int width, int height) {
            // The model is read again at each repaint, so a plain Refresh of the panel is enough
            // to show changed sizes.
            DrawWallSideView(surface, m_document.GetModel(), width, height, true);
        });
    m_grid = new platform::FlexGrid(this, WallMomentIds::kIdGrid);
    m_grid->SetMinSize(ConvertDialogToPixels(wxSize(190, 110)));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, WallMomentIds::kIdCalculate, U("計算実行(&C)...")), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, WallMomentIds::kIdBars, U("配筋表示(&D)...")), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, WallMomentIds::kIdResistDiagram, U("抵抗ﾓｰﾒﾝﾄ図...")), 0, wxEXPAND | wxBOTTOM, 16);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_figure, 0, wxEXPAND | wxALL, 8);
    row->Add(m_grid, 1, wxEXPAND | wxTOP | wxBOTTOM, 8);
    row->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(row);

    // Calculate answers true only when a section was stored, and only then are grid and figure
    // rebuilt. The buttons are set again in either case.
    const auto calculate = [this] {
        if (m_logic.Calculate(CurrentRow())) Refill();
        UpdateButtons();
    };
    Bind(wxEVT_BUTTON, [calculate](wxCommandEvent&) { calculate(); }, WallMomentIds::kIdCalculate);
    // The double click does not look at the button's enabled state; Calculate itself refuses a row
    // that cannot be run. The row comes from the grid cursor, not from the arguments of the click.
    m_grid->OnDoubleClick([calculate](int, int) { calculate(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_logic.ShowBars(CurrentRow()); }, WallMomentIds::kIdBars);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_logic.ShowResistDiagram(); }, WallMomentIds::kIdResistDiagram);
    // Told as the cursor moves: the buttons by the row it moves to.
    m_grid->OnCurrentCellChanged([this](int row, int) { UpdateButtons(row); });
    // Handled here without Skip, so the default closing of wxDialog does not run and a refused
    // question keeps the window open. OK has no handler in this class and closes in the default
    // way.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_logic.QueryCancel()) EndModal(wxID_CANCEL);
    }, wxID_CANCEL);
    // The close box asks the same question as the cancel button; without this handler it would
    // take the default path.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (m_logic.QueryCancel()) EndModal(wxID_CANCEL);
    });
    // The cells must exist before the cursor can be placed. Row 1 is section 0, the wall base,
    // since the logic takes a row less one as its section index.
    Refill();
    m_grid->SetGridCursor(1, 1);
    UpdateButtons();
}

int CWallMomentDlg::CurrentRow() const { return m_grid->GetGridCursorRow(); }

void CWallMomentDlg::Refill() {
    // Read before the cells are replaced, because filling the grid may move the cursor. It is put
    // back only when the row still exists and is not row 0, the heading; otherwise the cursor
    // stays where the refill left it.
    const int row = CurrentRow();
    forms::ApplyGridCells(m_logic.Grid(), *m_grid);
    if (row >= 1 && row < m_grid->GetNumberRows()) m_grid->SetGridCursor(row, 1);
    m_figure->Refresh();
}

void CWallMomentDlg::UpdateButtons() { UpdateButtons(CurrentRow()); }

// Takes the row as an argument so that the cursor callback can pass the row being moved to, while
// the other callers use the current one. The diagram button depends on the whole wall, not on the
// row.
void CWallMomentDlg::UpdateButtons(int row) {
    FindWindow(WallMomentIds::kIdCalculate)->Enable(m_logic.CalculateEnabled(row));
    FindWindow(WallMomentIds::kIdBars)->Enable(m_logic.BarsEnabled(row));
    FindWindow(WallMomentIds::kIdResistDiagram)->Enable(m_logic.ResistDiagramEnabled());
}

namespace {

// Serves both diagram windows; the kind selects caption, layout and figure function. It answers OK
// once the window has been shown, however it was closed, because nothing is edited there. The
// presenter is a local captured by reference, which holds because ShowModal returns before it goes
// out of scope.
int RunWallDiagramWindow(wxWindow* parent, WallDiagramPresenter::Kind kind, forms::DialogBlock block) {
    WallDiagramBlock* diagram = block.As<WallDiagramBlock>();
    if (diagram == nullptr || diagram->wall == nullptr) return forms::kIdCancel;
    WallDiagramPresenter presenter(kind, *diagram->wall,
                                   kind == WallDiagramPresenter::Kind::ResistingMoment
                                       ? WallDiagramPresenter::Painter(figures::DrawWallBaseMomentFigure)
                                       : WallDiagramPresenter::Painter(figures::DrawWallBaseShearFigure));
    figureframe::FigureWindowDlg dialog(parent, presenter.Caption(), WallDiagramPresenter::kIdFrame,
                                        [&presenter](graphics::DrawingSurface& surface, int width, int height) {
                                            presenter.Draw(surface, width, height);
                                        });
    dialog.ShowModal();
    return forms::kIdOk;
}

// The dialog works on the caller's document directly, and calculated sections are stored as it
// runs. The answer only tells the caller whether the user left with OK; any other result of
// ShowModal counts as Cancel.
ZW_REGISTER_DIALOG(kWallMomentDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    WallMomentBlock* moment = block.As<WallMomentBlock>();
    if (moment == nullptr || moment->document == nullptr) return forms::kIdCancel;
    CWallMomentDlg dialog(parent, *moment->document);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kWallResistMomentDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunWallDiagramWindow(parent, WallDiagramPresenter::Kind::ResistingMoment, block);
});

ZW_REGISTER_DIALOG(kWallShearCapacityDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunWallDiagramWindow(parent, WallDiagramPresenter::Kind::ShearCapacity, block);
});

// One runner for the three position dialogs: the template id in the block, not the class name,
// tells the presenter which one to show.
int RunWallChangePositionWindow(wxWindow* parent, int, forms::DialogBlock block) {
    WallChangePositionBlock* position = block.As<WallChangePositionBlock>();
    if (position == nullptr || position->record == nullptr) return forms::kIdCancel;
    WallChangePositionPresenter presenter;
    presenter.CopyIn(position->templateId, position->input, *position->record);
    const int answer = RunWallChangePositionDialog(parent, presenter);
    // Written back whatever the answer, because the caller looks at it when the answer is not OK:
    // true sends it back to the bar dialog, false ends the design.
    position->back = presenter.BackToRebar();
    return answer == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

ZW_REGISTER_DIALOG(kWallChangePosition333.className, RunWallChangePositionWindow);
ZW_REGISTER_DIALOG(kWallChangePosition800.className, RunWallChangePositionWindow);
ZW_REGISTER_DIALOG(kWallChangePosition801.className, RunWallChangePositionWindow);

// The bars of a wall check section (both faces of one section) or the parapet's two sections (the back
// face's bars beside the fall-prevention device's): the one runner of the shared arrangement sheet.
ZW_REGISTER_DIALOG(kWallSteelArrangeSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    // Two block types arrive under this one class name. The wall block is tried first and the
    // parapet block only when that yields nothing.
    if (WallBarsDisplayBlock* wall = block.As<WallBarsDisplayBlock>()) {
        if (wall->section == nullptr) return forms::kIdCancel;
        CPSheetDispSteelArrange sheet(parent, 0, "配筋の表示");
        // Both pages show the same section and differ in the bar layout and caption, so page 1
        // takes layouts[1] and captions[1].
        for (int page = 0; page < 2; ++page) {
            sheet.FacePage(page).m_pSection = wall->section;
            sheet.FacePage(page).m_nFace = wall->layouts[static_cast<std::size_t>(page)];
            sheet.SetPageCaption(page, wall->captions[static_cast<std::size_t>(page)]);
        }
        sheet.ShowModal();
        return forms::kIdOk;
    }
    ParapetBarsDisplayBlock* bars = block.As<ParapetBarsDisplayBlock>();
    // The sizes are tested before the elements, so the null tests never index past the end.
    // Exactly two entries are needed, one for each page filled below.
    if (bars == nullptr || bars->sections.size() != 2 || bars->captions.size() != 2 || bars->sections[0] == nullptr ||
        bars->sections[1] == nullptr)
        return forms::kIdCancel;
    CPSheetDispSteelArrange sheet(parent, 0, "配筋の表示");
    for (int page = 0; page < 2; ++page) {
        // Both parapet sections hold the parapet's main bars on their face 0.
        sheet.FacePage(page).m_nFace = 0;
        sheet.FacePage(page).m_pSection = bars->sections[static_cast<std::size_t>(page)];
        sheet.SetPageCaption(page, bars->captions[static_cast<std::size_t>(page)]);
    }
    sheet.ShowModal();
    return forms::kIdOk;
});

}  // namespace

}  // namespace abutment::ui
