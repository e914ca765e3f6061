/*
 * Converts the two row heights to a ratio and back: heights 200 and 600 store 3.0, and a total of
 * 1000 then gives 250.
 */
#include "common/ui/frame/row_ratio.h"
#include "platform/core/checked_integer.h"

namespace mainframe {

double StoreRowRatio(int upperHeight, int lowerHeight) {
    if (upperHeight <= 0) return kCollapsedRowRatio;
    return static_cast<double>(lowerHeight) / static_cast<double>(upperHeight);
}

int KeepRowRatio(int total, double ratio) {
    if (total <= 0 || ratio < 0.0) return 0;
    return platform::TruncateToInteger<int>(static_cast<double>(total) / (ratio + 1.0));
}

}  // namespace mainframe
