#pragma once
// The RC check write-up of the abutment's parapet, wall and footing chapters: the shared writers of
// common/report/rc over the abutment model (abutment_rc_writer.h), with the calls the chapters make.
//
//   RcDesignConditions  the "設計条件" block of a member (PrintMemberDesignConditions: x = 13 mm,
//                       σbt and n overrides -1.0, level-2 form only in the level-2 footing chapter)
//   RcBendingTables     the footing's bending table of a check position (four header rows, its
//                       cases from the section's direction), the parapet's with one header row of
//                       load states; GetBendingTableColumnsPerLine (indent mm(3) footing, mm(1)
//                       parapet and wall)
//   RcShearWriteUp      the shear write-up blocks (x = 8 mm): stress formula, effective height,
//                       corrections of τa1, the footing's shear-span blocks, the diagonal bars and
//                       the shear capacity
//   RcShearTables       the footing's shear table of a check position and the parapet's of a face;
//                       GetInertiaCaseTableColumnsPerLine (39 blanks of captions) and
//                       GetCaseTableColumnsPerLine (31, the wall's)
//
// Every columns-per-line query answers at least 1, so that a chapter printing its cases line by line
// always advances however narrow the page.

#include "abutment/report/tables/rc/abutment_rc_writer.h"
#include "common/report/rc/bending_check_tables.h"
#include "common/report/rc/design_condition_tables.h"
#include "common/report/rc/shear_case_tables.h"
#include "common/report/rc/shear_write_up.h"

namespace abutment {

class RcDesignConditions : public AbutmentRcWriter<report::DesignConditionTables> {
public:
    using AbutmentRcWriter::AbutmentRcWriter;
};

class RcBendingTables : public AbutmentRcWriter<report::BendingCheckTables> {
public:
    using AbutmentRcWriter::AbutmentRcWriter;

    // The cases' list of a footing section: along the bridge axis for A-A and B-B (0, 1), across it
    // for C-C and D-D (2, 3).
    static int FootingSectionDirection(int section) { return section < 2 ? 0 : 1; }
    // The footing's level-1 table of a check position of section 0..3.
    int PrintFootingBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CRcMember& member, const CRcResultRootBase& checkPosition, int section,
                                 int firstCase, int lastCase) {
        return PrintBendingResultTable(surface, position, member, checkPosition, FootingSectionDirection(section),
                                       firstCase, lastCase);
    }
    // The parapet face's table: "計算ｹｰｽ名" with the load state of each case.
    int PrintParapetBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CRcMember& member, const CRcResultRootBase& checkPosition, int firstCase,
                                 int lastCase) {
        return PrintStateBendingTable(surface, position, member, checkPosition, firstCase, lastCase);
    }
};

class RcShearWriteUp : public AbutmentRcWriter<report::ShearWriteUp> {
public:
    using AbutmentRcWriter::AbutmentRcWriter;
};

class RcShearTables : public AbutmentRcWriter<report::ShearCaseTables> {
public:
    using AbutmentRcWriter::AbutmentRcWriter;
};

}  // namespace abutment
