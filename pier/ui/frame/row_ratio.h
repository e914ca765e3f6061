#pragma once
// The division of the right-hand column, as both programs keep it (common/ui/frame/row_ratio.h).

#include "common/ui/frame/row_ratio.h"

namespace pier::ui {

using mainframe::KeepRowRatio;
using mainframe::kCollapsedRowRatio;
using mainframe::kNoRowRatio;
using mainframe::StoreRowRatio;

}  // namespace pier::ui
