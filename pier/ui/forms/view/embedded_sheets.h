#pragma once
// The sheets a form embeds over a placeholder (common/ui/forms/view/embedded_sheets.h).

#include "common/ui/forms/view/embedded_sheets.h"

namespace pier::ui {

using forms::EmbeddedSheetMaker;
using forms::EmbeddedSheetMakers;
using forms::EmbeddedSheetView;
using forms::EmbedSheet;
using forms::ScopedEmbeddedSheet;

}  // namespace pier::ui
