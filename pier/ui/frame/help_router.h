#pragma once
// The pier's help routine is the one both programs share (common/ui/frame/help_router.h).

#include "common/ui/frame/help_router.h"

namespace pier::ui {

using mainframe::HelpViewer;
using mainframe::kHelpCommandBase;
using mainframe::kHelpContext;
using mainframe::kHelpControlBase;
using mainframe::kHelpFinder;
using mainframe::kHelpIndex;
using mainframe::kHelpOnHelp;
using mainframe::kHelpResourceBase;
using mainframe::MissingHelpFileMessage;
using mainframe::ParseContextMap;
using mainframe::RunHelpCommand;
using mainframe::UnknownContextMessage;

}  // namespace pier::ui
