/*
 * Lays out the two bearing sheets of the cap beam, one page per bearing line, and connects their
 * grids to presenters that decide what may be edited and shown. Page constructors create controls
 * and callbacks, while AfterOpen reads the presenter's state, sets what is enabled or visible and
 * fills the grid. Later changes come back through callbacks that redraw the rows or the totals.
 * The sheets own the presenters, so these have to be filled between constructing a sheet and
 * showing it.
 */
#include "pier/ui/sheets/beam/view/shoe_sheets.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/model/beam/beam_names.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

constexpr int kPictureWidth = 254, kPictureHeight = 98;

// The label carries the bitmap name, so a picture is chosen or changed through SetLabel.
ui::ShapePicture* NewPicture(wxWindow* parent, int id, const char* name) {
    auto* picture = new ui::ShapePicture(parent, id, wxSize(kPictureWidth, kPictureHeight));
    picture->SetLabel(name);
    return picture;
}

// The size is given in dialog units and converted through the parent, so it follows the parent's
// font. The parent window owns the returned grid.
platform::FlexGrid* NewEditGrid(wxWindow* parent, int id, int widthDu, int heightDu) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetMinSize(platform::DialogSizeToPixels(*parent, widthDu, heightDu));
    grid->SetMergeFixedOnly(true);
    return grid;
}

}  // namespace

// ---- 支承位置の設定 ----

