/*
 * Builds the level-2 check tables of footings, with one column for each earthquake case and three
 * caption columns in front, and splits the cases into runs that fit the page. A Fit method
 * measures the table through its Print method without a surface and fills a RunFit; CaseColumnRun
 * turns that into the next run, a page break, the end or an error. The Print method then draws the
 * cases from first to last. Case numbers count from 0 in the code and from 1 on paper, and -1 as a
 * height stands for a missing record.
 */
#include "common/report/rc/level2_case_tables.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <string>

namespace report {

namespace level2_case_detail {

// The newest design-code edition (index): from it the upper bars take the shear-span rows too.
constexpr int kNewestEdition = 4;

void Level2Word(CPrintTable& table, int row, int column, std::string_view word) {
    table.SetCell(row, column, std::string(word), cell::kDefault);
}

void Level2Value(CPrintTable& table, int row, int column, const char* format, double value) {
    table.SetCell(row, column, FormatNumberTrimmed(format, value), cell::kRightMiddle);
}

// Both end rows are included, so 5 to 19 fills fifteen cells.
void Level2Dashes(CPrintTable& table, int firstRow, int lastRow, int column) {
    for (int row = firstRow; row <= lastRow; ++row) Level2Word(table, row, column, "-");
}

// "判定" over the three caption columns of the row.
void Level2JudgementHead(CPrintTable& table, int row) {
    table.SetCell(row, 0, "判定", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 2, "", cell::kDefault);
}

const char* Level2ForceFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* Level2AreaFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.3f"; }

}  // namespace level2_case_detail

using namespace level2_case_detail;

// Fills rows 0 to 3 of the caption columns. Each caption merges from column 0 to column 2, which
// is why the case columns of both tables start at 3.
void Level2CaseTables::SetCaseConditionHeader(CPrintTable& table) {
    table.SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    const char* captions[] = {"慣性力の方向", "浮力", "地震動タイプ・土質低減"};
    for (int r = 1; r <= 3; ++r) table.SetCell(r, 0, captions[r - 1], cell::kLeftMiddle | cell::kMergeRight);
    for (int r = 0; r <= 3; ++r) table.SetCell(r, 1, "", cell::kDefault | cell::kMergeRight);
}

void Level2CaseTables::SetCaseConditionRow(CPrintTable& table, int row, std::string_view caption,
                                           std::string_view text, int unitKind, bool underline) {
    table.SetCell(row, 0, std::string(caption), cell::kLeftMiddle | (underline ? cell::kUnderline : 0));
    table.SetCell(row, 1, std::string(text), cell::kDefault);
    // A negative kind marks a quantity without a unit, such as a correction factor, and prints
    // "-".
    table.SetCell(row, 2, unitKind < 0 ? std::string("-") : UnitText(unitKind), cell::kDefault);
}

// The 30 blanks are the caption columns of PrintFootingYieldCheckTable (15 + 8 + 7) and 14 is its
// case column, so the widths there and the figures here must change together. For a body of 1000,
// a blank of 10 and x = 10, 690 / 140 gives 4 columns. The result is at least 1 even on a page
// that is too narrow.
int Level2CaseTables::UltimateColumnsPerLine(int bodyWidth, int blank, int x) {
    if (blank <= 0) return 1;
    return std::max(1, (bodyWidth - 30 * blank - x) / (14 * blank));
}

int Level2CaseTables::GetUltimateTableColumnsPerLine(int x) const {
    return UltimateColumnsPerLine(Page().GetPageWidth(), Blank(), x);
}

// The same reckoning with the widths of PrintLevel2ShearCapacityTable: 27 + 5 + 7 = 39 blanks of
// captions and 11 for a case. With the same 1000, 10 and 10, 600 / 110 gives 5 columns.
int Level2CaseTables::InertiaCaseColumnsPerLine(int bodyWidth, int blank, int x) {
    if (blank <= 0) return 1;
    return std::max(1, (bodyWidth - 39 * blank - x) / (11 * blank));
}

RowRun Level2CaseTables::CaseColumnRun(int more, const RunFit& fit, int first, bool firstOnPage) {
    // Must come before the test of more: FitRun returns 0 on a failure too, and the error would
    // otherwise pass for the end of the cases.
    if (fit.failed) return RowRun::Error();
    if (more == 0) return RowRun::Done();
    // The run is empty, as its last case lies before its first, and the next one starts at the
    // same case, so no case is lost over the page break.
    if (fit.newPage && !firstOnPage) return RowRun{RowRun::Kind::PageFull, first, first - 1, first};
    // Reached with newPage only when the run is already the first on its page. One case is then
    // printed despite the lack of room, since asking for another page would repeat without end.
    // lastCase isn't used here because FitRun leaves it unset when it asks for a page.
    const int last = fit.newPage ? first : fit.lastCase;
    return RowRun{RowRun::Kind::Run, first, last, last + 1};
}

std::string Level2CaseTables::MotionCell(const CTarvoSafetyLV2Base& eqCase, bool joinReduction) const {
    // The soil reduction is joined on only when the caller asks for it and the foundation stands
    // on piles; otherwise the motion type stands alone.
    if (joinReduction && Source().PileFoundation())
        return report::FormatText("%s/%s", GetSeismicTypeName(eqCase.m_nGroundMotion, 1),
                                  GetReduceName(eqCase.m_nSoilConstant, 0));
    return GetSeismicTypeName(eqCase.m_nGroundMotion, 0);
}

// Prints four header rows, fifteen rows of quantities and the judgement for the cases firstCase to
// lastCase, both included. Each column needs the stored shear result and the earthquake case of
// the same number; if either is missing the method returns -1 before drawing, so no half-filled
// table appears. The caller's position isn't moved.
int Level2CaseTables::PrintLevel2ShearCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CRcResultRootBase* checkPosition, int section, int side,
                                                    int firstCase, int lastCase) const {
    if (checkPosition == nullptr) return -1;
    auto table = NewTable(20, lastCase - firstCase + 4, Row12());
    // The cast is needed because GetShearArrangement is called on a non-const object; the
    // arrangement is only read here.
    const CRcShearStArrInfo* bars = const_cast<CRcResultRootBase*>(checkPosition)->GetShearArrangement();
    // A position with its own diagonal bars prints them in three lines.
    const bool arranged = bars != nullptr && checkPosition->GetPositionInt() != 0;
    // Has to stand before the measuring return, so that the measured height includes the taller
    // row.
    if (arranged) table->SetRowHeight(17, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);

    const RcReportSource& source = Source();
    // Side 0 gets these rows only from edition index 4 on, the other side in each edition, and
    // both only with the option set. Without them the span and the factors Cdc and Cds print "-".
    const bool spanRows = source.FootingShearSpanOption() && (g_CodeEdition >= kNewestEdition || side != 0);
    SetCaseConditionHeader(*table);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;
    };
    // Forces in kind 17 (kN / tf), as the other shear capacity tables print them.
    static constexpr Row kRows[] = {
        {"設計せん断力", "@RD[Ｓ][d]", 17},       {"せん断スパン", "ａ", 4},
        {"引張主鉄筋量", "@RD[Ａ][pt]", 5},       {"引張主鉄筋比", "@RD[ｐ][t]", 45},
        {"補正係数", "@RD[Ｃ][c]", -1},           {"補正係数", "@RD[Ｃ][e]", -1},
        {"補正係数", "@RD[Ｃ][pt]", -1},          {"ｺﾝｸﾘｰﾄの割増係数", "@RD[Ｃ][dc]", -1},
        {"鉄筋の低減係数", "@RD[Ｃ][ds]", -1},    {"平均せん断応力度", "@RD[τ][c]", 21},
        {"ｺﾝｸﾘｰﾄのせん断耐力", "@RD[Ｓ][c]", 17}, {"鉄筋のせん断耐力", "@RD[Ｓ][s]", 17},
        {"せん断耐力", "@RD[Ｐ][s]", 17},         {"使用鉄筋量", "@RD[Ａ][w]", 5},
        {"必要鉄筋量", "@RD[Ａ][wn]", 5},
    };
    for (int i = 0; i < 15; ++i) SetCaseConditionRow(*table, 4 + i, kRows[i].name, kRows[i].symbol, kRows[i].unit, false);
    Level2JudgementHead(*table, 19);

    const int direction = SectionDirection(section);
    const double tauC = source.FootingShearTauC();
    const RcReportSource::Level2Style style = source.FootingLevel2Style();
    const bool joinReduction = style.shearTableJoinsReduction;
    const char* lengths = Level2ForceFormat();
    const char* factors = "%10.3f";
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 3 + k - firstCase;
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(checkPosition->GetResult(k, 1));
        const CTarvoSafetyLV2Base* eqCase = source.Level2Case(direction, k);
        if (r == nullptr || eqCase == nullptr) return -1;
        Level2Word(*table, 0, column, report::FormatText("%d", k + 1));
        Level2Word(*table, 1, column, GetSideWord(direction, r->GetInertiaDirection(), 1));
        Level2Word(*table, 2, column, GetConsiderName(r->GetBuoyancy(), 0));
        Level2Word(*table, 3, column, MotionCell(*eqCase, joinReduction));
        Level2Value(*table, 4, column, Level2ForceFormat(), r->GetShear());
        // The acting shear above is known without a calculation and stays; the rest of the column,
        // down to the judgement, becomes dashes.
        if (!r->IsCalculated()) {
            Level2Dashes(*table, 5, 19, column);
            continue;
        }
        // The span as the level-1 table names it (before H8 not the end thickness its slot holds);
        // "-" where none is given.
        if (spanRows && r->ShearSpan() > 0.0)
            Level2Value(*table, 5, column, lengths, r->ShearSpan());
        else
            Level2Word(*table, 5, column, "-");
        Level2Value(*table, 6, column, Level2AreaFormat(), r->m_dAs);
        Level2Value(*table, 7, column, factors, r->m_dPt);
        // The calculation keeps in m_dCc the whole factor on the concrete's shear stress
        // (Cc·Ce·Cpt·Cdc), and in m_dTauA that stress with the factor: the row Cc prints the part
        // that is neither Ce, Cpt nor Cdc, and the row τc the stress the calculation took, so that
        // the printed factors multiply to the printed Sc.
        const double others = r->m_dCe * r->m_dCpt * r->m_dAlphaOrCdc * r->m_dCN;
        Level2Value(*table, 8, column, factors, others > 0.0 ? r->m_dCc / others : r->m_dCc);
        Level2Value(*table, 9, column, factors, r->m_dCe);
        Level2Value(*table, 10, column, factors, r->m_dCpt);
        if (spanRows) {
            Level2Value(*table, 11, column, factors, r->m_dAlphaOrCdc);
            Level2Value(*table, 12, column, factors, r->m_dCds);
        } else {
            Level2Word(*table, 11, column, "-");
            Level2Word(*table, 12, column, "-");
        }
        // Takes the whole factor out of the stored stress again: 0.21 with a factor of 0.6 gives
        // 0.350. With a factor of 0 the source's own τc is printed instead.
        Level2Value(*table, 13, column, g_UnitSystem != 0 ? "%10.3f" : "%10.2f",
                    r->m_dCc > 0.0 ? r->m_dTauA / r->m_dCc : tauC);
        Level2Value(*table, 14, column, Level2ForceFormat(), r->m_dSc);
        Level2Value(*table, 15, column, Level2ForceFormat(), r->m_dSs);
        Level2Value(*table, 16, column, Level2ForceFormat(), r->m_dCapacityTotal);
        // The cell holds three lines, with bar and number of sets, spacing, and area, for which
        // row 17 was made higher above.
        if (arranged)
            table->SetCell(17, column,
                           report::FormatText("%s-%d本\n@%s%s\n%s", bars->m_strBarName.c_str(), bars->m_nSets,
                                              FormatNumberTrimmed(lengths, bars->m_dSpacing).c_str(),
                                              UnitText(4).c_str(),
                                              FormatNumberTrimmed(Level2AreaFormat(), r->m_dAw).c_str()),
                           cell::kRightMiddle);
        else
            Level2Word(*table, 17, column, "-");
        Level2Value(*table, 18, column, Level2AreaFormat(), r->m_dAwn);
        Level2Word(*table, 19, column, r->m_nJudgement ? "OK" : "OUT");
    }
    // These widths are counted in InertiaCaseColumnsPerLine; a wider column here without a change
    // there would run past the page body.
    table->SetColumnWidth(0, 27 * Blank());
    table->SetColumnWidth(1, 5 * Blank());
    table->SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, 11 * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

