/*
 * Makes the six grids hidden and, once the page opens, shows the one that belongs to the layout
 * chosen from the page's inputs and the code edition. AfterOpen has to settle shownGrid_ first,
 * because showing, filling and fitting all go through ShownGrid.
 */
#include "common/ui/results/view/asmin_result_page.h"

#include "common/model/globals.h"
#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"

#include <wx/sizer.h>

namespace {

// The height of each grid (dialog units): the height of the layouts it shows.
int GridHeight(int id) {
    using results::AsminLayout;
    // Several layouts can share a grid; the first one listed with this id gives the height.
    for (AsminLayout layout : {AsminLayout::B0, AsminLayout::B1, AsminLayout::B2, AsminLayout::B3,
                               AsminLayout::C0, AsminLayout::C2, AsminLayout::C3}) {
        const results::AsminLayoutInfo info = results::GetAsminLayoutInfo(layout);
        if (info.gridId == id) return info.gridHeight;
    }
    // For an id that none of the listed layouts uses.
    return 100;
}

}  // namespace

CPPageDispAsminResult::CPPageDispAsminResult(sheets::Sheet& sheet, int index) : sheets::PropertyPage(sheet, index) {
    auto* page = new wxBoxSizer(wxVERTICAL);
    const int margin = ConvertDialogToPixels(wxSize(7, 0)).x;
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        const int id = results::kAsminGridIds[i];
        grids_[i] = results::NewResultGrid(this, id);
        grids_[i]->Hide();
        page->Add(grids_[i], 0, wxEXPAND | wxALL, margin);
    }
    SetSizer(page);
}

platform::FlexGrid& CPPageDispAsminResult::ShownGrid() const { return *grids_[static_cast<std::size_t>(shownGrid_)]; }

void CPPageDispAsminResult::AfterOpen() {
    const int id = results::GetAsminLayoutInfo(results::ChooseAsminLayout(*this, g_CodeEdition)).gridId;
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        grids_[i]->Hide();
        // If no id matches, the index keeps its former value, 0 at first.
        if (results::kAsminGridIds[i] == id) shownGrid_ = static_cast<int>(i);
    }
    shown_ = results::BuildAsminResultTable(*this, g_UnitSystem, g_CodeEdition);
    ShownGrid().Show();
    results::ShowResultTable(shown_, ShownGrid());
    results::FitGridToContents(ShownGrid(), ConvertDialogToPixels(wxSize(0, GridHeight(ShownGrid().GetId()))));
    // Hidden grids take no room in the sizer, so a new layout moves the shown one to the top.
    Layout();
}
