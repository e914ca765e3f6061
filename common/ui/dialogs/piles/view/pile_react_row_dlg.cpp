/*
 * Dresses the common grid dialog for entering the pile reactions of one load case. The base class
 * supplies the grid and the column of controls; the constructor adds the heading and moves picture
 * and grid side by side below it. Enter passes through two handlers: the key hook reports it to
 * the presenter while a cell is being edited, and the grid's after-edit callback then fetches the
 * move the presenter has decided on.
 */
#include "common/ui/dialogs/piles/view/pile_react_row_dlg.h"

#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

namespace piles {

namespace {

std::string PileReactPictureFile(int bitmapId) { return "bitmaps/pile_react_" + std::to_string(bitmapId) + ".png"; }

}  // namespace

CPileReactRowDlg::CPileReactRowDlg(wxWindow* parent, PileReactRowPresenter::Kind kind, PileReactRowBlock& block,
                                   std::int32_t unitSystem, const PileReactRowTable& table)
    : PresenterFirst(kind, block, unitSystem, table),
      CEditGridDlg(parent, U(PileReactRowPresenter::kCaption), m_presenter, table.gridId) {
    AddPicture(PileReactRowPresenter::kPictureFrameId,
               fields::LoadProgramPicture(PileReactPictureFile(m_presenter.BitmapId()).c_str()));
    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(new wxStaticText(this, PileReactRowPresenter::kDirectionId, U(m_presenter.DirectionText())), 0,
                 wxRIGHT, 12);
    heading->Add(new wxStaticText(this, PileReactRowPresenter::kTitleId, U(m_presenter.Title())), 1);
    GetSizer()->Insert(0, heading, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    // The picture stands beside the note and the list of piles rather than above them: a row of
    // many piles leaves the dialog within a laptop's screen.
    wxSizer& column = *GetSizer();
    auto* beside = new wxBoxSizer(wxHORIZONTAL);
    // Detach takes the window out of the column without destroying it, which must happen before
    // another sizer can hold it. If the column does not hold the picture directly, it stays where
    // it is.
    if (wxWindow* picture = FindWindow(PileReactRowPresenter::kPictureFrameId); picture != nullptr && column.Detach(picture))
        beside->Add(picture, 0, wxLEFT | wxTOP, 10);
    auto* list = new wxBoxSizer(wxVERTICAL);
    list->Add(new wxStaticText(this, wxID_ANY, U(PileReactRowPresenter::kNote)), 0, wxLEFT | wxTOP, 10);
    if (column.Detach(&Grid())) list->Add(&Grid(), 0, wxALL, 10);
    beside->Add(list, 0);
    // Index 1 is the place right under the heading, which was inserted at 0 above.
    column.Insert(1, beside, 0);
    SetCancelLabel(U(m_presenter.CancelCaption()));
    // A block that may not be edited can only be left through the cancel button, whose caption the
    // presenter supplies.
    if (!m_presenter.IsEditable())
        if (wxWindow* ok = FindWindow(wxID_OK)) ok->Disable();

    // Enter that ends an edit moves the current cell on once the value has passed.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // The test comes before Skip, while the editor is still open; an Enter pressed outside an
        // edit is not reported.
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && Grid().IsEditing()) m_presenter.PressEnter();
        event.Skip();
    });
    Grid().Bind(wxEVT_GRID_EDITOR_SHOWN, [this](wxGridEvent& event) {
        m_presenter.BeginEdit();
        event.Skip();
    });
    Grid().OnAfterEdit([this](int, int) {
        // An empty result leaves the cursor where the grid put it.
        if (const auto move = m_presenter.TakeMove()) Grid().SetGridCursor(move->first, move->second);
    });
}

bool CPileReactRowDlg::TransferDataToWindow() {
    CEditGridDlg::TransferDataToWindow();
    // Set after the base class has done its own transfer, so the presenter's answer is the one
    // that stands.
    Grid().SetEditable(m_presenter.IsEditable());
    return true;
}

}  // namespace piles
