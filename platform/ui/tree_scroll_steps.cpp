#include "platform/ui/tree_scroll_steps.h"

#include <algorithm>

#include <wx/treectrl.h>

namespace platform {

void ScrollTreeByHalfPages(wxTreeCtrl& tree) {
    // Before the selection changes, the tree is scrolled where the item to be selected stands in the
    // middle of it; the tree's own scroll that follows the selection then finds it in view.
    tree.Bind(wxEVT_TREE_SEL_CHANGING, [&tree](wxTreeEvent& event) {
        event.Skip();
        wxRect row;
        if (!event.GetItem().IsOk() || !tree.GetBoundingRect(event.GetItem(), row)) return;
        const int height = tree.GetClientSize().y;
        if (row.height <= 0 || height < 3 * row.height) return;
        if (row.GetTop() >= 0 && row.GetBottom() < height) return;
        int stepX = 0, stepY = 0;
        tree.GetScrollPixelsPerUnit(&stepX, &stepY);
        if (stepY <= 0) return;
        int startX = 0, startY = 0;
        tree.GetViewStart(&startX, &startY);
        const int middle = startY * stepY + row.GetTop() + row.height / 2 - height / 2;
        tree.Scroll(-1, std::max(0, middle / stepY));
    });
}

}  // namespace platform