// Works like the shear table with eight rows of quantities and the judgement in row 12. The
// position comes as a reference, so the caller tests for null, and the direction and buoyancy
// words are taken from the earthquake case and not from the result.
int Level2CaseTables::PrintFootingYieldCheckTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  const CRcResultRootBase& checkPosition, int section, int firstCase,
                                                  int lastCase) const {
    auto table = NewTable(13, lastCase - firstCase + 4, Row12());
    if (!surface) return TableHeight(*table);
    SetCaseConditionHeader(*table);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;
    };
    static constexpr Row kRows[] = {
        {"設計曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][d]", 37},    {"降伏曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][y]", 37},
        {"中立軸位置", "Ｘ", 4},                 {"圧縮端のひずみ", "@RD[ε][c]", -1},
        {"曲率", "@RD[φ][y]", 8},               {"1/2釣合鉄筋量", "@RD[1/2･Ａ][sb]", 5},
        {"1/2釣合鉄筋比", "@RD[1/2･ｐ][b]", 45}, {"使用鉄筋量", "@RD[Ａ][st]", 5},
    };
    for (int i = 0; i < 8; ++i) SetCaseConditionRow(*table, 4 + i, kRows[i].name, kRows[i].symbol, kRows[i].unit, false);
    Level2JudgementHead(*table, 12);
    const int direction = SectionDirection(section);
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 3 + k - firstCase;
        const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(checkPosition.GetResult(k, 1));
        const CTarvoSafetyLV2Base* eqCase = Source().Level2Case(direction, k);
        if (r == nullptr || eqCase == nullptr) return -1;
        Level2Word(*table, 0, column, report::FormatText("%d", k + 1));
        Level2Word(*table, 1, column, GetSideWord(direction, eqCase->m_nInertiaDirection, 1));
        Level2Word(*table, 2, column, GetConsiderName(eqCase->m_nBuoyancy, 0));
        Level2Word(*table, 3, column, MotionCell(*eqCase, true));
        Level2Value(*table, 4, column, Level2ForceFormat(), r->GetMoment());
        // The design moment stays in its row, while rows 5 to 12 have nothing to show without a
        // calculation.
        if (!r->IsCalculated()) {
            Level2Dashes(*table, 5, 12, column);
            continue;
        }
        Level2Value(*table, 5, column, Level2ForceFormat(), r->m_dMy);
        // A failed stress state has no neutral axis to print, so its name takes the cell.
        if (r->m_nStressState == kStressFailed)
            Level2Word(*table, 6, column, StressStateName(kStressFailed));
        else
            Level2Value(*table, 6, column, "%10.2f", r->m_dX);
        Level2Value(*table, 7, column, "%13.5e", r->m_dEpsC);
        Level2Value(*table, 8, column, "%13.5e", r->m_dPhiY);
        Level2Value(*table, 9, column, Level2AreaFormat(), r->m_dBalancedAsHalf);
        Level2Value(*table, 10, column, "%10.3f", r->m_dBalancedRatioHalf);
        Level2Value(*table, 11, column, Level2AreaFormat(), r->m_dAs);
        Level2Word(*table, 12, column, r->m_nMomentOk ? "OK" : "OUT");
    }
    table->SetColumnWidth(0, 15 * Blank());
    table->SetColumnWidth(1, 8 * Blank());
    table->SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, 14 * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

