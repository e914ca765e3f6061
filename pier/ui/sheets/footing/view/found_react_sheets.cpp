/*
 * Puts the level-2 foundation reactions on screen as a two-page sheet, one page per direction, and
 * wraps that sheet in a dialog for editing. The pages draw and edit through presenters owned by
 * the sheet, which hold clones of the block's cases. Data flows from the block through CopyIn to
 * the presenters and through FillRows to the grids; after OK, TakeInto returns it to the block.
 * Pending cell edits must be committed before that last step.
 */
#include "pier/ui/sheets/footing/view/found_react_sheets.h"

#include "common/model/globals.h"
#include "common/ui/option_sheets/stability/view/stability_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/dialog_units.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <string>

namespace pier {

// The page keeps a reference to its presenter, which belongs to the sheet; its tab index is the
// presenter's direction.
CPPageLV2FoundReact::CPPageLV2FoundReact(sheets::Sheet& sheet, FoundReactPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.Direction(), presenter), m_presenter(presenter) {
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_grid = stability_view::NewGrid(this, FoundReactPagePresenter::kGridId);
    m_grid->SetMinSize(wxSize(-1, ConvertDialogToPixels(wxSize(0, 80)).y));
    page->Add(m_grid, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(4, 0)).x);
    SetSizer(page);
    // The grid asks the presenter whether a cell may be edited and lets it judge the entered
    // value, so the rules for ranges stay out of the view.
    beam_view::BindGridEditing(
        *this, *m_grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
        [this](editgrid::Edit& edit, const fields::FocusPlace& focus) { m_presenter.ValidateEdit(edit, focus); }, {});
    // A click on an "ML入力" box (the grid toggled it, the before-edit step let it).
    m_grid->OnAfterEdit([this](int row, int col) {
        // Column 4 holds the check box on H14 pages but is V on H8 pages; HasCheckBox tells them
        // apart, and also excludes the empty filler rows.
        if (!m_presenter.HasCheckBox(row) || col != 4) return;
        m_presenter.ToggleMlInput(row, m_grid->CellChecked(row, col) == platform::FlexGrid::kFlexChecked);
        // Refilling rewrites the grid that is still reporting this edit, so it is deferred until
        // the current event has been handled. The refill makes the ML cell switch between its
        // value and "-".
        CallAfter([this] { FillRows(); });
    });
}

// Rebuilds the visible grid from the presenter, so it can be called after any change of records.
// The layout goes in first, because the check boxes are then set on the rows it created.
void CPPageLV2FoundReact::FillRows() {
    m_grid->SetEditable(m_presenter.Editable());
    stability_view::ShowGrid(*m_grid, m_presenter.BuildLayout());
    // Row 0 is the heading, so case rows start at 1.
    for (int row = 1; row < m_grid->Rows(); ++row) {
        const int state = !m_presenter.HasCheckBox(row) ? platform::FlexGrid::kFlexNoCheckbox
                          : m_presenter.IsChecked(row)  ? platform::FlexGrid::kFlexChecked
                                                        : platform::FlexGrid::kFlexUnchecked;
        // A row without a box is written each time, clearing any box left from earlier contents; a
        // row with one is written just when its state differs.
        if (state != platform::FlexGrid::kFlexNoCheckbox || m_grid->CellChecked(row, 4) != state)
            m_grid->SetCellChecked(row, 4, state);
    }
    Layout();
}

// m_presenter is initialised before the body runs, so the pages can bind to its page presenters.
// Tabs are added in direction order, which lets a direction serve as page index.
CPSheetLV2FoundReact::CPSheetLV2FoundReact(wxWindow* parent, FoundReactVariant variant)
    : sheets::EmbeddedSheet(parent), m_presenter(variant) {
    for (int direction = 0; direction < 2; ++direction)
        AddPage(new CPPageLV2FoundReact(*this, m_presenter.Page(direction)), U(FoundReactSheetPresenter::TabCaption(direction)));
}

// Replaces the records of both pages and clears their changed flags, so unsaved entries in the
// sheet are lost.
void CPSheetLV2FoundReact::ShowBlock(const ui::FoundReactionSheetBlock& block) {
    m_presenter.CopyIn(block, g_UnitSystem);
    for (int direction = 0; direction < 2; ++direction) ReactPage(direction).FillRows();
}