CPPageSetShoePosition::CPPageSetShoePosition(sheets::Sheet& sheet, int index, ShoePositionPagePresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    using P = ShoePositionPagePresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(NewPicture(this, wxID_ANY, "beam_bearing_743.bmp"), 0, wxALL, 6);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    // The label is created just before the number field because a static text's mnemonic moves the
    // focus to the next control in tab order.
    count->Add(new wxStaticText(this, P::kCountLabel, U("支承数(&N)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    count->Add(fields::NewNumberEdit(this, P::kCount), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    auto* change = new wxButton(this, P::kChange, U("変更(&C)"));
    count->Add(change, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(count, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    m_grid = NewEditGrid(this, P::kGrid, 160, 90);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    column->Add(new wxStaticText(this, wxID_ANY, U(P::kNote)), 0, wxALL, 6);
    SetSizer(column);
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.OnChangeButton(); });
    // CallAfter puts the redraw off until the current event has been handled, so the grid is not
    // rebuilt from inside the presenter call that reported the change.
    m_presenter.SetOnRowsChanged([this] { CallAfter([this] { ShowRows(); }); });
    // These lambdas capture the page and look up m_presenter when called, so they follow its
    // current state. The last one rebuilds the whole grid, not just the edited cell.
    beam_view::BindGridEditing(
        *this, *m_grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
        [this](editgrid::Edit& edit, const fields::FocusPlace& focus) { m_presenter.ValidateEdit(edit, focus); },
        [this] { ShowRows(); });
}

void CPPageSetShoePosition::AfterOpen() {
    using P = ShoePositionPagePresenter;
    // Open comes first, before any state or layout is read from the presenter.
    m_presenter.Open();
    const bool inUse = m_presenter.InUse(), editable = m_presenter.Editable();
    FindWindow(P::kCountLabel)->Enable(inUse);
    FindWindow(P::kCount)->Enable(inUse);
    // The cast relies on NewNumberEdit having created a wxTextCtrl under this id. Enabled and
    // editable are separate here: a bearing line in use on a read-only sheet has an enabled field
    // that takes no typing, and its change button is hidden.
    static_cast<wxTextCtrl*>(FindWindow(P::kCount))->SetEditable(editable);
    FindWindow(P::kChange)->Show(inUse && editable);
    m_grid->SetEditable(editable && inUse);
    editgrid::StyledLayout layout = m_presenter.BuildLayout();
    // Cell (1, 1) exists only if there is a row below row 0, so a layout of a single row keeps the
    // current cell the presenter chose.
    if (layout.rows > 1) {
        layout.currentRow = 1;
        layout.currentCol = 1;
    }
    editgrid::ApplyStyledLayout(*m_grid, layout);
    // Sizers leave out hidden windows, so the page is laid out again after the button is shown or
    // hidden.
    Layout();
}

// Unlike AfterOpen, this keeps the layout's own current cell and does not move it to (1, 1).
void CPPageSetShoePosition::ShowRows() { editgrid::ApplyStyledLayout(*m_grid, m_presenter.BuildLayout()); }

// The presenters are members and are constructed before this body runs, so the pages can take
// references to them here.
CPSheetSetShoePosition::CPSheetSetShoePosition(wxWindow* parent) : sheets::PropertySheet(parent, U(kCaption)) {
    for (int line = 0; line < 2; ++line) {
        m_pages[static_cast<std::size_t>(line)] = new CPPageSetShoePosition(*this, line, Presenter(line));
        AddPage(m_pages[static_cast<std::size_t>(line)], U(GetSuperloadBearingName(line)));
    }
    sheets::SetupPropertySheet(*this, kWidth, true, true, false);
    beam_view::CommitGridsOnOk(*this, [this](int i) { return &PositionPage(i).Grid(); });
}

// ---- 支承反力の設定 ----

CPPageSetShoeSuperload::CPPageSetShoeSuperload(sheets::Sheet& sheet, int index, ShoeSuperloadPagePresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    using P = ShoeSuperloadPagePresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    m_grid = NewEditGrid(this, P::kGrid, 150, 90);
    left->Add(m_grid, 1, wxEXPAND);
    auto* totals = new wxBoxSizer(wxHORIZONTAL);
    totals->Add(new wxStaticText(this, wxID_ANY, U("計")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    // Both totals start empty with a fixed size. Without wxST_NO_AUTORESIZE a new label would
    // resize the control, and the right-aligned figures would lose their common edge.
    for (const int id : {P::kTotal1, P::kTotal2}) {
        totals->Add(new wxStaticText(this, id, wxString(), wxDefaultPosition,
                                     platform::DialogSizeToPixels(*this, 50, 10), wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
                    0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    }
    left->Add(totals, 0, wxTOP, 4);
    top->Add(left, 1, wxEXPAND | wxRIGHT, 8);
    // No bitmap name is set yet because it depends on presenter data, which AfterOpen reads.
    top->Add(new ui::ShapePicture(this, P::kPicture, wxSize(kPictureWidth, kPictureHeight)), 0);
    column->Add(top, 1, wxEXPAND | wxALL, 6);
    column->Add(new wxStaticText(this, wxID_ANY, U(P::kNote)), 0, wxALL, 6);
    SetSizer(column);
    // The totals are derived from the cells, so the last callback refreshes them and leaves the
    // grid itself alone.
    beam_view::BindGridEditing(
        *this, *m_grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
        [this](editgrid::Edit& edit, const fields::FocusPlace& focus) { m_presenter.ValidateEdit(edit, focus); },
        [this] { ShowTotals(); });
}

void CPPageSetShoeSuperload::AfterOpen() {
    using P = ShoeSuperloadPagePresenter;
    FindWindow(P::kPicture)->SetLabel(m_presenter.PictureName());
    FindWindow(P::kTotal2)->Show(m_presenter.ShowsTotal2());
    m_grid->SetEditable(m_presenter.Editable());
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.BuildLayout());
    ShowTotals();
    Layout();
}

// Both labels are written even when the second is hidden; its visibility is decided once, in
// AfterOpen.
void CPPageSetShoeSuperload::ShowTotals() {
    using P = ShoeSuperloadPagePresenter;
    FindWindow(P::kTotal1)->SetLabel(U(m_presenter.Total1Text()));
    FindWindow(P::kTotal2)->SetLabel(U(m_presenter.Total2Text()));
}

CPSheetSetShoeSuperload::CPSheetSetShoeSuperload(wxWindow* parent)
    : sheets::PropertySheet(parent, U(ShoeSuperloadSheetPresenter::kCaption)) {
    for (int line = 0; line < 2; ++line) {
        // Both pages take their presenters from the one sheet presenter, so a single CopyIn serves
        // the two bearing lines.
        m_pages[static_cast<std::size_t>(line)] = new CPPageSetShoeSuperload(*this, line, m_presenter.Page(line));
        AddPage(m_pages[static_cast<std::size_t>(line)], U(GetSuperloadBearingName(line)));
    }
    sheets::SetupPropertySheet(*this, ShoeSuperloadSheetPresenter::kWidth, true, true, false);
    beam_view::CommitGridsOnOk(*this, [this](int i) { return &ReactionPage(i).Grid(); });
}

// CopyIn has to precede ShowModal, since the pages read their presenters on opening. The
// calculation case is passed by address, so it must stay alive until this call returns.
int RunShoeSuperloadSheet(wxWindow* parent, CBeamCalcCaseInfo& calcCase, int kind, bool editable) {
    CPSheetSetShoeSuperload sheet(parent);
    sheet.Presenter().CopyIn(&calcCase, kind, editable, g_UnitSystem);
    return sheet.ShowModal();
}

}  // namespace pier
