/*
 * Fills the caption and case cells of the bending check tables from results that are already
 * stored, so apart from the OK/OUT comparison of required rebar no check is computed here. The
 * static helpers set the column counts, cell flags and number formats, and the three Fill methods
 * build on them. Each Fill method writes its captions first, then walks the cases column by
 * column, fetching the result through StoredResult. Return value 0 stops at the first missing item
 * and leaves the cells written so far in the table, so a caller has to test it before using the
 * table.
 */
#include "common/report/rc/rc_case_rows.h"

#include "common/model/forces/force_names.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/rc/section/rc_base.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <string>

namespace report {

namespace {

// Equal to the case column width kCaseBlanks, so a name cut to this length fits its column; change
// the two together.
constexpr int kCaseNameBlanks = 11;
constexpr char kCaseNameCaption[] = "計算ｹｰｽ名";

}  // namespace

int RcCaseRows::BendingColumnsPerLine(int bodyWidth, int blank, int x) {
    return CaseColumnsBeside(bodyWidth, blank, x, kCaptionBlanks);
}

int RcCaseRows::CaseColumnsBeside(int bodyWidth, int blank, int x, int captionBlanks) {
    // Guards the division below against a zero blank width.
    if (blank <= 0) return 1;
    // Integer division drops a partial column. With bodyWidth 1000, blank 5, x 20 and 41 caption
    // blanks, 1000 - 205 - 20 = 775 is left, and 775 / 55 gives 14 columns. When the captions
    // alone exceed the body the quotient is zero or negative, and max lifts it to 1.
    return std::max(1, (bodyWidth - captionBlanks * blank - x) / (kCaseBlanks * blank));
}

int RcCaseRows::GetInertiaCaseTableColumnsPerLine(int x) const {
    return CaseColumnsBeside(Page().GetPageWidth(), Blank(), x, kShearCaptionBlanks);
}

int RcCaseRows::GetCaseTableColumnsPerLine(int x) const {
    return CaseColumnsBeside(Page().GetPageWidth(), Blank(), x, kWallCaptionBlanks);
}

int RcCaseRows::GetBendingTableColumnsPerLine(int x) const {
    return BendingColumnsPerLine(Page().GetPageWidth(), Blank(), x);
}

void RcCaseRows::SetResultRowHead(CPrintTable& table, int row, std::string_view name, std::string_view symbol,
                                  int unitKind, bool fraction) const {
    table.SetCell(row, 1, std::string(name), fraction ? (cell::kLeftMiddle | cell::kMidLine) : cell::kLeftMiddle);
    table.SetCell(row, 2, std::string(symbol), cell::kDefault);
    table.SetCell(row, 3, unitKind < 0 ? std::string("-") : UnitText(unitKind), cell::kDefault);
}

const CRcStressAnswerInfo* RcCaseRows::StoredResult(const CRcResultRootBase& position, int list, int k, int part) {
    const CRcResultBase* result = list < 0 ? position.GetResult(k, part) : position.GetResult(list, k, part);
    // The cast turns both an absent result and one of another type into null, so callers need only
    // one test.
    return dynamic_cast<const CRcStressAnswerInfo*>(result);
}

void RcCaseRows::SetBlockCaption(CPrintTable& table, int first, int last, std::string_view caption) {
    // Each row except the last carries the merge flag, which joins it to the row below. For rows 4
    // to 10, rows 4 to 9 have the flag and row 10 ends the run; a one-row block gets no flag, so
    // it cannot merge into whatever follows.
    table.SetCell(first, 0, std::string(caption), first < last ? (cell::kMergeDown | cell::kDefault) : cell::kDefault);
    for (int r = first + 1; r <= last; ++r) table.SetCell(r, 0, "", r < last ? (cell::kMergeDown | cell::kDefault) : cell::kDefault);
}

void RcCaseRows::SetJudgementHead(CPrintTable& table, int row) {
    table.SetCell(row, 1, "判定", cell::kMergeRight | cell::kDefault);
    table.SetCell(row, 2, "", cell::kMergeRight | cell::kDefault);
    table.SetCell(row, 3, "", cell::kDefault);
}

void RcCaseRows::SetValue(CPrintTable& table, int row, int column, const char* format, double value) {
    table.SetCell(row, column, Number(format, value), cell::kRightMiddle);
}

void RcCaseRows::SetWord(CPrintTable& table, int row, int column, std::string_view word) {
    table.SetCell(row, column, std::string(word), cell::kDefault);
}

const char* RcCaseRows::ForceFormat() { return IsSi() ? "%10.1f" : "%10.2f"; }
const char* RcCaseRows::StressFormat() { return IsSi() ? "%10.3f" : "%10.2f"; }
const char* RcCaseRows::AreaFormat() { return IsSi() ? "%10.1f" : "%10.3f"; }

int RcCaseRows::FillCaseHeaderRows(graphics::DrawingSurface& surface, const CRcResultRootBase& position, int direction,
                                   int firstCase, int lastCase, CPrintTable& table, int mode, int springMode) const {
    // A negative direction overrides mode: the single list is read and only the load-state row is
    // written, so direction never serves as a list index in that case.
    const bool states = direction < 0;
    const bool fourRows = mode != 2;
    const int list = mode == 0 || states ? -1 : direction;
    if (states) {
        table.SetCell(0, 0, kCaseNameCaption, cell::kMergeRight | cell::kLeftMiddle);
        table.SetCell(0, 1, "", cell::kMergeRight | cell::kDefault);
        table.SetCell(0, 2, "", cell::kMergeRight | cell::kDefault);
    } else {
        const int rows = fourRows ? 4 : 2;
        // Indexed by row number. Entry 0 is only a placeholder, since row 0 gets the diagonal cell
        // and the loop starts at 1; with two header rows the last two entries go unused.
        const char* captions[] = {"", kCaseNameCaption, "慣性力の方向", "浮力"};
        table.SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
        for (int r = 1; r < rows; ++r) table.SetCell(r, 0, captions[r], cell::kMergeRight | cell::kLeftMiddle);
        for (int r = 0; r < rows; ++r) {
            table.SetCell(r, 1, "", cell::kMergeRight | cell::kDefault);
            table.SetCell(r, 2, "", cell::kMergeRight | cell::kDefault);
        }
    }
    for (int k = firstCase; k <= lastCase; ++k) {
        // Columns restart at 4 on every printed line of cases: with firstCase 8, case 10 goes to
        // column 6.
        const int column = 4 + k - firstCase;
        const CRcStressAnswerInfo* result = StoredResult(position, list, k, 1);
        if (result == nullptr) return 0;
        if (states) {
            SetWord(table, 0, column, result->GetInertiaDirection() != 0 ? "地震時" : "常時");
            continue;
        }
        // The load case is found by the index kept in the result, not by k, because k only counts
        // positions in the result list.
        const CTarvoCalcCaseBase* loadCase = Source().CalcCase(direction, result->GetCaseIndex(), mode == 2);
        if (loadCase == nullptr) return 0;
        // k counts from zero, so the first case prints as 1.
        SetWord(table, 0, column, report::FormatText("%d", k + 1));
        std::string name = loadCase->m_strName;
        std::string shown;
        // The cut is measured on the drawing surface, so it depends on the text's drawn width
        // rather than its character count.
        Page().CutTextToWidth(shown, surface, name, kCaseNameBlanks * Blank());
        table.SetCell(1, column, shown, cell::kLeftMiddle);
        if (!fourRows) continue;
        SetWord(table, 2, column, GetInertiaDirectionMark(result->GetInertiaDirection(), true));
        std::string buoyancy;
        // A negative springMode prints the buoyancy name alone; otherwise the cell joins 有 or 無
        // and the spring name with "･".
        if (springMode < 0)
            buoyancy = GetConsiderName(result->GetBuoyancy(), 0);
        else
            buoyancy = std::string(result->GetBuoyancy() ? "有" : "無") + "･" +
                       GetSpringName(result->m_nSpringKind, springMode, 0);
        SetWord(table, 3, column, buoyancy);
    }
    return 1;
}

int RcCaseRows::FillStressRows(const CRcResultRootBase& position, std::string_view caption, int list, int firstCase,
                               int lastCase, CPrintTable& table, int firstRow, bool axial, int part) const {
    struct Head {
        const char* name;
        const char* symbol;
        int unit;
        bool axialOnly;
    };
    // The order here must match the order of the SetValue calls in the case loop below, as both
    // simply count rows upward. Six entries are unconditional and three are axialOnly, which with
    // the judgement row gives kStressRows = 7 and kAxialStressRows = 10; a new entry needs a
    // matching value and a new constant.
    static constexpr Head kHeads[] = {
        {"曲げﾓｰﾒﾝﾄ", "Ｍ", 37, false},
        {"軸力", "Ｎ", 17, true},
        {"中立軸位置", "Ｘ", 4, false},
        {"ｺﾝｸﾘｰﾄ圧縮応力度", "@RD[σ][c]", 21, false},
        {"鉄筋引張応力度", "@RD[σ][s]", 21, false},
        {"鉄筋圧縮応力度", "@RD[σ][s]'", 21, true},
        {"ｺﾝｸﾘｰﾄ許容圧縮応力度", "@RD[σ][ca]", 21, false},
        {"鉄筋許容引張応力度", "@RD[σ][sa]", 21, false},
        {"鉄筋許容圧縮応力度", "@RD[σ][sa]'", 21, true},
    };
    const int rows = axial ? kAxialStressRows : kStressRows;
    const int last = firstRow + rows - 1;
    int r = firstRow;
    for (const Head& head : kHeads) {
        if (head.axialOnly && !axial) continue;
        SetResultRowHead(table, r++, head.name, head.symbol, head.unit);
    }
    SetJudgementHead(table, last);
    SetBlockCaption(table, firstRow, last, caption);

    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 4 + k - firstCase;
        const CRcStressAnswerInfo* result = StoredResult(position, list, k, part);
        if (result == nullptr) return 0;
        int row = firstRow;
        SetValue(table, row++, column, ForceFormat(), result->GetMoment());
        if (axial) SetValue(table, row++, column, ForceFormat(), result->m_dAxialForce);
        if (!result->IsCalculated()) {
            // Starts at the row after M, or after N in the axial form, so the forces stay visible
            // while the stress and allowable rows show "-".
            for (; row < last; ++row) SetWord(table, row, column, "-");
            SetWord(table, last, column, "-");
            continue;
        }
        // The neutral axis depth is printed only for partial compression; in other states the same
        // row shows the name of the state, which keeps the rows below aligned.
        if (result->m_nStressState == kStressPartialCompression)
            SetValue(table, row++, column, "%10.2f", result->m_dX);
        else
            SetWord(table, row++, column, StressStateName(result->m_nStressState));
        SetValue(table, row++, column, StressFormat(), result->m_dSigmaC);
        SetValue(table, row++, column, StressFormat(), result->m_dSigmaS);
        if (axial) SetValue(table, row++, column, StressFormat(), result->m_dSigmaSC);
        SetValue(table, row++, column, StressFormat(), result->m_dSigmaCa);
        SetValue(table, row++, column, StressFormat(), result->m_dSigmaSa);
        if (axial) SetValue(table, row++, column, StressFormat(), result->m_dSigmaSaC);
        // By now row has advanced to last: six values from firstRow, or nine in the axial form.
        SetWord(table, row, column, result->IsOk() ? "OK" : "OUT");
    }
    return 1;
}