// Puts a blank line above the table unless it opens a page, and the note on the judgement above
// the first run only. In the middle of a page with firstCase 0 that makes two lines, so the table
// starts two pitches below y. The lines are part of the returned height, which the Fit method
// compares with the room left; a negative height is passed on unchanged.
int Level2CaseTables::PrintFootingLevel2YieldCheck(graphics::DrawingSurface* surface, int y, int section, int side,
                                                   int index, int firstCase, int lastCase, bool pageTop) const {
    graphics::Point at{Mm(1.0), y};
    int lines = 0;
    if (!pageTop) ++lines;
    if (firstCase == 0) {
        MarkupLine(surface, at.x, y + lines * Pitch(), "※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。");
        ++lines;
    }
    at.y = y + lines * Pitch();
    const CRcResultRootBase* position = Source().FootingLevel2Position(0, section, side, index);
    if (position == nullptr) return -1;
    const int table = PrintFootingYieldCheckTable(surface, at, *position, section, firstCase, lastCase);
    return table < 0 ? table : table + lines * Pitch();
}

int Level2CaseTables::PrintFootingLevel2ShearResultTable(graphics::DrawingSurface* surface, int y, int section,
                                                         int side, int index, int firstCase, int lastCase,
                                                         bool pageTop) const {
    // The blank line counts in the returned height, so pageTop has to be the same when measuring
    // and when drawing.
    const int blank = pageTop ? 0 : Pitch();
    graphics::Point at{Mm(1.0), y + blank};
    const CRcResultRootBase* position = Source().FootingLevel2Position(1, section, side, index);
    const int table = PrintLevel2ShearCapacityTable(surface, at, position, section, side, firstCase, lastCase);
    return table < 0 ? table : table + blank;
}

