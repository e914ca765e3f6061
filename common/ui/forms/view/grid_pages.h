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
    // Pages alike, one to a tab, each a grid as AddPage makes it with what `finish` adds to its page.
    // The first page is made at once, so that the sheet takes the size it needs; each other page
    // when its tab first comes to the front, after which `shown` runs (the form displays itself
    // again, on the new page too). A page's grid and controls cost their making and first drawing,
    // and most showings of a form show only its first page. Until it is made, a page is an empty
    // panel and its grid null.
    using PageFinish = std::function<void(int index, wxPanel& page, platform::FlexGrid& grid)>;
    void AddPagesAlike(const std::vector<std::string>& tabs, int gridId, int widthDu, int heightDu, PageFinish finish,
                       std::function<void()> shown);
    // Every page of AddPagesAlike not made yet made now (for a form that reaches every page's grid).
    void MakeEveryPage();
    // Attached to the form and placed over its placeholder.
    void PlaceIn(wxWindow& form, int placeholderId);
    wxNotebook* Book() const;
    // The page's texts, enable states and grid; the grid's cursor on the display's current cell
    // when it lies among the data cells.
    void Apply(std::size_t index, const FormDisplay& display);
    // Every page made with what pageOf gives for its index.
    void ApplyEach(const std::function<const FormDisplay&(int index)>& pageOf);

private:
    // The page of `index` made into the panel that held its place.
    void MakePage(std::size_t index);

    struct Later {
        int gridId = 0, widthDu = 0, heightDu = 0;
        PageFinish finish;
        std::function<void()> shown;
    };
    Later m_later;
};

}  // namespace forms
