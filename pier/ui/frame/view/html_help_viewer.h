#pragma once
// The pier's help book in the toolkit's help window (common/ui/frame/view/html_help_viewer.h).

#include "common/ui/frame/view/html_help_viewer.h"
#include "pier/ui/frame/help_router.h"

namespace pier::ui {

using mainframe::WxHtmlHelpViewer;

}  // namespace pier::ui
