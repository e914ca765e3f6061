/*
 * Forwards the pier's stability list and step-face shear tables to the shared implementation,
 * which reads its data through the source held here. The print calls and CaseLabel go through
 * Shared(), which hands over the current observer before returning the tables.
 */
#pragma once
// The pier's stability result tables: the shared ones (common/report/stability/stability_list_tables.h)
// over the pier's source, as one of the pier's table writers.

#include "common/report/stability/stability_list_tables.h"
#include "pier/report/chapters/stability/stability_write_up.h"
#include "pier/report/tables/common/table_writer.h"

namespace pier {

class StabilityListTables : public TableWriter {
public:
    explicit StabilityListTables(PierReportContext& context);

    int PrintStabilityResultListTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                      int firstCase, int lastCase) {
        return Shared().PrintStabilityResultListTable(surface, position, direction, firstCase, lastCase);
    }
    int PrintStepFaceShearListTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                    int firstCase, int lastCase) {
        return Shared().PrintStepFaceShearListTable(surface, position, direction, firstCase, lastCase);
    }
    int PrintStepFaceShearTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                int caseIndex) {
        return Shared().PrintStepFaceShearTable(surface, position, direction, caseIndex);
    }
    std::string CaseLabel(graphics::DrawingSurface& surface, int direction, const CTarvoSafetyFoundResult& result,
                          int caseIndex, int width) const {
        return Shared().CaseLabel(surface, direction, result, caseIndex, width);
    }
    // A plain query that goes straight to the shared tables, without passing on the observer
    // first.
    bool HasGoverningReaction(int direction) const { return tables_.HasGoverningReaction(direction); }

    // The shared tables, telling this writer's observer (which the pier's writers set one by one).
    report::StabilityListTables& Shared() {
        // Set at each access rather than once in the constructor, because the observer may be
        // assigned or replaced after construction.
        tables_.SetObserver(Observer());
        return tables_;
    }
    const report::StabilityListTables& Shared() const {
        tables_.SetObserver(Observer());
        return tables_;
    }

private:
    // Must stay declared before tables_: members are initialised in declaration order, and the
    // constructor builds tables_ from this one.
    PierStabilitySource source_;
    // Mutable because the const Shared() also sets the observer, so even a const call such as
    // CaseLabel changes this member.
    mutable report::StabilityListTables tables_;
};

}  // namespace pier
