/*
 * Builds the level-1 shear result tables, with quantities down the side and load cases across.
 * Both print methods work alike: they size the table from GetShearRowCount, raise the row that
 * holds the bars, return the height if there is no surface, and otherwise fill, set the widths and
 * draw. FillShearCaseRows does the shared filling and knows nothing of the header rows above
 * firstRow. The code edition and the footing's shear-span option decide which rows appear, so the
 * row count and the filling must follow the same conditions.
 */
#include "common/report/rc/shear_case_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace report {

namespace {

// Compared with g_CodeEdition: from this value on, the shear-span rows apply to both bar sides of
// the footing.
constexpr int kShearTableH14 = 4;
constexpr int kFactor = -1;  // unit kind of a factor: "-"

}  // namespace

const char* ShearCaseTables::LengthFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

// The numbers are formatted ten characters wide for right alignment, so the leading blanks are
// stripped before they are joined: "     250.0" becomes "250.0" behind the "@". The text has three
// lines, which is why the print methods raise the row that takes it.
std::string ShearCaseTables::BarsOver(const CRcShearStArrInfo& bars, double aw, const char* areaFormat,
                                      const std::string& lengthUnit) {
    std::string spacing = report::FormatText(LengthFormat(), bars.m_dSpacing);
    spacing.erase(0, spacing.find_first_not_of(' '));
    std::string area = report::FormatText(areaFormat, aw);
    area.erase(0, area.find_first_not_of(' '));
    return report::FormatText("%s-%d本\n@%s%s\n%s", bars.m_strBarName.c_str(), bars.m_nSets, spacing.c_str(),
                              lengthUnit.c_str(), area.c_str());
}

// Must equal the rows FillShearCaseRows writes, the verdict row included. Before H8 that is 6
// leading rows, 5 closing rows and the verdict, 12 in all, and do, a and α make 15. From H8, Ce
// and Cpt make 14, and do, a, Cdc and Cds make 18. A quantity added there needs its count changed
// here, or the table is too short and the raised row is the wrong one.
int ShearCaseTables::GetShearRowCount(bool spanRows) {
    if (IsNewerEdition()) return spanRows ? 18 : 14;
    return spanRows ? 15 : 12;
}

// ShearWriteUp::FootingSpanRowsApply tests the same condition for the write-up; the two must
// change together, or the table and the text beside it disagree.
bool ShearCaseTables::FootingSpanRows(int side) const {
    if (!Source().FootingShearSpanOption()) return false;
    return g_CodeEdition >= kShearTableH14 || side != 0;
}

bool ShearCaseTables::FootingTableSpanRows(int side) const {
    // Before H8 the upper bars' check takes the deep-beam factor α into τa1 whatever the option
    // (both programs' footing runs clear the no-correction flag there): its rows stand in the table,
    // or the printed τa1 would be twice τa1 with no factor beside it.
    const bool upperDeepBeam = !IsNewerEdition() && side == 0;
    // Before H8 with the option off, side 0 gets the rows and side 1 does not; with it on, both
    // sides get them, and side 1 shows "-" for a and α.
    return FootingSpanRows(side) || upperDeepBeam;
}

