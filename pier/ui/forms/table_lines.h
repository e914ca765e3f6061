#pragma once
// The lines of a form's table, shared by both programs (common/ui/forms/table_lines.h), under the
// name the pier's forms use.

#include "common/ui/forms/table_lines.h"

namespace pier::ui {

using forms::TableLine;

}  // namespace pier::ui
