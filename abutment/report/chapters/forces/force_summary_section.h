#pragma once
// The section "作用力の集計" that closes chapter 2: per stability result of a direction, the force
// of every load kind at the centre of the footing's underside, their totals, ΣM = ΣMx + ΣMy and, in
// the step direction, ΣM' about the footing centre as the stability calculation stored it. Before
// the first result: the heading (the chapter title when the chapter is printed in summary), the
// moment sign note and the position note of each direction with load cases; before result 0 of
// each direction its label. The result table is the one both programs print
// (common/report/forces/force_tables.h).

#include "common/report/forces/force_tables.h"

#include <string>

namespace abutment {

class AbutmentReportContext;
class CTarvoACalc;

// "(n)case name[ (慣性力:mark)] (浮力考慮)" of stability result `result` of the direction (n = result
// + 1): false when the result or its load case cannot be read.
bool ResultCaption(const CTarvoACalc& model, int direction, int result, std::string& caption);

class ForceSummarySection : public report::ForceTables {
public:
    explicit ForceSummarySection(AbutmentReportContext& context);

    static constexpr const char* kTitle = "作用力の集計";

    // Section writer at the footing's underside (chapter 2): result `result` of the direction; 0
    // when the direction has no result, -1 when the result, its load case or an element of its
    // table cannot be read (a damaged model: both passes answer so).
    int PrintForceSummary(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                          int result, int firstOnPage);
    // The result block at the position (moved when drawn).
    int PrintCaseForceSummary(graphics::DrawingSurface* surface, graphics::Point& position, int direction, int result);

private:
    AbutmentReportContext& abutment_;
};

}  // namespace abutment