// One list of rows drives both the captions and the values, so the two can't get out of step. When
// a case has no result the method stops at once and returns 0, leaving the table partly filled;
// callers must then not draw it.
int ShearCaseTables::FillShearCaseRows(CPrintTable& table, int firstRow, const CRcResultRootBase& position,
                                       const CRcShearStArrInfo* arrangement, int firstCase, int lastCase,
                                       bool allowSpanRows, bool spanRows, bool deepBeamTaken) const {
    const bool span = allowSpanRows && spanRows;
    const bool newer = IsNewerEdition();
    enum Quantity { M, S, Sh, B, D, TauM, Do, A, Alpha, Ce, Cpt, Cdc, Cds, TauA1, TauA2, SigmaSa, Aw, Awn, Verdict };
    struct Row {
        Quantity q;
        const char* name;
        const char* symbol;
        int unit;
    };
    // The order matters beyond the print: the callers find the Aw row by counting back from the
    // end (Aw, Awn, verdict), so rows may be inserted before Aw but not after it without changing
    // their row-height lines.
    std::vector<Row> rows = {{M, "曲げモーメント", "Ｍ", 37},          {S, "せん断力", "Ｓ", 17},
                             {Sh, "有効高変化考慮時せん断力", "@RD[Ｓ][h]", 17}, {B, "部材幅", "ｂ", 4},
                             {D, "部材有効高", "ｄ", 4},                  {TauM, "平均せん断応力度", "@RD[τ][m]", 21}};
    if (span) {
        rows.push_back({Do, "柱端位置の有効高", "@RD[ｄ][o]", 4});
        rows.push_back({A, "せん断スパン", "ａ", 4});
        if (!newer) rows.push_back({Alpha, "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増し係数", "α", kFactor});
    }
    if (newer) {
        rows.push_back({Ce, "有効高に関する補正係数", "@RD[Ｃ][e]", kFactor});
        rows.push_back({Cpt, "引張鉄筋比に関する補正係数", "@RD[Ｃ][pt]", kFactor});
        if (span) {
            rows.push_back({Cdc, "せん断ｽﾊﾟﾝ比による割増係数", "@RD[Ｃ][dc]", kFactor});
            rows.push_back({Cds, "せん断ｽﾊﾟﾝ比による低減係数", "@RD[Ｃ][ds]", kFactor});
        }
    }
    rows.push_back({TauA1, "許容せん断応力度", "@RD[τ][a1]", 21});
    rows.push_back({TauA2, "許容せん断応力度", "@RD[τ][a2]", 21});
    rows.push_back({SigmaSa, "許容引張応力度", "@RD[σ][sa]", 21});
    rows.push_back({Aw, "使用斜引張鉄筋量", "@RD[Ａ][w]", 5});
    rows.push_back({Awn, "必要斜引張鉄筋量", "@RD[Ａ][wn]", 5});
    int r = firstRow;
    for (const Row& row : rows) SetResultRowHead(table, r++, row.name, row.symbol, row.unit);
    const int verdictRow = r;
    table.SetCell(verdictRow, 0, "判定", cell::kDefault | cell::kMergeRight);
    // Columns 0 to 2 carry the merge flag and column 3 does not, which ends the merged caption
    // just before the first case column.
    for (int c = 1; c <= 3; ++c) table.SetCell(verdictRow, c, "", c < 3 ? (cell::kDefault | cell::kMergeRight) : cell::kDefault);

    const std::string lengthUnit = UnitText(4);
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 4 + k - firstCase;
        // A stored result of another type fails the cast and is treated like a missing one.
        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(position.GetResult(k, 1));
        if (result == nullptr) return 0;
        const CRcShearAnswerInfo& v = *result;
        int row = firstRow;
        for (const Row& q : rows) {
            // A case that was not calculated still shows its moment, and "-" for everything else,
            // even for Aw when bars are arranged.
            if (q.q != M && !v.IsCalculated()) {
                SetWord(table, row++, column, "-");
                continue;
            }
            switch (q.q) {
            case M: SetValue(table, row, column, ForceFormat(), v.GetMoment()); break;
            case S: SetValue(table, row, column, ForceFormat(), v.GetShear()); break;
            case Sh: SetValue(table, row, column, ForceFormat(), v.m_dSh); break;
            case B: SetValue(table, row, column, LengthFormat(), v.m_dB); break;
            case D: SetValue(table, row, column, LengthFormat(), v.m_dD); break;
            case TauM: SetValue(table, row, column, StressFormat(), v.m_dTauM); break;
            case Do: SetValue(table, row, column, LengthFormat(), v.m_dDo); break;
            // Three outcomes: before H8 without the deep-beam factor "-"; before H8 with it the
            // stored span, whatever its sign; from H8 the span if it is above zero, else "-".
            case A:
                if (!newer && !deepBeamTaken)
                    SetWord(table, row, column, "-");
                else if (!newer || v.ShearSpan() > 0.0)
                    SetValue(table, row, column, LengthFormat(), v.ShearSpan());
                else
                    SetWord(table, row, column, "-");
                break;
            case Alpha:
                // α and Cdc are read from the same field, m_dAlphaOrCdc. They can't meet in one
                // table, because the α row is added before H8 and the Cdc row from H8.
                if (!deepBeamTaken)
                    SetWord(table, row, column, "-");
                else
                    SetValue(table, row, column, "%10.3f", v.m_dAlphaOrCdc);
                break;
            case Cdc: SetValue(table, row, column, "%10.3f", v.m_dAlphaOrCdc); break;
            case Ce: SetValue(table, row, column, "%10.3f", v.m_dCe); break;
            case Cpt: SetValue(table, row, column, "%10.3f", v.m_dCpt); break;
            case Cds: SetValue(table, row, column, "%10.3f", v.m_dCds); break;
            case TauA1: SetValue(table, row, column, StressFormat(), v.m_dTauA1); break;
            case TauA2: SetValue(table, row, column, StressFormat(), v.m_dTauA2); break;
            case SigmaSa: SetValue(table, row, column, StressFormat(), v.m_dSigmaSa); break;
            case Aw:
                if (arrangement != nullptr)
                    table.SetCell(row, column, BarsOver(*arrangement, v.m_dAw, AreaFormat(), lengthUnit),
                                  cell::kRightMiddle);
                else
                    SetWord(table, row, column, "-");
                break;
            case Awn: SetValue(table, row, column, AreaFormat(), v.m_dAwn); break;
            case Verdict: break;
            }
            ++row;
        }
        SetWord(table, verdictRow, column, !v.IsCalculated() ? "-" : (v.m_nJudgement ? "OK" : "OUT"));
    }
    return 1;
}

