#include "common/ui/forms/view/grid_pages.h"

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

wxPanel* GridPages::AddPage(const std::string& tab, int gridId, int widthDu, int heightDu) {
    wxPanel* page = sheet->NewPage(tab);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    platform::FlexGrid* grid = MakeSummaryGrid(page, gridId, widthDu, heightDu);
    sizer->Add(grid, 1, wxALL | wxEXPAND, 4);
    page->SetSizer(sizer);
    pages.push_back(page);
    grids.push_back(grid);
    return page;
}

void GridPages::PlaceIn(wxWindow& form, int placeholderId) { sheet->PlaceIn(form, placeholderId); }

wxNotebook* GridPages::Book() const { return sheet != nullptr ? sheet->GetBookCtrl() : nullptr; }

void GridPages::Apply(std::size_t index, const FormDisplay& display) {
    if (index >= pages.size()) return;
    ApplyDisplayTo(display, *pages[index]);
    platform::FlexGrid& grid = *grids[index];
    ApplyGridCells(display.Grid(), grid);
    const GridCells& cells = display.Grid();
    if (cells.Row() >= cells.FixedRows() && cells.Row() < cells.Rows() && cells.Col() >= cells.FixedCols() &&
        cells.Col() < cells.Cols())
        grid.SetGridCursor(cells.Row(), cells.Col());
    DisplaySheet::LayOutPage(*pages[index]);
}

void GridPages::ApplyEach(const std::function<const FormDisplay&(int index)>& pageOf) {
    for (std::size_t i = 0; i < pages.size(); ++i) Apply(i, pageOf(static_cast<int>(i)));
}

}  // namespace forms
