#pragma once
// The pier's level-2 result tables with one column per level-2 case: the footing's shear capacity
// and yield check tables with their sections and fits, shared with the abutment
// (common/report/rc/level2_case_tables.h, read through the pier's RC source), and the cap beam's
// ultimate bending moment table. Caption columns first (name, symbol, unit), then the cases; rows
// 1.2 T. Writers follow the table writers' convention ((surface or null, ...) → height, negative
// when a stored result or a level-2 case is missing while drawing); the tables are drawn at the
// position without moving y.

#include "common/report/rc/level2_case_tables.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

namespace pier {

class CPierBeamMomentRoot;

class Level2CaseTables : public PierRcWriter<report::Level2CaseTables> {
public:
    using PierRcWriter::PierRcWriter;

    // The cap beam's level-2 bending check at a moment position, items first..last: 9 rows.
    int PrintUltimateMomentTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CPierBeamMomentRoot& root, int first, int last) const;
};

}  // namespace pier
