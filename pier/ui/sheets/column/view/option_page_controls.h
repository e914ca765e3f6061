#pragma once
// The column's option pages take the option pages' small controls of common/ui/sheets/view.

#include "common/ui/sheets/view/option_page_controls.h"

namespace pier {
namespace option_controls = sheets::option_controls;
}  // namespace pier