int RcCaseRows::FillRequiredRebarRows(CRcResultRootBase& position, int firstCase, int lastCase, CPrintTable& table,
                                      int firstRow, bool byHeight) const {
    SetResultRowHead(table, firstRow, "曲げﾓｰﾒﾝﾄ", "Ｍ", 37);
    SetResultRowHead(table, firstRow + 1, byHeight ? "0.85･Ｈ" : "0.85･ｄ", "Ｚ", 4);
    SetResultRowHead(table, firstRow + 2, "鉄筋許容引張応力度", "@RD[σ][sa]", 21);
    SetResultRowHead(table, firstRow + 3, "必要鉄筋量", "@RD[Ａ][sn]", 5);
    SetResultRowHead(table, firstRow + 4, "使用鉄筋量", "@RD[Ａ][s]", 5);
    const int last = firstRow + kRequiredRebarRows - 1;
    SetJudgementHead(table, last);
    // The line breaks put one character on each line, which makes the caption read vertically.
    SetBlockCaption(table, firstRow, last, "曲\nげ\n照\n査");

    const CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    const CRcBase* section = bars != nullptr ? bars->GetSection() : nullptr;
    // The used area belongs to the position, not to a case, so it is read once and repeated in
    // every column. Without an arrangement or a section it is 0.
    const double used = section != nullptr ? section->GetFaceBarArea(0) : 0.0;
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 4 + k - firstCase;
        const CRcStressAnswerInfo* result = StoredResult(position, -1, k, 1);
        if (result == nullptr) return 0;
        SetValue(table, firstRow, column, ForceFormat(), result->GetMoment());
        if (!result->IsCalculated()) {
            for (int row = firstRow + 1; row < last; ++row) SetWord(table, row, column, "-");
            continue;
        }
        // The corbel check keeps its lever arm in the answer's first free value, Asn in record 0.
        const CRcNeedAs* record = const_cast<CRcStressAnswerInfo*>(result)->GetNeedAs(0);
        const double required = record != nullptr ? record->m_dAsRequired : 0.0;
        SetValue(table, firstRow + 1, column, ForceFormat(), result->m_dValue1);
        SetValue(table, firstRow + 2, column, StressFormat(), result->m_dSigmaSa);
        SetValue(table, firstRow + 3, column, AreaFormat(), required);
        SetValue(table, firstRow + 4, column, AreaFormat(), used);
        // The comparison uses the unrounded areas, not the printed ones. In SI units a used
        // 1234.52 against a required 1234.54 prints 1234.5 in both rows and still gives OUT; equal
        // areas give OK.
        SetWord(table, last, column, used >= required ? "OK" : "OUT");
    }
    return 1;
}

}  // namespace report
