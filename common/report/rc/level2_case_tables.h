#pragma once
// The ruled level-2 result tables of the footing with one column per level-2 case, as both
// programs print them: the shear capacity table and the yield check table of a level-2 check
// position, with the footing chapter's section writers around them and their fit companions (how
// many cases of a run fit below y). Caption columns first (name, symbol, unit), then the cases; rows
// 1.2 T. Writers: (surface or null, ...) → height, negative when a stored result or a level-2 case
// is missing while drawing; the tables are drawn at the position without moving y. The program's
// positions, level-2 cases, τc and the few places where the programs differ come from its
// RcReportSource.

#include "common/report/pages/row_run.h"
#include "common/report/rc/rc_case_rows.h"

#include <string>
#include <string_view>

class CRcResultRootBase;
class CTarvoSafetyLV2Base;

namespace report {

class Level2CaseTables : public RcCaseRows {
public:
    using RcCaseRows::RcCaseRows;

    // Rows 0 to 3 of a level-2 case table: a crossed empty cell, then "慣性力の方向", "浮力",
    // "地震動タイプ・土質低減", each spanning the three caption columns.
    static void SetCaseConditionHeader(CPrintTable& table);
    // Caption (left, underlined when asked), symbol (centred), unit text of the kind or "-" for a
    // negative kind (centred) in columns 0 to 2 of the row.
    static void SetCaseConditionRow(CPrintTable& table, int row, std::string_view caption, std::string_view text,
                                    int unitKind, bool underline);

    // Item columns of 14 blanks beside 30 blanks of captions (the yield check and the cap beam's
    // ultimate moment table); at least 1.
    static int UltimateColumnsPerLine(int bodyWidth, int blank, int x);
    int GetUltimateTableColumnsPerLine(int x) const;
    int GetYieldTableColumnsPerLine(int x) const { return GetUltimateTableColumnsPerLine(x); }
    // Case columns of the footing's case tables beside their 39 blanks of captions, 11 blanks each;
    // at least 1.
    static int InertiaCaseColumnsPerLine(int bodyWidth, int blank, int x);

    // The footing's level-2 shear capacity at a shear position (null: −1), cases first..last: 20 rows.
    int PrintLevel2ShearCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const CRcResultRootBase* checkPosition, int section, int side, int firstCase,
                                      int lastCase) const;
    // The footing's yield check at a level-2 bending position, cases first..last: 13 rows.
    int PrintFootingYieldCheckTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CRcResultRootBase& checkPosition, int section, int firstCase,
                                    int lastCase) const;

    // The footing chapter's sections: one blank line unless at the page top, then (yield check, on
    // the first run only) the note "※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。" and the table at x = 1 mm,
    // for the position (section, side, index). Height of all of it; y moved past the lines only.
    int PrintFootingLevel2YieldCheck(graphics::DrawingSurface* surface, int y, int section, int side, int index,
                                     int firstCase, int lastCase, bool pageTop) const;
    int PrintFootingLevel2ShearResultTable(graphics::DrawingSurface* surface, int y, int section, int side, int index,
                                           int firstCase, int lastCase, bool pageTop) const;

    // How the next run of cases from firstCase fits below y: 0 when no case is left (or the
    // measuring failed: *failed set); else 1 with *lastCase = the run's last case (at most
    // columnsPerLine cases, at least one, clipped to the last stored result), or *newPage set when
    // even one column does not fit (the last case then untouched).
    struct RunFit {
        int lastCase = -1;
        bool newPage = false;
        bool failed = false;
    };
    int FitFootingLevel2YieldCheck(int y, int columnsPerLine, int section, int side, int index, int firstCase,
                                   RunFit& fit, bool pageTop) const;
    int FitFootingLevel2ShearResultTable(int y, int columnsPerLine, int section, int side, int index, int firstCase,
                                         RunFit& fit, bool pageTop) const;

    // The run of case columns a fit from `first` gives (`more` 0: none left): an error when the
    // measuring failed, a full page when not even one column fits below the top of a page's flow;
    // a column taller than an empty page goes on by itself (clipped), so that the runs always
    // progress.
    static RowRun CaseColumnRun(int more, const RunFit& fit, int first, bool firstOnPage);

    // The direction of the level-2 cases of a footing section: 0 for sections 0 and 1, else 1.
    static int SectionDirection(int section) { return section == 0 || section == 1 ? 0 : 1; }

protected:
    // The run of a table of checkPosition's stored results measured `height` for one case below y.
    int FitRun(int y, int columnsPerLine, const CRcResultRootBase* checkPosition, int firstCase, RunFit& fit,
               int height) const;
    // The "地震動タイプ・土質低減" cell of a case: "%s/%s" (short motion type, short reduction word)
    // for a pile foundation when joined, else the long motion type.
    std::string MotionCell(const CTarvoSafetyLV2Base& eqCase, bool joinReduction) const;
};

}  // namespace report
