/*
 * Builds a sheet of grid pages on a form and fills them from displays. Pages and grids stand in
 * two lists sharing one index, and a null grid marks a page whose content is not made yet. Begin
 * comes first, since adding and placing pages work on the sheet it creates. A page made late runs
 * the caller's callback, through which the form can apply its display again, now that the grid
 * exists.
 */
#include "common/ui/forms/view/grid_pages.h"

#include <utility>

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "common/ui/forms/form_display.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/forms/view/grid_view.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"

namespace forms {

void GridPages::Begin(wxWindow& form) { sheet = new DisplaySheet(&form); }

namespace {

// The grid of a page in its vertical sizer.
platform::FlexGrid* PutGridOn(wxPanel& page, int gridId, int widthDu, int heightDu) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    platform::FlexGrid* grid = MakeSummaryGrid(&page, gridId, widthDu, heightDu);
    // Proportion 1 gives the grid the height that controls inserted beside it leave over.
    sizer->Add(grid, 1, wxALL | wxEXPAND, 4);
    page.SetSizer(sizer);
    return grid;
}

}  // namespace

wxPanel* GridPages::AddPage(const std::string& tab, int gridId, int widthDu, int heightDu) {
    wxPanel* page = sheet->NewPage(tab);
    pages.push_back(page);
    grids.push_back(PutGridOn(*page, gridId, widthDu, heightDu));
    return page;
}

void GridPages::AddPagesAlike(const std::vector<std::string>& tabs, int gridId, int widthDu, int heightDu,
                              PageFinish finish, std::function<void()> shown) {
    // Stored before any page is made, because MakePage reads its sizes and finish step from here,
    // now and at later tab changes.
    m_later = Later{gridId, widthDu, heightDu, std::move(finish), std::move(shown)};
    for (const std::string& tab : tabs) {
        pages.push_back(sheet->NewPage(tab));
        grids.push_back(nullptr);
    }
    if (!pages.empty()) MakePage(0);
    for (std::size_t index = 1; index < pages.size(); ++index) {
        // Both callbacks hold `this`, so the GridPages must stay at its address for as long as the
        // sheet may call them.
        sheet->MakeWhenFirstShown(
            index, [this, index] { return grids[index] != nullptr; },
            [this, index] {
                MakePage(index);
                // Filled, and laid out at the size the sheet gave it (Apply).
                if (m_later.shown) m_later.shown();
            });
    }
}

void GridPages::MakeEveryPage() {
    for (std::size_t index = 0; index < grids.size(); ++index)
        if (grids[index] == nullptr) MakePage(index);
}

void GridPages::MakePage(std::size_t index) {
    wxPanel& page = *pages[index];
    platform::FlexGrid* grid = PutGridOn(page, m_later.gridId, m_later.widthDu, m_later.heightDu);
    // Entered before finish runs, so that code reaching the grid through the list already finds
    // it.
    grids[index] = grid;
    if (m_later.finish) m_later.finish(static_cast<int>(index), page, *grid);
}

void GridPages::PlaceIn(wxWindow& form, int placeholderId) { sheet->PlaceIn(form, placeholderId); }

wxNotebook* GridPages::Book() const { return sheet != nullptr ? sheet->GetBookCtrl() : nullptr; }

void GridPages::Apply(std::size_t index, const FormDisplay& display) {
    if (index >= pages.size() || grids[index] == nullptr) return;
    ApplyDisplayTo(display, *pages[index]);
    platform::FlexGrid& grid = *grids[index];
    ApplyGridCells(display.Grid(), grid);
    const GridCells& cells = display.Grid();
    // With 1 fixed row and 5 rows, rows 1 to 4 take the cursor; 0 and 5 leave it where it is.
    if (cells.Row() >= cells.FixedRows() && cells.Row() < cells.Rows() && cells.Col() >= cells.FixedCols() &&
        cells.Col() < cells.Cols())
        grid.SetGridCursor(cells.Row(), cells.Col());
    DisplaySheet::LayOutPage(*pages[index]);
}

void GridPages::ApplyEach(const std::function<const FormDisplay&(int index)>& pageOf) {
    // pageOf is called for unmade pages too; Apply then drops their display.
    for (std::size_t i = 0; i < pages.size(); ++i) Apply(i, pageOf(static_cast<int>(i)));
}

}  // namespace forms
