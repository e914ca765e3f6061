/*
 * Shows the level-1 shear check cases in a grid with three buttons, and opens the windows behind
 * them. The sheet owns one presenter per tab and one set of windows; each page keeps a reference
 * to its presenter and a plain pointer to the windows. A grid or button event goes to the
 * presenter, which calls back through the windows interface, and after stored ties the page is
 * redrawn from the presenter. A page without windows ignores its buttons, so they must be set
 * before use.
 */
#include "pier/ui/sheets/column/view/column_shear_case_sheet.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/results/view/column_shear_table_dlg.h"
#include "pier/ui/dialogs/column/view/column_section_figure_dlg.h"
#include "pier/ui/dialogs/column/view/shear_bar_dlg.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace pier {

using ShearCasePage = ColumnShearCasePage;

// ---- the windows it opens ----

bool ShearCaseDialogs::EditTies(bool withTies, const std::function<void(ShearBarListPresenter&)>& fill,
                                const std::function<void(const ShearBarListPresenter&)>& take) {
    // The dialog has its own presenter: fill loads it before the dialog runs, and take hands it
    // back only after OK, so a cancelled edit never reaches the caller's data.
    CShearBarDlg dialog(parent_, withTies, g_UnitSystem);
    fill(dialog.Presenter());
    if (dialog.ShowModal() != wxID_OK) return false;
    take(dialog.Presenter());
    return true;
}

void ShearCaseDialogs::ShowShearCapacity(const CPierColumnInfo& column, int direction) {
    // Declared before the dialog built over it, so that it is destroyed after the dialog.
    ColumnSectionFigurePresenter figure(ColumnSectionFigurePresenter::Kind::ShearCapacity, column, direction);
    CColumnShearCapacityDlg dialog(parent_, figure);
    dialog.ShowModal();
}

void ShearCaseDialogs::ShowShearTable(const results::ColumnShearTableInputs& table, const std::string& caption) {
    CColumnShearTableDlg dialog(parent_, table, caption);
    dialog.ShowModal();
}

// wxWidgets counts nested busy cursors, so each call with true needs a matching call with false.
void ShearCaseDialogs::SetBusy(bool busy) {
    if (busy)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
}

// ---- the page ----

CPPageColumnShearCase::CPPageColumnShearCase(sheets::Sheet& sheet, int index, ColumnShearCasePage& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    // Four horizontal dialog units are one average character width, so the gaps grow with the
    // font.
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, ShearCasePage::kIdGrid);
    m_grid->SetMinSize(ConvertDialogToPixels(wxSize(200, 100)));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 2 * gap);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ShearCasePage::kIdTies, U(ShearCasePage::kTiesText)), 0, wxRIGHT, gap);
    buttons->Add(new wxButton(this, ShearCasePage::kIdCapacity, U(ShearCasePage::kCapacityText)), 0, wxRIGHT, gap);
    buttons->Add(new wxButton(this, ShearCasePage::kIdResults, U(ShearCasePage::kResultsText)), 0);
    column->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);
    SetSizer(column);

    m_grid->OnCurrentCellChanged([this](int row, int) {
        // Filling the grid can move its current cell; without this test such a move would
        // overwrite the presenter's row.
        if (m_filling) return;
        m_presenter.SetCurrentRow(row);
        ShowButtons();
    });
    m_grid->OnDoubleClick([this](int row, int) {
        m_presenter.SetCurrentRow(row);
        if (m_windows != nullptr) m_presenter.DoubleClick(*m_windows);
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // A false return, such as from a cancelled edit, leaves both the grid and the embedder's
        // changed state alone.
        if (m_windows == nullptr || !m_presenter.EditTies(*m_windows)) return;
        ShowPresenter();
        if (m_changed) m_changed();
    }, ShearCasePage::kIdTies);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_windows != nullptr) m_presenter.ShowCapacity(*m_windows);
    }, ShearCasePage::kIdCapacity);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_windows != nullptr) m_presenter.ShowTable(*m_windows);
    }, ShearCasePage::kIdResults);
}

void CPPageColumnShearCase::AfterOpen() {
    FindWindow(ShearCasePage::kIdCapacity)->Show(m_presenter.CapacityShown());
    FindWindow(ShearCasePage::kIdResults)->Show(m_presenter.ResultsShown());
    ShowPresenter();
    // Comes last because sizers leave out hidden windows; the remaining buttons then close up.
    Layout();
}

// Redraws from the presenter, which must be up to date by now. The buttons follow after the flag
// is cleared, since their states may depend on the row.
void CPPageColumnShearCase::ShowPresenter() {
    m_filling = true;
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.Grid());
    m_filling = false;
    FindWindow(ShearCasePage::kIdCapacity)->Show(m_presenter.CapacityShown());
    ShowButtons();
}

void CPPageColumnShearCase::ShowButtons() {
    FindWindow(ShearCasePage::kIdTies)->Enable(m_presenter.TiesEnabled());
    FindWindow(ShearCasePage::kIdResults)->Enable(m_presenter.ResultsEnabled());
}

// ---- the sheet ----

CPSheetColumnShearCase::CPSheetColumnShearCase(wxWindow* parent)
    : sheets::EmbeddedSheet(parent), m_windows(std::make_unique<ShearCaseDialogs>(parent)) {
    // Both pages start with the same caption and differ only in index and presenter.
    for (int tab = 0; tab < 2; ++tab) {
        auto* page = new CPPageColumnShearCase(*this, tab, m_presenter.Page(tab));
        page->SetWindows(m_windows.get());
        AddPage(page, U(ShearCasePage::kTabCaption));
    }
}

void CPSheetColumnShearCase::SetWindows(std::unique_ptr<ShearCaseWindows> windows) {
    // The move destroys the previous windows, so both pages must get the new pointer before they
    // handle another event.
    m_windows = std::move(windows);
    for (int tab = 0; tab < 2; ++tab) CasePage(tab).SetWindows(m_windows.get());
}

void CPSheetColumnShearCase::SetOnChanged(std::function<void()> changed) {
    for (int tab = 0; tab < 2; ++tab) CasePage(tab).SetOnChanged(changed);
}

}  // namespace pier
