#pragma once
// The main window's splitter, as both programs have it (common/ui/frame/view/lock_splitter.h).

#include "common/ui/frame/view/lock_splitter.h"

namespace pier::ui {

using mainframe::CLockSplitterWnd;
using mainframe::EVT_SPLITTER_RELEASED;

}  // namespace pier::ui
