// The option forms of the cap beam and the column in the form pane of a maximised window on a
// laptop's 1366 x 768 screen: every control lies within the pane, none beyond its right edge where
// the pane would have to be scrolled sideways to reach it.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/ui/forms/view/form_view.h"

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
    }
}

}  // namespace
}  // namespace formtest
