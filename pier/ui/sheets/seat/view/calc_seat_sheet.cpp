/*
 * Shows the seats of two lines as tabs, each with a grid and buttons for editing, adding and
 * deleting. The pages hold no seat data: events go to the CalcSeatPagePresenter of the line, whose
 * rows-changed callback makes the page refill its grid. SetUpPage gives a presenter its data and
 * the functions that open the dialogs, and has to run before AfterOpen reads captions and button
 * states from it.
 */
#include "pier/ui/sheets/seat/view/calc_seat_sheet.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "pier/model/seat/seat_names.h"
#include "pier/ui/results/seat/view/seat_result_dlg.h"
#include "pier/ui/sheets/seat/view/seat_info_sheet_views.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace pier {

CPPageCalcShoeSeat::CPPageCalcShoeSeat(sheets::Sheet& sheet, int index, CalcSeatPagePresenter& presenter)
    : sheets::PropertyPage(sheet, index), m_presenter(presenter) {
    using P = CalcSeatPagePresenter;
    auto* page = new wxBoxSizer(wxVERTICAL);
    // The controls are created as children of the page, so wxWidgets deletes them with it.
    m_grid = new platform::FlexGrid(this, P::kGrid);
    m_grid->SetMinSize(platform::DialogSizeToPixels(*this, 250, 90));
    page->Add(m_grid, 1, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, P::kEdit, U(P::kEditCaption)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, P::kAdd, U(P::kAddCaption)), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, P::kDelete, U(P::kDeleteCaption)), 0);
    page->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(page);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.OnEdit(); }, P::kEdit);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.OnAdd(); }, P::kAdd);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.OnDelete(); }, P::kDelete);
    // The grid asks whether to cancel and the presenter whether editing is allowed, hence the
    // negation.
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_presenter.CanEdit(row, col); });
    m_grid->OnAfterEdit([this](int row, int col) {
        const int state = m_grid->CellChecked(row, col);
        // Just a definite checked or unchecked state is passed on; a cell with any other state is
        // ignored.
        if (state == platform::FlexGrid::kFlexChecked || state == platform::FlexGrid::kFlexUnchecked) {
            m_presenter.AfterEdit(row, col, state == platform::FlexGrid::kFlexChecked);
        }
    });
    m_grid->OnCurrentCellChanged([this](int row, int) {
        // The presenter's row must be set first, because the states of the Edit and Delete buttons
        // are then read from the presenter.
        m_presenter.SetCurrentRow(row);
        ShowButtons();
    });
    m_grid->OnDoubleClick([this](int row, int) {
        // Makes the clicked row current before the presenter acts, so that it works on that row.
        m_presenter.SetCurrentRow(row);
        m_presenter.OnDoubleClick();
    });
    m_presenter.SetOnRowsChanged([this] { FillGridRows(-1, 0); });
}

void CPPageCalcShoeSeat::AfterOpen() {
    using P = CalcSeatPagePresenter;
    FindWindow(P::kEdit)->SetLabel(U(m_presenter.EditCaption()));
    FindWindow(P::kAdd)->Show(m_presenter.AddShown());
    FindWindow(P::kDelete)->Show(m_presenter.DeleteShown());
    FindWindow(P::kAdd)->Enable(m_presenter.AddAllowed());
    m_grid->SetEditable(true);
    FillGridRows(-1, 0);
    // The sizer is run again after buttons were shown or hidden, so that a hidden one leaves no
    // gap.
    Layout();
}

void CPPageCalcShoeSeat::FillGridRows(int, int) {
    // Every row is rewritten: the rows of a line are few, and a seat moved by its edit changes the
    // rows between its old and new place alike.
    const int current = m_presenter.CurrentRow();
    m_grid->SetRedraw(false);
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.BuildLayout());
    // Row 0 is the heading and gets no check boxes. The checks are set after the layout, which
    // rewrites the cells under them.
    for (int row = 1; row < m_grid->Rows(); ++row) {
        for (const int col : {CalcSeatPagePresenter::kColCalc, CalcSeatPagePresenter::kColPrint}) {
            m_grid->SetCellChecked(row, col, m_presenter.CheckStateOf(row, col));
        }
    }
    m_presenter.SetCurrentRow(current);
    m_grid->SetRedraw(true);
    // The number of seats may have changed, so the button states are read again once the current
    // row is restored.
    ShowButtons();
}

void CPPageCalcShoeSeat::ShowButtons() {
    using P = CalcSeatPagePresenter;
    FindWindow(P::kEdit)->Enable(m_presenter.EditEnabled());
    FindWindow(P::kDelete)->Enable(m_presenter.DeleteEnabled());
}

CPSheetCalcShoeSeat::CPSheetCalcShoeSeat(wxWindow* parent) : sheets::EmbeddedSheet(parent) {
    for (int line = 0; line < 2; ++line) {
        // The line number serves as page index, presenter index and array position alike, so the
        // three must stay in step.
        m_pages[static_cast<std::size_t>(line)] = new CPPageCalcShoeSeat(*this, line, Presenter(line));
        AddPage(m_pages[static_cast<std::size_t>(line)], U(GetShoeLineName(line)));
    }
}

void CPSheetCalcShoeSeat::SetUpPage(int line, std::int32_t editMode, const CTarvoStructPier& pier,
                                    CPierShoeSeatInfo& seats) {
    CalcSeatPagePresenter& page = Presenter(line);
    page.CopyIn(line, editMode != 0, &pier, &seats, g_UnitSystem);
    // The dialogs open over the parent of this sheet. The lambdas below keep the plain pointer, so
    // that window must outlive their use.
    wxWindow* host = GetParent();
    page.SetSeatSheetRunner([host](SeatDataSheetPresenter& sheet) { return RunSetShoeSeatInfoSheet(host, sheet); });
    page.SetResultRunner([host](const CPierShoeSeatInfo& data, const CShoeSeatInfo& seat) {
        CShoeSeatResultDlg dialog(host);
        // The result dialog is filled before it is shown and reads the unit system at that moment,
        // while the page keeps the one passed in CopyIn.
        dialog.Presenter().CopyIn(data, seat, g_UnitSystem);
        dialog.ShowModal();
    });
    page.SetOnSeatsChanged([host] {
        // The host is redrawn when seats change; a sheet without a parent skips this.
        if (host != nullptr) host->Refresh();
    });
}

// FillGridRows ignores its arguments and refills the whole grid, so the values passed here have no
// effect.
void CPSheetCalcShoeSeat::RefreshRows(int line) { Page(line).FillGridRows(-1, 0); }

bool CPSheetCalcShoeSeat::AnyChanged() const {
    // A change on either line is enough to count the sheet as changed.
    return m_presenters[0].Changed() || m_presenters[1].Changed();
}

}  // namespace pier