bool CPSheetLV2FoundReact::CommitEdits() {
    for (int direction = 0; direction < 2; ++direction) {
        if (!ReactPage(direction).Grid().CommitEdit()) {
            // Brings the page with the refused value to the front, since its editor may be on the
            // hidden tab.
            ActivatePage(direction);
            return false;
        }
    }
    return true;
}

CPSheetLV2FoundReact* EmbedFoundReactSheet(wxWindow& host, int placeholderId, FoundReactVariant variant,
                                           const ui::FoundReactionSheetBlock& block) {
    // The host window is the parent and so owns the sheet; the returned pointer is for use, not
    // for deletion.
    auto* sheet = new CPSheetLV2FoundReact(&host, variant);
    sheet->Presenter().CopyIn(block, g_UnitSystem);
    sheets::AttachSheetAsChild(host, *sheet);
    sheets::PlaceSheetOverControl(host, *sheet, placeholderId);
    return sheet;
}

CLV2FoundReactDlg::CLV2FoundReactDlg(wxWindow* parent, FoundReactVariant variant,
                                     const ui::FoundReactionSheetBlock& block)
    : wxDialog(parent, wxID_ANY, U(FoundReactSheetPresenter::DialogCaption(variant))) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* figureColumn = new wxBoxSizer(wxVERTICAL);
    const int pictureId = FoundReactSheetPresenter::PictureId(variant);
    // The picture id forms the file name: the H8 variant gives 820 and so
    // bitmaps/found_react_820.png.
    const wxBitmap picture = fields::LoadProgramPicture(("bitmaps/found_react_" + std::to_string(pictureId) + ".png").c_str());
    auto* figure = new wxStaticBitmap(this, pictureId, picture);
    // A missing picture still reserves its space, so the column does not collapse.
    if (!picture.IsOk()) figure->SetMinSize(platform::DialogSizeToPixels(*this, 100, 90));
    figureColumn->Add(figure, 0);
    if (variant == FoundReactVariant::H14)
        figureColumn->Add(new wxStaticText(this, wxID_ANY, U(FoundReactSheetPresenter::kMlNote)), 0, wxTOP, 6);
    top->Add(figureColumn, 0, wxLEFT | wxTOP | wxBOTTOM, 7);
    // An empty text control that merely marks the area the sheet will cover.
    auto* frame = new wxStaticText(this, kIdFrame, wxString());
    frame->SetMinSize(platform::DialogSizeToPixels(*this, 330, 130));
    top->Add(frame, 1, wxEXPAND | wxALL, 7);
    column->Add(top, 1, wxEXPAND);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    // The sizer has to run before the sheet is embedded, because the sheet is placed over the
    // frame and needs its final position and size.
    SetSizerAndFit(column);
    Layout();
    m_sheet = EmbedFoundReactSheet(*this, kIdFrame, variant, block);
    Fit();
    CentreOnParent();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The event is not skipped, so a refused cell keeps the dialog open; otherwise EndModal
        // closes it with the edits already in the presenter.
        if (m_sheet->CommitEdits()) EndModal(wxID_OK);
    }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_sheet->Presenter().ConfirmCancel()) EndModal(wxID_CANCEL);
    }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // Closing by the window frame asks the same question as Cancel, but a close that cannot be
        // vetoed goes through without asking.
        if (event.CanVeto() && !m_sheet->Presenter().ConfirmCancel()) {
            event.Veto();
            return;
        }
        EndModal(wxID_CANCEL);
    });
}

int RunFoundReactDialog(wxWindow* parent, FoundReactVariant variant, ui::FoundReactionSheetBlock& block) {
    CLV2FoundReactDlg dialog(parent, variant, block);
    if (dialog.ShowModal() != wxID_OK) return wxID_CANCEL;
    // The dialog object outlives ShowModal, so its presenter can still hand over the records. On
    // Cancel the block is untouched, as the pages worked on clones.
    dialog.Sheet().Presenter().TakeInto(block);
    return wxID_OK;
}

}  // namespace pier
