#pragma once
// A tree that scrolls by half its height when the selection steps past its top or bottom edge.
//
// A tree scrolled by any amount is painted anew whole (GTK 3 has no copy of a scrolled window's
// pixels), and the tree scrolled a row at each step down past its bottom edge: a walk down the input
// tree with the keyboard repainted every row at each step. Scrolled so that the new selection sits in
// the middle, the tree repaints whole once in half a page of steps; a selection in view is not moved.

class wxTreeCtrl;

namespace platform {

void ScrollTreeByHalfPages(wxTreeCtrl& tree);

}  // namespace platform