// Returns 1 when a case is still to be printed and 0 when none is left or the measure failed; fit
// tells these apart. It only ever sets the two flags, so the caller clears them first.
int Level2CaseTables::FitRun(int y, int columnsPerLine, const CRcResultRootBase* checkPosition, int firstCase,
                             RunFit& fit, int height) const {
    const int stored = checkPosition != nullptr ? static_cast<int>(checkPosition->GetResultCount()) : 0;
    if (firstCase >= stored) return 0;
    if (height < 0) {
        fit.failed = true;
        return 0;
    }
    if (Page().GetRoomBelow(y) < height) {
        fit.newPage = true;
        return 1;
    }
    // The run ends at the last column that fits or at the last stored case, whichever comes first:
    // from case 4 with 4 columns and 6 stored cases, the smaller of 7 and 5 gives 5.
    fit.lastCase = std::min(firstCase + std::max(1, columnsPerLine) - 1, stored - 1);
    return 1;
}

int Level2CaseTables::FitFootingLevel2YieldCheck(int y, int columnsPerLine, int section, int side, int index,
                                                 int firstCase, RunFit& fit, bool pageTop) const {
    fit.newPage = fit.failed = false;
    const CRcResultRootBase* position = Source().FootingLevel2Position(0, section, side, index);
    const int stored = position != nullptr ? static_cast<int>(position->GetResultCount()) : 0;
    // Tested before measuring, because the Print method returns -1 for a null position and a
    // position without results would then count as a failure instead of as finished.
    if (firstCase >= stored) return 0;
    // One case is enough to measure, since the height depends on the rows and the lines above them
    // and not on the number of case columns.
    const int height = PrintFootingLevel2YieldCheck(nullptr, y, section, side, index, firstCase, firstCase, pageTop);
    return FitRun(y, columnsPerLine, position, firstCase, fit, height);
}

// Follows the same steps for the shear table, whose position is looked up with 1 as first argument
// where the yield check uses 0. The height measured here already holds the taller bar row, if the
// position has one.
int Level2CaseTables::FitFootingLevel2ShearResultTable(int y, int columnsPerLine, int section, int side, int index,
                                                       int firstCase, RunFit& fit, bool pageTop) const {
    fit.newPage = fit.failed = false;
    const CRcResultRootBase* position = Source().FootingLevel2Position(1, section, side, index);
    const int stored = position != nullptr ? static_cast<int>(position->GetResultCount()) : 0;
    if (firstCase >= stored) return 0;
    const int height =
        PrintFootingLevel2ShearResultTable(nullptr, y, section, side, index, firstCase, firstCase, pageTop);
    return FitRun(y, columnsPerLine, position, firstCase, fit, height);
}

}  // namespace report
