#pragma once
// The forces on the abutment's footing beyond a level-1 check position, force item by force item,
// as the footing chapter prints them for a position in detailed print (print state 2):
//
//   (items 0 to 4, the weights, overload and buoyancy: footing_weight_blocks.h)
//   5 abutment-back earth pressure "(n)橋台背面土圧による作用力", FigEpForFooting.wmf, Pv, X, b and
//   6 step-back earth pressure      the case table ｹｰｽ | 計算ｹｰｽ名 | Pv | q1 | q2 | Lx | S | M
//   7 ground reaction (direct)     "(n)地盤反力による作用力", FigFootingGReact2.wmf, B and the case table
//   7 pile reactions (piles)       "(n)杭反力による作用力", FigFootingPileReact.wmf, PV, Xo, X and the
//                                  pile table (pile_reaction_tables.h)
//   9 force summary                "(n)作用力の集計" and per case 項目 | S | M with "合　計"
//
// Row counts of all ten items (GetFootingForceItemCount) decide which items a position has. The case
// lists run over pages in blocks of cases (Next…Run answers the block that fits); the caption, figure
// and legend print only with the block that holds the item's first case. Writers: (surface or null,
// y, …, first on page) → height, the same measured as drawn; -1 for a missing case or result.

#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/footing/pile_reaction_tables.h"
#include "common/report/forces/force_tables.h"
#include "common/report/forces/section_force_tables.h"
#include "common/report/pages/row_run.h"

#include <cstddef>
#include <string>

namespace abutment {

class FootingForceBlocks : public report::ForceTables {
public:
    // level1: 1 the level-1 lists and the stability cases of the section's direction; 0 the level-2
    // lists and the level-2 cases (earth pressures by "土圧による作用力の取扱" and the case's motion
    // type, no ground reaction, the dead-load case's arbitrary loads).
    explicit FootingForceBlocks(AbutmentReportContext& context, int level1 = 1);
    void SetObserver(report::TableObserver* observer);
    int Level1() const { return level1_; }
    bool PileFoundation() const;

    enum Item {
        kSelfWeight = 0, kBackfill, kSurcharge, kOverload, kBuoyancy, kAbutmentBackEarth, kStepBackEarth,
        kReactions, kAnyloads, kSummary
    };
    static constexpr int kItemCount = 10;

    // Rows of the item at the position (0: the item is absent): 0 self weight 5; 1 backfill 2 in the
    // section below the backfill; 2 surcharge soil 7, 3 overload 3, 4 buoyancy 30 (level 2: 15), 5
    // abutment-back and 6 step-back earth pressure 1, 7 pile reactions 1, or the ground reaction 1 at
    // level 1 with "地盤反力による作用力" on, 8 arbitrary loads 1 (each when a case of the position
    // holds that load kind); 9 the summary 1.
    int GetFootingForceItemCount(int kind, int section, int side, std::ptrdiff_t position, int item, int level1) const;
    // Some load case of the position holds a force element of the kind.
    bool HasFootingForceKind(int kind, int section, int side, std::ptrdiff_t position, int loadKind, int level1) const;

    // Items 5 (abutmentBack) and 6 over the cases of the section's direction.
    int PrintFootingEarthPressureForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                        int section, int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                        bool abutmentBack, bool firstOnPage);
    report::RowRun NextEarthPressureRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                        int firstCase, bool abutmentBack, bool firstOnPage);
    int PrintFootingEarthPressureCaseTable(graphics::DrawingSurface* surface, graphics::Point& point, int section,
                                           int firstCase, int lastCase, double fromCentre, bool abutmentBack);
    // The earth pressure of the item the case puts on the overhang beyond fromCentre (level 1 the
    // stability result's, level 2 the one its motion type and the footing option select); false
    // when the case has none of that item.
    bool EarthPressureOfCase(int section, int caseIndex, double fromCentre, bool abutmentBack, CForceList& force,
                             calc::OverhangSpreadRecord& record) const;

    // Item 7 of a direct foundation.
    int PrintFootingGroundReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                         int section, int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                         bool firstOnPage);
    report::RowRun NextGroundReactionRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                         int firstCase, bool firstOnPage);

    // Item 7 of a pile foundation: rows firstRow..lastRow counted through the cases (pile table).
    int PrintFootingPileReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                       int section, int side, std::ptrdiff_t position, int firstRow, int lastRow,
                                       bool firstOnPage);
    report::RowRun NextPileReactionRun(int y, int kind, int section, int side, std::ptrdiff_t position, int firstRow,
                                       bool firstOnPage);
    PileReactionTables& PileTables() { return piles_; }
    // Item 7 of a pile foundation with the horizontal reactions and pile-head moments: one case's
    // one component (0 vertical, 1 horizontal, 2 pile-head moment). Case 0's vertical block opens
    // with "(n)杭反力による作用力", FigFootingPileReactLV2.wmf and the legend PV, PH, Mt, Xo, X, Y;
    // each case's vertical block with its title "■ nｹｰｽ name (慣性力:…) (浮力…)".
    int PrintFootingPileReactionForcesLV2(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                          int section, int side, std::ptrdiff_t position, int caseIndex,
                                          int component, bool firstOnPage);
    // The position's pile reactions print with their horizontal reactions and moments.
    bool UsesPileReactionMoments(int kind) const;

    // Item 8: the arbitrary loads of the cases, entry by entry counted through the cases (rows
    // firstRow..lastRow of AnyloadRows), a case of several loads closed by "合計".
    struct AnyloadRow {
        int caseIndex = 0;       // of the section's direction
        bool total = false;      // the case's "合計" row
        calc::OverhangAnyloadEntry entry;
        double sumV = 0.0, sumMx = 0.0;  // total rows: the case's arbitrary-load element
    };
    // false when a case, its result at the position or a load is missing.
    bool AnyloadRows(int kind, int section, int side, std::ptrdiff_t position, std::vector<AnyloadRow>& rows) const;
    int PrintFootingAnyloadForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                  int side, std::ptrdiff_t position, int firstRow, int lastRow, bool firstOnPage);
    report::RowRun NextAnyloadRun(int y, int kind, int section, int side, std::ptrdiff_t position, int firstRow,
                                  bool firstOnPage);

    // Item 9 of case caseIndex: "(n)作用力の集計" and the sign note before case 0, then the case's table.
    int PrintFootingForceSummary(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                 int side, std::ptrdiff_t position, int caseIndex, bool firstOnPage);
    int PrintFootingCaseForceTable(graphics::DrawingSurface* surface, graphics::Point& point, int kind, int section,
                                   int side, std::ptrdiff_t position, int caseIndex);
    // The case's result at the check position and its stability case's name, inertia and buoyancy.
    report::SectionForceTables::CaseTotals CaseTotalsAt(int kind, int section, int side, std::ptrdiff_t position,
                                                        int caseIndex) const;

    // The cases of the section's direction (level 1: stability results, level 2: level-2 cases).
    int CaseCount(int section) const;
    // The case exists; its name column ("地震時" at level 2).
    bool CaseExists(int section, int caseIndex) const;
    std::string CaseLabel(int section, int caseIndex) const;
private:
    std::string ForceText(double value) const;
    // Symbol rows without rules: symbol, ":", description, value, "(unit)".
    using SymbolRow = report::SectionForceTables::SymbolRow;
    int PrintSymbolTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<SymbolRow>& rows);
    report::RowRun FitCases(int y, int firstCase, int count, bool firstOnPage,
                            const std::function<int(int first, int last)>& height);

    AbutmentReportContext& abutment_;
    const int level1_;
    PileReactionTables piles_;
};

}  // namespace abutment
