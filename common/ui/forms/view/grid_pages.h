#pragma once
// The pages of a display-only sheet whose pages each hold a grid (and a few controls above or
// beside it): the form's logic writes one FormDisplay per page, the view shows each on its panel and
// grid.

#include <functional>
#include <string>
#include <vector>
#include "common/ui/forms/form_display.h"

class wxNotebook;
class wxPanel;
class wxSizer;
class wxWindow;

namespace platform {
class FlexGrid;
}

namespace forms {

class DisplaySheet;

struct GridPages {
    DisplaySheet* sheet = nullptr;
    std::vector<wxPanel*> pages;
    std::vector<platform::FlexGrid*> grids;

    // The sheet on the form (not yet placed).
    void Begin(wxWindow& form);
    // A page holding the grid of gridId (widthDu × heightDu dialog units) in its vertical sizer, into
    // which the caller may insert the page's other controls; returns the page's panel.
    wxPanel* AddPage(const std::string& tab, int gridId, int widthDu, int heightDu);
    // Attached to the form and placed over its placeholder.
    void PlaceIn(wxWindow& form, int placeholderId);
    wxNotebook* Book() const;
    // The page's texts, enable states and grid; the grid's cursor on the display's current cell
    // when it lies among the data cells.
    void Apply(std::size_t index, const FormDisplay& display);
    // Every page with what pageOf gives for its index.
    void ApplyEach(const std::function<const FormDisplay&(int index)>& pageOf);
};

}  // namespace forms
