/*
 * Builds the pile arrangement window and connects its controls to the presenter, which holds the
 * state and the decisions. Events go to the presenter; it answers through one callback with a mask
 * of what has changed, and ShowChanges refreshes the grids, the status or the plan accordingly.
 * Opening runs in two steps: TransferDataToWindow opens the presenter and fills the controls, then
 * AfterOpen permits refreshing, reports the real size of the drawing area and shows everything.
 * Index 0 stands for the bridge axis and the horizontal bar, index 1 for the direction across it
 * and the vertical bar.
 */
#include "common/ui/dialogs/piles/view/pile_arrangement_dlg.h"

#include "common/ui/dialogs/pictures/dialog_pictures.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/dialogs/pictures/view/drawn_picture.h"
#include "common/ui/dialogs/piles/pile_layout.h"
#include "common/ui/dialogs/piles/pile_plan_drawing.h"
#include "common/ui/dialogs/piles/view/pile_coordinate_dlg.h"
#include "common/ui/dialogs/piles/view/pile_plan_area.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using piles::PileArrangementPresenter;

namespace {

constexpr int kPlanHeightUnits = 150;  // dialog units
constexpr const char* kGridCaptions[2] = {"橋軸方向杭座標/杭傾斜角", "直角方向杭座標/杭傾斜角"};

// Translates the toolkit's event types into the presenter's scroll actions. The event types are
// run-time values, not constants, hence the chain of comparisons instead of a switch. What is not
// listed, such as wxEVT_SCROLL_CHANGED, ends as EndScroll.
piles::ScrollAction ActionOf(wxEventType type) {
    if (type == wxEVT_SCROLL_LINEUP) return piles::ScrollAction::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN) return piles::ScrollAction::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP) return piles::ScrollAction::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN) return piles::ScrollAction::PageDown;
    if (type == wxEVT_SCROLL_TOP) return piles::ScrollAction::Top;
    if (type == wxEVT_SCROLL_BOTTOM) return piles::ScrollAction::Bottom;
    if (type == wxEVT_SCROLL_THUMBTRACK) return piles::ScrollAction::ThumbTrack;
    if (type == wxEVT_SCROLL_THUMBRELEASE) return piles::ScrollAction::ThumbRelease;
    return piles::ScrollAction::EndScroll;
}

}  // namespace

// The presenter must be constructed before FieldDialog, whose constructor is given the presenter's
// field editor; that is why PresenterFirst comes ahead of it among the bases.
CPileArrangementDlg::CPileArrangementDlg(wxWindow* parent, piles::PileLayout& layout,
                                         const piles::PileCoordinateTable& rowTable,
                                         const piles::PileArrangementTable& table)
    : PresenterFirst(table),
      fields::FieldDialog(parent, U(PileArrangementPresenter::kCaption), m_presenter.Fields()),
      m_rowTable(rowTable),
      m_table(table) {
    SetWindowStyleFlag(GetWindowStyleFlag() | wxRESIZE_BORDER);
    m_presenter.Attach(layout);
    // The callback can arrive while the controls below do not exist yet. ShowChanges ignores such
    // calls until AfterOpen sets m_open.
    m_presenter.SetOnShow([this](int what) { ShowChanges(what); });

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(BuildInputColumn(), 0, wxALL | wxEXPAND, 8);
    // The plan column has proportion 1 and the input column 0, so extra width from enlarging the
    // window goes to the drawing.
    body->Add(BuildPlanColumn(), 1, wxTOP | wxRIGHT | wxBOTTOM | wxEXPAND, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 6);
    // This fits the window to its contents, so the size read next is the smallest one that holds
    // all the controls.
    SetSizerAndFit(column);
    m_firstSize = GetSize();
    // The window may be enlarged from its first size (two pixels more each way at the least).
    SetMinSize(m_firstSize + wxSize(2, 2));
}

