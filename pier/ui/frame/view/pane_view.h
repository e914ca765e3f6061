#pragma once
// The pier's panes are views of the pier document (common/ui/frame/view/pane_view.h).

#include "common/ui/frame/view/pane_view.h"

namespace pier::ui {

using mainframe::PaneView;

}  // namespace pier::ui
