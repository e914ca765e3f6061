// The option forms of the cap beam and the column in the form pane of a maximised window on a
// laptop's 1366 x 768 screen: every control lies within the pane, none beyond its right edge where
// the pane would have to be scrolled sideways to reach it. The view is the one scrolled window of the
// form: a second scrolled area inside it cost each first click on the form about a tenth of its work.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/ui/forms/view/form_view.h"
#include "platform/ui/theme/classic_scroll_bars.h"

#include <wx/button.h>

namespace formtest {
namespace {

class WideForms : public FormWindow {};

// The right edge of the rightmost control shown in `window`, in `view`'s client coordinates.
int RightmostEdge(const wxWindow& window, const wxWindow& view) {
    int right = 0;
    for (const wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown()) continue;
        const wxPoint at = view.ScreenToClient(child->GetScreenPosition());
        right = std::max({right, at.x + child->GetSize().x, RightmostEdge(*child, view)});
    }
    return right;
}

TEST_F(WideForms, TheOptionFormsFitTheFormPaneOfAMaximisedLaptopWindow) {
    frame_->SetSize(wxSize(1366, 768 - 68));
    guitest::PumpEvents();
    for (int formId : {658, 667, 799}) {
        SCOPED_TRACE(formId);
        pier::ui::FormView& view = Show(formId);
        guitest::PumpEvents();
        EXPECT_LE(RightmostEdge(view, view), view.GetClientSize().x)
            << "form " << formId << " reaches past its pane of " << view.GetClientSize().x << " px";
        Picture("wide_" + std::to_string(formId));

        // The settings button, as every control of the form, lies on the view itself, whose bars lie
        // over the content (a pane's classic bars would take the width the template needs).
        const wxButton* button = nullptr;
        for (wxWindow* child : view.GetChildren())
            if (auto* found = dynamic_cast<wxButton*>(child)) button = found;
        EXPECT_NE(button, nullptr) << "form " << formId << " lays its controls out in a scrolled area of its own";
        EXPECT_FALSE(platform::HasClassicScrollBars(view)) << "form " << formId;
    }
}

}  // namespace
}  // namespace formtest
