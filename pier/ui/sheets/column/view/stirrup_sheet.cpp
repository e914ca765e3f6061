/*
 * Lists the stirrup ranges of each direction and lets the user add, modify or delete them. The
 * page translates the grid row into a range index, the page presenter changes the list through the
 * range editor, and the page then refills the grid and marks the sheet modified. The pages work
 * directly on the caller's presenter, which must be filled before the sheet is built and must
 * outlive it.
 */
#include "pier/ui/sheets/column/view/stirrup_sheet.h"

#include "common/model/globals.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "pier/ui/dialogs/column/view/shear_bar_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace pier {

using ListIds = ShearBarListPresenter;

CPPageSetColumnStirrup::CPPageSetColumnStirrup(sheets::Sheet& sheet, StirrupPagePresenter& presenter,
                                               RangeEditorOpener& editor)
    : sheets::PropertyPage(sheet, presenter.Direction(), presenter), m_presenter(presenter), m_editor(editor) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, ListIds::kIdGrid);
    // The tie list gets the wider minimum, 560 against 330 pixels.
    m_grid->SetMinSize(wxSize(presenter.List().WithTies() ? 560 : 330, 200));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ListIds::kIdAdd, U("追加(&A)")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, ListIds::kIdModify, U("修正(&E)")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, ListIds::kIdDelete, U("削除(&D)")), 0);
    column->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);

    // The presenter acts first, as the argument of Act; its result says whether the list changed.
    // The range is read from the grid at the click, not remembered.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Add(Selected(), m_editor)); }, ListIds::kIdAdd);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Modify(Selected(), m_editor)); }, ListIds::kIdModify);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Delete(Selected())); }, ListIds::kIdDelete);
    m_grid->OnCurrentCellChanged([this](int, int) { UpdateButtons(); });
    m_grid->OnDoubleClick([this](int row, int) {
        // Hiding the buttons does not stop double clicks in the grid, so a look-only list needs
        // its own test here. The range comes from the clicked row, not from the cursor.
        if (m_presenter.List().IsEditable()) Act(m_presenter.DoubleClick(m_presenter.List().RangeOfRow(row), m_editor));
    });
}

int CPPageSetColumnStirrup::Selected() const { return m_presenter.List().RangeOfRow(m_grid->GetGridCursorRow()); }

void CPPageSetColumnStirrup::AfterOpen() {
    ShowShearBarGrid(*m_grid, m_presenter.List());
    if (!m_presenter.List().IsEditable()) {
        // The buttons are hidden before Layout so that the sizer gives them no room.
        for (const int id : {int(ListIds::kIdAdd), int(ListIds::kIdModify), int(ListIds::kIdDelete)}) FindWindow(id)->Hide();
    }
    UpdateButtons();
    Layout();
}

void CPPageSetColumnStirrup::UpdateButtons() {
    if (!m_presenter.List().IsEditable()) return;
    const ShearBarListPresenter::ButtonStates states = m_presenter.List().StatesAt(Selected());
    FindWindow(ListIds::kIdAdd)->Enable(states.add);
    FindWindow(ListIds::kIdModify)->Enable(states.modify);
    FindWindow(ListIds::kIdDelete)->Enable(states.remove);
}

void CPPageSetColumnStirrup::Act(bool changed) {
    if (changed) {
        // Only the rows are filled again; the full grid setup is done once, in AfterOpen.
        FillShearBarRows(*m_grid, m_presenter.List());
        GetSheet().NotifySheetModified();
    }
    // Runs even without a change, so the buttons match the row now under the cursor.
    UpdateButtons();
}

CPSheetSetColumnStirrup::CPSheetSetColumnStirrup(wxWindow* parent, StirrupSheetPresenter& presenter)
    : sheets::PropertySheet(parent, U(presenter.Caption())),
      m_editor(std::make_unique<EditorSlot>()) {
    *m_editor = std::make_unique<HoopEditorDialogs>(this, presenter.WithTies(), g_UnitSystem);
    // The pages keep a reference to the slot, not to the editor inside it, so the slot must exist
    // before them, while SetEditor can still replace the editor later.
    for (int d = 0; d < 2; ++d)
        AddPage(new CPPageSetColumnStirrup(*this, presenter.Page(d), *m_editor), U(StirrupSheetPresenter::TabCaption(d)));
    if (presenter.IsEditable()) {
        sheets::SetupPropertySheet(*this, presenter.Width(), true, true, false);
    } else {
        // A look-only sheet gets a single button with the close text, since there is nothing to
        // confirm.
        sheets::SetupPropertySheet(*this, presenter.Width(), true, false, false, StirrupSheetPresenter::kCloseText,
                                   nullptr, nullptr, sheets::kSheetButtonsRight);
    }
}

int CPSheetSetColumnStirrup::ShowModal() {
    for (int d = 0; d < 2; ++d) sheets::SetPageCaption(*this, d, StirrupSheetPresenter::TabCaption(d));
    return sheets::PropertySheet::ShowModal();
}

int RunStirrupSheet(wxWindow* parent, StirrupSheetPresenter& presenter) {
    CPSheetSetColumnStirrup sheet(parent, presenter);
    return sheet.ShowModal();
}

}  // namespace pier
