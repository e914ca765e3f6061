#pragma once
// The result tables of the stability check of a direct foundation that the stability chapter places:
// the list of the checks (one row per stability result: forces, overturning, sliding, ground
// reaction and, with "極限支持力度の照査", the bearing capacity), the list of the shear check of the
// step faces (one row per result), and the step-face table of one result. The chapter decides where
// they go and how the results are cut into runs. Conventions: table_writer.h; drawn, y moves down by
// the height. Both programs print them over their StabilitySource: results are only looked up, never
// made, and a pile foundation's results count as none.

#include "common/report/stability/stability_source.h"
#include "common/report/writer/table_writer.h"

#include <memory>
#include <string>

class CPrintTable;
class CTarvoSafetyFoundResult;

namespace report {

class StabilityListTables : public TableWriter {
public:
    StabilityListTables(ReportContext& context, const StabilitySource& source) : TableWriter(context), source_(source) {}

    // Results firstCase..lastCase of the direction: 3 lines per result and 3 lines of head; 12
    // columns with the bearing-capacity check, else 10. -1 when a result or its load case is missing.
    int PrintStabilityResultListTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                      int firstCase, int lastCase);
    // τ1 + τ2 against τa of every step face, one row per result; the step count is that of firstCase's
    // result. -1 when a result or its load case is missing.
    int PrintStepFaceShearListTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                    int firstCase, int lastCase);
    // The step faces of one result: 14 rows (rows of 1.2 T), 5 in the short form (print state 1).
    // -1 when the result is missing.
    int PrintStepFaceShearTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                int caseIndex);

    // The first column's three lines of a result: "(n)" with the inertia mark and the buoyancy, then
    // the case name split in two lines of `width`.
    std::string CaseLabel(graphics::DrawingSurface& surface, int direction, const CTarvoSafetyFoundResult& result,
                          int caseIndex, int width) const;
    // Whether the slope methods of the ultimate bearing capacity apply in the direction.
    bool HasGoverningReaction(int direction) const;

    const StabilitySource& Source() const { return source_; }

private:
    const CTarvoSafetyFoundResult* Result(int direction, int caseIndex) const;
    std::unique_ptr<CPrintTable> NewListTable(int direction, int firstCase, int lastCase, int columns) const;
    // A force, or an allowable value, in the unit system's format; values at or beyond the overflow
    // bounds without decimals.
    static std::string Force(double value);
    static std::string Allowable(double value);

    const StabilitySource& source_;
};

}  // namespace report
