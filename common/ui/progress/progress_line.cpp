/*
 * Builds the progress line from the posted counts, where kind selects the direction's name in mode
 * 0 but is the sub-step number in mode 2.
 */
#include "common/ui/progress/progress_line.h"

#include "common/model/text/name_tables.h"

namespace {
// " [5ｹｰｽ/全10ｹｰｽ中]" for case index 4 of 10.
std::string CaseCounts(const platform::CalcProgressCounts& counts) {
    return " [" + std::to_string(counts.caseIndex + 1) + "ｹｰｽ/全" + std::to_string(counts.caseCount) + "ｹｰｽ中]";
}
}  // namespace

std::string CalcProgressLine(int mode, const std::string& text, const platform::CalcProgressCounts& counts) {
    switch (mode) {
    case 0: return GetDirectionName(counts.kind, 1) + CaseCounts(counts);
    case 1: return text;
    case 2:
        if (counts.caseCount < 0) return text;
        // Text "A", case index 0 of 3, kind 2 and 6 sub-steps give "A [1ｹｰｽ/全3ｹｰｽ中](Z=2/6)".
        return text + CaseCounts(counts) + "(Z=" + std::to_string(counts.kind) + "/" +
               std::to_string(counts.subStepTotal) + ")";
    default: return std::string();
    }
}
