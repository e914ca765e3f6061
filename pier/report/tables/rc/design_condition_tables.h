#pragma once
// The pier's "設計条件" tables: the member's conditions as the abutment prints them (the shared
// table, common/report/rc/design_condition_tables.h, with the pier's name of the expressway manual)
// and the data of the column's level-2 section analysis in the same six-column pattern.
//
// Writers: (surface or null, position, …) → height; the level-2 data are read in both passes; drawing
// moves y by the table height.

#include "common/report/rc/design_condition_tables.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

class CRcSegmentBase;

namespace pier {

class CColumnEqBasicInfo;

class DesignConditionTables : public PierRcWriter<report::DesignConditionTables> {
public:
    using PierRcWriter::PierRcWriter;

    // The level-2 section data: 9 rows when full (the level-2 check switched on), else 7 from
    // edition H8, else 6; the note on the ductility limit and seismic isolation one line below the
    // table (y moves by the table only; the height counts the note's line).
    int PrintColumnLevel2SectionData(graphics::DrawingSurface* surface, graphics::Point& position,
                                     const CRcSegmentBase& segment, const CColumnEqBasicInfo& basic, bool full);
};

}  // namespace pier