wxSizer* CPileArrangementDlg::BuildInputColumn() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, U(text)); };

    auto* name = new wxBoxSizer(wxHORIZONTAL);
    name->Add(label(m_table.labelMnemonics ? "名称(&N)" : "名称"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    auto* title = new wxTextCtrl(this, m_table.name, wxEmptyString, wxDefaultPosition,
                                 platform::DialogSizeToPixels(*this, 120, 12));
    // Each change of the text goes straight to the presenter, so there is no separate step that
    // collects the title on OK.
    title->Bind(wxEVT_TEXT, [this, title](wxCommandEvent&) { m_presenter.SetTitle(title->GetValue().utf8_string()); });
    fields::RefuseUnstorableTyping(*title);
    name->Add(title, 1, wxALIGN_CENTRE_VERTICAL);
    column->Add(name, 0, wxEXPAND | wxBOTTOM, 6);

    auto* pile = new wxFlexGridSizer(6, 4, 4);
    // One call fills three of the grid's six columns with label, edit and unit, so two fields
    // share a line.
    const auto field = [&](const char* text, int id, const char* unit) {
        pile->Add(label(text), 0, wxALIGN_CENTRE_VERTICAL);
        pile->Add(fields::NewNumberEdit(this, id), 0, wxALIGN_CENTRE_VERTICAL);
        pile->Add(label(unit), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    };
    field(m_table.labelMnemonics ? "杭径(&D)" : "杭径", m_table.diameter, "m");
    // An id of 0 in the table means that the dialog has no pile length field.
    if (m_table.length != 0) field("杭長(&L)", m_table.length, "m");
    column->Add(pile, 0, wxBOTTOM, 6);

    const char* groups[2] = {"橋軸方向", "橋軸直角方向"};
    const char* counts[2] = {"列数(&J)", "列数(&T)"};
    const char* symmetric[2] = {"対称配置(&X)", "対称配置(&Y)"};
    const int countIds[2] = {PileArrangementPresenter::kIdRows0, PileArrangementPresenter::kIdRows1};
    const int symmetricIds[2] = {PileArrangementPresenter::kIdSymmetric0, PileArrangementPresenter::kIdSymmetric1};
    auto* directions = new wxBoxSizer(wxHORIZONTAL);
    for (int d = 0; d < 2; ++d) {
        // The controls inside a group are created as children of its static box, not of the
        // dialog. FindWindow searches descendants too, so they can still be reached by id from the
        // dialog.
        auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, U(groups[d]));
        group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, U(counts[d])), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
        group->Add(fields::NewNumberEdit(group->GetStaticBox(), countIds[d]), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
        auto* box = new wxCheckBox(group->GetStaticBox(), symmetricIds[d], U(symmetric[d]));
        // d is captured by value because the handler runs long after the loop has ended.
        box->Bind(wxEVT_CHECKBOX, [this, d](wxCommandEvent& event) { m_presenter.SetSymmetric(d, event.IsChecked()); });
        group->Add(box, 0, wxALIGN_CENTRE_VERTICAL);
        directions->Add(group, 0, d == 0 ? wxRIGHT : 0, 6);
    }
    column->Add(directions, 0, wxBOTTOM, 6);

    auto* total = new wxBoxSizer(wxHORIZONTAL);
    total->Add(label("総本数"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    // The fixed width with wxST_NO_AUTORESIZE keeps the number right-aligned in place when its
    // label changes; otherwise the control would shrink to the text.
    total->Add(new wxStaticText(this, PileArrangementPresenter::kIdTotal, wxEmptyString, wxDefaultPosition,
                                platform::DialogSizeToPixels(*this, 30, 10), wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
               0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    total->Add(label("本"), 0, wxALIGN_CENTRE_VERTICAL);
    total->AddStretchSpacer();
    auto* reset = new wxButton(this, m_table.reset, U("再配置(&R)"));
    reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.Reset(); });
    total->Add(reset, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(total, 0, wxEXPAND | wxBOTTOM, 6);

    // The grids are stored by direction, and ShowRows, which dereferences them, relies on both
    // being set here.
    for (int d = 0; d < 2; ++d) {
        column->Add(label(kGridCaptions[d]), 0, wxBOTTOM, 2);
        m_grids[d] = NewRowGrid(d);
        column->Add(m_grids[d], 1, wxEXPAND | wxBOTTOM, 6);
    }
    column->Add(dialog_pictures::NewDrawnPicture(this, PileArrangementPresenter::kIdInclinationPicture,
                                                 dialog_pictures::kInclinationSize, dialog_pictures::DrawInclinationSign),
                0, wxALIGN_CENTRE_HORIZONTAL);
    return column;
}

platform::FlexGrid* CPileArrangementDlg::NewRowGrid(int direction) {
    auto* grid = new platform::FlexGrid(this, direction == 0 ? PileArrangementPresenter::kIdGrid0
                                                            : PileArrangementPresenter::kIdGrid1);
    // Cells are not edited in place: a double click or Enter opens the coordinate dialog for the
    // row instead.
    grid->SetEditable(false);
    grid->SetMinSize(wxSize(-1, platform::DialogSizeToPixels(*this, 10, 56).y));
    grid->OnDoubleClick([this, direction](int row, int) { OpenRow(direction, row); });
    grid->OnEnterKey([this, direction](int row, int) { OpenRow(direction, row); });
    grid->OnCurrentCellChanged([this, direction](int row, int) {
        // Filling the grid can move its current cell too. The flag keeps such moves from reaching
        // the presenter as if the user had chosen a row.
        if (!m_showingRows) m_presenter.SetCurrentGridRow(direction, row);
    });
    return grid;
}

wxSizer* CPileArrangementDlg::BuildPlanColumn() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Two columns filled in reading order: the drawing and the vertical bar, then the horizontal
    // bar and an empty corner. Growth is given to the first row and column, so the bars keep their
    // thickness.
    auto* area = new wxFlexGridSizer(2, 0, 0);
    area->AddGrowableCol(0);
    area->AddGrowableRow(0);
    m_plan = new piles::PilePlanArea(this, PileArrangementPresenter::kIdPlan,
                                     platform::DialogSizeToPixels(*this, m_table.planWidthUnits, kPlanHeightUnits));
    // The painter asks the presenter afresh at each paint, so Refresh() is enough to show a new
    // layout, zoom, scroll position or selection.
    m_plan->SetPainter([this](graphics::DrawingSurface& surface, const graphics::Rect& clip) {
        piles::DrawPilePlan(surface, m_presenter.Layout(), m_presenter.Plan(), m_presenter.Selected(), clip);
    });
    m_plan->SetClickHandler([this](int x, int y, bool twice) {
        if (twice) m_presenter.DoubleClick(x, y);
        else m_presenter.Click(x, y);
    });
    // Sizes arrive here in the area's own units. AfterOpen reports the extent once more, since the
    // sizes sent during construction come before the presenter is opened.
    m_plan->SetResizeHandler([this](int width, int height) { m_presenter.SetVisibleExtent(width, height); });
    // The index must agree with Plan().Bar(): 1 is the vertical bar and 0 the horizontal one.
    m_bars[1] = new wxScrollBar(this, PileArrangementPresenter::kIdVerticalBar, wxDefaultPosition, wxDefaultSize,
                                wxSB_VERTICAL);
    m_bars[0] = new wxScrollBar(this, PileArrangementPresenter::kIdHorizontalBar, wxDefaultPosition, wxDefaultSize,
                                wxSB_HORIZONTAL);
    for (int bar = 0; bar < 2; ++bar) {
        // The types are bound one by one so that each event reaches OnScroll with the type
        // ActionOf needs. The bar's index is captured by value, as one handler serves both bars.
        for (const wxEventTypeTag<wxScrollEvent>& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
                                                         wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM,
                                                         wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            m_bars[bar]->Bind(type, [this, bar](wxScrollEvent& event) { OnScroll(bar, event); });
    }
    area->Add(m_plan, 1, wxEXPAND);
    area->Add(m_bars[1], 0, wxEXPAND);
    area->Add(m_bars[0], 0, wxEXPAND);
    area->AddSpacer(0);
    column->Add(area, 1, wxEXPAND | wxBOTTOM, 6);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Takes the presenter's method as a member pointer, so a button needs no handler of its own.
    // This suits actions without arguments that return nothing.
    const auto button = [&](int id, const char* text, void (PileArrangementPresenter::*action)()) {
        auto* b = new wxButton(this, id, U(text));
        b->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) { (m_presenter.*action)(); });
        buttons->Add(b, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    };
    button(PileArrangementPresenter::kIdZoomOut, "縮小(&S)", &PileArrangementPresenter::ZoomOut);
    button(PileArrangementPresenter::kIdZoomIn, "拡大(&B)", &PileArrangementPresenter::ZoomIn);
    buttons->AddSpacer(12);
    button(PileArrangementPresenter::kIdAddPile, "杭追加(&A)", &PileArrangementPresenter::AddPile);
    // The id comes from the table, so ShowChanges must look this button up by m_table.removePile
    // as well.
    button(m_table.removePile, "杭削除(&D)", &PileArrangementPresenter::RemovePile);
    buttons->AddStretchSpacer();
    buttons->Add(dialog_pictures::NewDrawnPicture(this, m_table.axesPicture,
                                                  dialog_pictures::kPlanAxesSize, dialog_pictures::DrawPlanAxes),
                 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(buttons, 0, wxEXPAND | wxBOTTOM, 4);
    column->Add(new wxStaticText(this, PileArrangementPresenter::kIdStatus, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, wxST_NO_AUTORESIZE),
                0, wxEXPAND);
    return column;
}

bool CPileArrangementDlg::TransferDataToWindow() {
    // The first fit is made for a canvas of the dialog's client area, in the plan's units.
    const wxSize client = GetClientSize();
    // The presenter is opened first because the title and the symmetry flags below are read
    // through it. Client pixels are converted to plan units, and the line height is measured on
    // the area itself.
    m_presenter.Open(m_plan->ToUnits(client.x), m_plan->ToUnits(client.y), m_plan->MeasureLineHeight());
    // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so filling the field does not come back to
    // the presenter as typing.
    static_cast<wxTextCtrl*>(FindWindow(m_table.name))->ChangeValue(U(m_presenter.Layout().Title()));
    for (int d = 0; d < 2; ++d) {
        const int id = d == 0 ? PileArrangementPresenter::kIdSymmetric0 : PileArrangementPresenter::kIdSymmetric1;
        // SetValue on a check box sends no event, so the symmetry is shown here without running
        // SetSymmetric.
        static_cast<wxCheckBox*>(FindWindow(id))->SetValue(m_presenter.Layout().IsSymmetric(d));
    }
    // Called after Open, so that the fields are opened on a presenter that already has its values.
    OpenFields();
    return true;
}

void CPileArrangementDlg::AfterOpen() {
    // Has to be set before the calls below, or ShowChanges would return at once and the window
    // would stay unfilled.
    m_open = true;
    // The real visible extent of the drawing area replaces the client-area estimate used for the
    // first fit, which also counted the input column and the buttons.
    const graphics::Size visible = m_plan->VisibleExtent();
    m_presenter.SetVisibleExtent(visible.width, visible.height);
    // A full refresh makes up for the notifications that were ignored before the dialog was open.
    ShowChanges(piles::kShowAll);
}

void CPileArrangementDlg::ShowChanges(int what) {
    // The drawing area may be sized while the window is being built: nothing to show before it opens.
    if (!m_open) return;
    // The mask's bits are tested independently, so one notification may refresh several parts. The
    // total belongs to the rows, the add and remove buttons to the status, and zoom-out and the
    // scroll bars to the plan.
    if (what & piles::kShowRows) {
        ShowRows(0);
        ShowRows(1);
        FindWindow(PileArrangementPresenter::kIdTotal)->SetLabel(U(m_presenter.TotalText()));
    }
    if (what & piles::kShowStatus) {
        FindWindow(PileArrangementPresenter::kIdStatus)->SetLabel(U(m_presenter.StatusText()));
        FindWindow(PileArrangementPresenter::kIdAddPile)->Enable(m_presenter.CanAddPile());
        FindWindow(m_table.removePile)->Enable(m_presenter.CanRemovePile());
    }
    if (what & piles::kShowPlan) {
        FindWindow(PileArrangementPresenter::kIdZoomOut)->Enable(m_presenter.CanZoomOut());
        ShowScrollBars();
        m_plan->Refresh();
    }
}

void CPileArrangementDlg::ShowRows(int direction) {
    // Raised just around the fill, so that the grid's current-cell handler stays quiet during it
    // and works again for the user's own moves.
    m_showingRows = true;
    editgrid::ApplyStyledLayout(*m_grids[direction], m_presenter.RowGrid(direction));
    m_showingRows = false;
}

void CPileArrangementDlg::ShowScrollBars() {
    for (int bar = 0; bar < 2; ++bar) {
        const piles::ScrollBar& state = m_presenter.Plan().Bar(bar);
        // A disabled bar gets a thumb as long as its range, which leaves nothing to scroll. With
        // range 500 and page 200 the thumb is 200 when enabled and 500 when disabled.
        const int thumb = state.enabled ? state.page : state.range;
        // Thumb and range are raised to at least 1, so a plan that has no range yet still gives
        // the control usable values.
        m_bars[bar]->SetScrollbar(state.position, std::max(thumb, 1), std::max(state.range, 1), state.PageStep());
        m_bars[bar]->Enable(state.enabled);
    }
}

void CPileArrangementDlg::OnScroll(int bar, wxScrollEvent& event) {
    const piles::ScrollAction action = ActionOf(event.GetEventType());
    // The plan is scrolled first; the position read back from it below is then the one it settled
    // on.
    m_presenter.Scroll(bar, action, event.GetPosition());
    // The bar shows the plan's position, whatever step the toolkit took (not while it is dragged).
    if (action != piles::ScrollAction::ThumbTrack) m_bars[bar]->SetThumbPosition(m_presenter.Plan().Bar(bar).position);
}

void CPileArrangementDlg::OpenRow(int direction, int gridRow) {
    const std::optional<piles::PileRowEdit> row = m_presenter.RowToEdit(direction, gridRow);
    // The presenter returns nothing for a grid row that cannot be edited, and then no dialog is
    // opened.
    if (!row) return;
    CPileCoordinateDlg dialog(this, m_rowTable);
    // The dialog works on a copy of the row. The arrangement changes through ApplyRowEdit after
    // OK, so leaving it any other way drops the entries.
    dialog.Presenter().CopyIn(*row);
    if (dialog.ShowModal() == wxID_OK) m_presenter.ApplyRowEdit(dialog.Presenter().Result());
}
