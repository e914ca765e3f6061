#pragma once
// The ruled result tables of the level-1 shear checks that both programs print: one column per
// load case, one row per quantity. The footing's table of one check position (four header rows:
// number, name, inertia direction, buoyancy) and a member's table with one header row of the cases'
// numbers and load states (the abutment's parapet). Drawn at the position without moving y;
// (surface or null, ...) → height, −1 when a position, a result or a load case is missing while
// drawing. Captions in columns 1 to 3 (27, 5 and 7 blanks; column 0 has no width), 11 blanks per case.

#include "common/report/rc/rc_case_rows.h"

#include <string>

class CRcResultRootBase;
class CRcShearStArrInfo;

namespace report {

class ShearCaseTables : public RcCaseRows {
public:
    using RcCaseRows::RcCaseRows;

    // Quantity rows of the shear tables: 12 before H8, 14 from H8; 15 and 18 with the shear-span
    // rows.
    static int GetShearRowCount(bool spanRows);
    // The quantity rows from firstRow for cases first..last (case k in column 4 + k − first); the
    // shear-span rows only with both flags. Before H8 a table whose check takes no deep-beam factor
    // (deepBeamTaken false: the lower bars) prints "-" for a and α. 1, or 0 when a case has no
    // stored result.
    int FillShearCaseRows(CPrintTable& table, int firstRow, const CRcResultRootBase& position,
                          const CRcShearStArrInfo* arrangement, int firstCase, int lastCase, bool allowSpanRows,
                          bool spanRows, bool deepBeamTaken = true) const;
    // The footing's level-1 shear table of a check position (null: −1) of section and side, with
    // the span rows by FootingTableSpanRows; the cases' names from the list along the bridge axis (sections 0, 1) or across it (2, 3).
    int PrintShearCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                            const CRcResultRootBase* checkPosition, int section, int side, int firstCase,
                            int lastCase) const;
    // A member's shear table with "(k)常時" / "(k)地震時" over the cases, without the shear-span rows.
    int PrintStateShearCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CRcResultRootBase& checkPosition, int firstCase, int lastCase) const;
    // The footing's shear-span rows apply to the side: the option on and, at H8, side 1.
    bool FootingSpanRows(int side) const;
    // The span rows of the footing's table of the side: where they apply, and before H8 on the
    // upper side (side 0) always, where the check takes the deep-beam factor α whatever the option.
    bool FootingTableSpanRows(int side) const;
    // Before H8 the footing's check takes the deep-beam factor α on the upper bars (side 0) only:
    // both programs' runs leave the lower bars without the span correction.
    static bool FootingTakesDeepBeamFactor(int side) { return side == 0; }

    // Case columns beside 31 blanks of captions (the column's and the wall's tables); at least 1.
    static int CaseColumnsPerLine(int bodyWidth, int blank, int x) {
        return CaseColumnsBeside(bodyWidth, blank, x, kWallCaptionBlanks);
    }

protected:
    static constexpr int kFactorUnit = -1;  // unit kind of a factor: "-"
    static const char* LengthFormat();
    // "D13-4本\n@250.0mm\n506.8": the bars of an arrangement over the result's Aw.
    static std::string BarsOver(const CRcShearStArrInfo& bars, double aw, const char* areaFormat,
                                const std::string& lengthUnit);
};

}  // namespace report
