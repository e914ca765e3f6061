#include "common/rc/positions/position_result_lines.h"

#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_result_base.h"

#include <algorithm>

CRcPosition* FindListedPosition(const CCheckPositionRoot* root, std::ptrdiff_t& index, int enabledOnly) {
    if (root == nullptr) return nullptr;
    if (enabledOnly == 0) return root->GetPosition(index);
    std::ptrdiff_t seen = 0;
    for (std::ptrdiff_t i = 0; CRcPosition* position = root->GetPosition(i); ++i) {
        if (position->IsEnabled() == 0) continue;
        if (seen++ == index) {
            index = i;
            return position;
        }
    }
    return nullptr;
}

int LocateResultLines(const CRcPosition& position, std::ptrdiff_t firstRow, std::ptrdiff_t lastRow,
                      ResultLineSpan& span) {
    int lines = 0;
    std::ptrdiff_t before = 0;  // lines of the results before the current one
    bool firstFound = false;
    const auto count = static_cast<std::ptrdiff_t>(position.GetResultCount());
    for (std::ptrdiff_t r = 0; r < count; ++r) {
        const CRcResultBase* result = position.GetResult(r, 0);
        if (result == nullptr) return 0;
        const auto entries = static_cast<std::ptrdiff_t>(result->GetAnyloadCount());
        const std::ptrdiff_t end = before + entries;
        if (!firstFound && firstRow < end) {
            span.firstResult = r;
            span.firstRowInResult = firstRow - before;
            firstFound = true;
        }
        if (firstFound && entries > 0) {
            const std::ptrdiff_t from = std::max(firstRow, before);
            if (lastRow < end) {
                span.lastResult = r;
                span.lastRowInResult = lastRow - before;
                lines += static_cast<int>(lastRow - from + 1);
                if (entries >= 2 && span.lastRowInResult == entries - 1) ++lines;
                return lines;
            }
            lines += static_cast<int>(end - from);
            if (entries > 1) ++lines;
            span.lastResult = r;
            span.lastRowInResult = entries - 1;
        }
        before = end;
    }
    return lines;
}