int ShearCaseTables::PrintShearCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                         const CRcResultRootBase* checkPosition, int section, int side, int firstCase,
                                         int lastCase) const {
    // A missing position gives -1 even when only the height is asked for, unlike a missing result
    // or load case, which is noticed while drawing.
    if (checkPosition == nullptr) return -1;
    const bool spanRows = FootingTableSpanRows(side);
    const int n = GetShearRowCount(spanRows);
    // Four header rows above the quantities and four caption columns before the cases: cases 0 to
    // 5 give 10 columns, with the cases in columns 4 to 9.
    auto table = NewTable(n + 4, lastCase - firstCase + 5, Row12());
    auto* root = const_cast<CRcResultRootBase*>(checkPosition);
    const CRcShearStArrInfo* bars = checkPosition->GetPositionInt() != 0 ? root->GetShearArrangement() : nullptr;
    // Row n + 1 is the Aw row: the verdict is at n + 3 and Awn at n + 2. With n = 14 that is row
    // 15. It gets 3.6 font heights for its three lines, and this must come before the height is
    // returned, or measuring and drawing would differ.
    if (bars != nullptr) table->SetRowHeight(n + 1, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);

    table->SetCell(0, 1, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    const char* captions[] = {"荷重ｹｰｽ名", "慣性力の方向", "浮力"};
    for (int r = 1; r <= 3; ++r) table->SetCell(r, 1, captions[r - 1], cell::kLeftMiddle | cell::kMergeRight);
    for (int r = 0; r <= 3; ++r) table->SetCell(r, 2, "", cell::kDefault | cell::kMergeRight);
    if (!FillShearCaseRows(*table, 4, *checkPosition, bars, firstCase, lastCase, true, spanRows,
                           FootingTakesDeepBeamFactor(side)))
        return -1;

    // Sections 0 and 1 look up their case names in list 0, sections 2 and 3 in list 1.
    const int direction = section < 2 ? 0 : 1;
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 4 + k - firstCase;
        const auto* result = checkPosition->GetResult(k, 1);
        // The result holds the index of its load case, which need not equal k; a missing result or
        // load case ends the method before anything is drawn.
        const CTarvoCalcCaseBase* loadCase =
            result != nullptr ? Source().CalcCase(direction, result->GetCaseIndex(), false) : nullptr;
        if (loadCase == nullptr) return -1;
        SetWord(*table, 0, column, report::FormatText("%d", k + 1));
        std::string shown;
        std::string name = loadCase->m_strName;
        // The name is cut to the same width the case columns are given below, so a long name can't
        // run into the next case.
        Page().CutTextToWidth(shown, *surface, name, kCaseBlanks * Blank());
        table->SetCell(1, column, shown, cell::kLeftMiddle);
        SetWord(*table, 2, column, GetInertiaDirectionMark(result->GetInertiaDirection(), true));
        SetWord(*table, 3, column, GetConsiderName(result->GetBuoyancy(), 0));
    }
    table->SetColumnWidth(0, 0);
    table->SetColumnWidth(1, 27 * Blank());
    table->SetColumnWidth(2, 5 * Blank());
    table->SetColumnWidth(3, 7 * Blank());
    for (int c = 4; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, kCaseBlanks * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

// Differs from the footing's table in its single header row, and it needs no load case from the
// source: the state comes from the result's inertia direction, where 0 is 常時 and any other value
// 地震時.
int ShearCaseTables::PrintStateShearCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                              const CRcResultRootBase& checkPosition, int firstCase,
                                              int lastCase) const {
    const int n = GetShearRowCount(false);
    auto table = NewTable(n + 1, lastCase - firstCase + 5, Row12());
    auto& root = const_cast<CRcResultRootBase&>(checkPosition);
    const CRcShearStArrInfo* bars = checkPosition.GetPositionInt() != 0 ? root.GetShearArrangement() : nullptr;
    // The "使用斜引張鉄筋量" row (bar, spacing and area on three lines).
    if (bars != nullptr) table->SetRowHeight(n - 2, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);

    table->SetCell(0, 1, "荷重ｹｰｽ名", cell::kLeftMiddle | cell::kMergeRight);
    table->SetCell(0, 2, "", cell::kDefault | cell::kMergeRight);
    // With both span flags false there are no rows for a and α, so the default of deepBeamTaken
    // has no effect here.
    if (!FillShearCaseRows(*table, 1, checkPosition, bars, firstCase, lastCase, false, false)) return -1;
    for (int k = firstCase; k <= lastCase; ++k) {
        const auto* result = checkPosition.GetResult(k, 1);
        if (result == nullptr) return -1;
        table->SetCell(0, 4 + k - firstCase,
                       report::FormatText("(%d)%s", k + 1, result->GetInertiaDirection() != 0 ? "地震時" : "常時"),
                       cell::kLeftMiddle);
    }
    table->SetColumnWidth(0, 0);
    table->SetColumnWidth(1, 27 * Blank());
    table->SetColumnWidth(2, 5 * Blank());
    table->SetColumnWidth(3, 7 * Blank());
    for (int c = 4; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, kCaseBlanks * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

}  // namespace report
