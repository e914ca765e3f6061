#pragma once
// The sheet and page bases of the first input sheets, by the names they were written with: the
// sheet framework's modal sheet and its page (common/ui/sheets/view/property_sheet.h).

#include "common/ui/sheets/view/property_sheet.h"

namespace fields {

using FieldSheet = sheets::PropertySheet;
using FieldPage = sheets::PropertyPage;

}  // namespace fields
