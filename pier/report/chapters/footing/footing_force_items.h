#pragma once
// The forces on the footing beyond a check position, by force kind: 0 self weight, 1 surcharge soil,
// 2 buoyancy, 3 step earth pressure, 4 ground reaction (direct foundation) or pile reactions, 5
// arbitrary loads, 6 the totals per stability case. The count query tells the footing chapters which
// kinds a position has and in how many items each prints; the writers here print the moment line of
// a part and the level-1 totals. Conventions: pier/report/tables/common/table_writer.h; every writer
// measures without a surface and returns the height it draws.
//
// Sign rule printed with the totals: shear forces positive downward, moments positive when the
// upper bars are in tension.

#include "common/report/forces/section_force_tables.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/forces/force_table_writer.h"

#include <cstddef>
#include <string>
#include <vector>

class CForceList;

namespace pier {

class FootingForceItems : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    enum ForceKindOfPosition { kSelfWeight = 0, kSurcharge, kBuoyancy, kStepEarth, kReaction, kAnyloads, kTotals };
    static constexpr int kForceKindCount = 7;

    // Items of the force kind at the position: 0 self weight 5; 1 surcharge soil 5 with soil forces
    // in a case, else 0; 2 buoyancy 22 at level 1 and 11 at level 2 with buoyancy in a case; 3 step
    // earth pressure 1; 4 pile reactions 1, ground reaction 1 at level 1 when the stability check
    // considers it and 10 at level 2; 5 arbitrary loads 1 (each when a case holds that force); 6
    // totals 1; any other kind 0.
    int GetFootingForceItemCount(int kind, int section, int side, std::ptrdiff_t position, int forceKind,
                                 int level1) const;

    // "Mx = V ･ X = V × X = Mx unit" of a part whose centroid lies at X from the section: a one-row
    // table without rules at the position (y kept); one line pitch.
    int PrintLeverArmMomentLine(graphics::DrawingSurface* surface, const graphics::Point& position,
                                const CForceList& forces, double lever) const;
    // The lever of a uniform part: half its length beyond the section, to 3 decimals.
    static double UniformPartLever(double lengthBeyond);

    // A table of symbols without rules, one line pitch a row: symbol, ":", description, value (right;
    // may be empty) and "(unit)" of the quantity kind, each column its widest text + 2 mm. Drawn at
    // (x, y) with a surface; returns its height.
    using SymbolRow = report::SectionForceTables::SymbolRow;
    int PrintSymbolTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<SymbolRow>& rows) const;

    // Step earth pressure over the cases of a check position, in runs firstCase..lastCase (x 8 mm):
    // at level 1 the stability cases of the section's direction, at level 2 the level-2 cases of the
    // position. 2 lines of gap unless first on the page; with the run from case 0 the heading
    // "(n)段差背面土圧による作用力", the figure "FigEpForFooting.wmf" (100 × 35 mm) and the symbols Pv,
    // X, b; then the case table at 1 mm. -1 when the figure cannot be drawn or a case is missing.
    int PrintStepEarthPressureForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                     int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                     bool firstOnPage, int level1 = 1) const;
    // The longest run from firstCase that fits below y (at least one case on an empty page).
    RowRun NextStepEarthRun(int y, int kind, int section, int side, std::ptrdiff_t position, int firstCase,
                            bool firstOnPage, int level1 = 1) const;
    // ｹｰｽ | 計算ｹｰｽ名 | Pv | q1 | q2 | Lx | S | M per case, "-" where the case has no step earth
    // pressure beyond the section; level 1 names a case by its load case (cut to the column), level 2
    // "地震時(ﾀｲﾌﾟⅠ)" or "地震時(ﾀｲﾌﾟⅡ)" by its seismic motion (the column widens to it). Drawn at the
    // position, y moved by the height; -1 for a missing case.
    int PrintStepEarthPressureTable(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                    int firstCase, int lastCase, double fromCentre, int level1 = 1) const;

    // Arbitrary loads: the entries of all cases of the position counted case after case, printed in
    // runs firstRow..lastRow (x 8 mm): 2 lines of gap unless first on the page; with the run that
    // starts the list the heading "(n)任意荷重による作用力" and the sign note (4 lines); then the table
    // at 1 mm. -1 for a missing position, case, entry or load.
    int GetAnyloadRowCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const;
    int PrintFootingAnyloadForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                  int side, std::ptrdiff_t position, int firstRow, int lastRow, int level1,
                                  bool firstOnPage) const;
    // The longest run from firstRow that fits below y (at least one row on an empty page).
    RowRun NextAnyloadRun(int y, int kind, int section, int side, std::ptrdiff_t position, int firstRow, int level1,
                          bool firstOnPage) const;
    // ｹｰｽ | 計算ｹｰｽ名 | 荷重名 | 荷重形態 | V | X | Mx, a case's number and name on its first row of the
    // run, "合計" after the last load of a case of several loads (V and Mx of its arbitrary-load
    // force); drawn at the position, y moved by the height.
    int PrintAnyloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind, int section,
                               int side, std::ptrdiff_t checkPosition, int firstRow, int lastRow, int level1) const;

    // Level 1: the totals of one stability case at a check position (x 8 mm): 2 lines of gap unless
    // first on the page; before case 0 the heading "(n)作用力の集計" and the sign note (4 lines);
    // then the case table. A missing case or stability result is -1, passed on.
    int PrintFootingForceTotals(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                int side, std::ptrdiff_t position, int caseIndex, bool firstOnPage) const;
    // "[nｹｰｽ]name (慣性力:…) (浮力…)" and the table 項目 | S | M of the case's force elements with the
    // total; y moved by the height. -1 when the case result or the stability result is missing.
    int PrintCaseForceTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                  int section, int side, std::ptrdiff_t checkPosition, int caseIndex) const;

private:
    // The case's result at the check position and its stability case's name, inertia and buoyancy.
    report::SectionForceTables::CaseTotals CaseTotalsAt(int kind, int section, int side, std::ptrdiff_t checkPosition,
                                                        int caseIndex) const;
};

}  // namespace pier
