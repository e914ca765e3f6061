/*
 * Builds the derived page's table when the sheet opens, not in the constructor, so inputs written
 * in between still count, then shows it and lays the page out again for the grid's new minimum
 * size.
 */
#include "common/ui/results/view/result_table_page.h"

#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"

#include <wx/sizer.h>

namespace results {

ResultTablePage::ResultTablePage(sheets::Sheet& sheet, int index, int gridId) : sheets::PropertyPage(sheet, index) {
    grid_ = NewResultGrid(this, gridId);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(grid_, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(7, 0)).x);
    SetSizer(page);
}

void ResultTablePage::AfterOpen() {
    shown_ = BuildTable();
    ShowResultTable(shown_, *grid_);
    FitGridToContents(*grid_, ConvertDialogToPixels(wxSize(0, 100)));
    Layout();
}

}  // namespace results
