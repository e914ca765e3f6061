/*
 * Draws the cap beam's level-2 bending check with the cases side by side, each result filling one
 * column to the right of three caption columns. The height depends only on the fixed number of
 * rows, so a measuring call returns before any result is read and a missing result shows up only
 * when drawing. Small helpers fill the cells with words, trimmed numbers or dashes. The column
 * widths are set last, just before the finished table is drawn.
 */
#include "pier/report/tables/level2/level2_case_tables.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_ultimate_results.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

void Word(CPrintTable& table, int row, int column, std::string_view word) {
    table.SetCell(row, column, std::string(word), cell::kDefault);
}

void Value(CPrintTable& table, int row, int column, const char* format, double value) {
    table.SetCell(row, column, FormatNumberTrimmed(format, value), cell::kRightMiddle);
}

// Both end rows are included.
void Dashes(CPrintTable& table, int firstRow, int lastRow, int column) {
    for (int row = firstRow; row <= lastRow; ++row) Word(table, row, column, "-");
}

// "判定" over the three caption columns of the row.
void JudgementHead(CPrintTable& table, int row) {
    // A cell with the merge flag joins its right neighbour, so columns 0 and 1 carry it and column
    // 2 ends the span.
    table.SetCell(row, 0, "判定", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 2, "", cell::kDefault);
}

}  // namespace

int Level2CaseTables::PrintUltimateMomentTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CPierBeamMomentRoot& root, int first, int last) const {
    // Three caption columns plus one per case: items 2 to 4 give 6 columns, with the cases in
    // columns 3 to 5.
    auto table = NewTable(9, last - first + 4, Row12());
    if (!surface) return TableHeight(*table);
    table->SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    table->SetCell(0, 1, "", cell::kMergeRight | cell::kDefault);
    table->SetCell(0, 2, "", cell::kDefault);
    table->SetCell(1, 0, "ケース名", cell::kLeftMiddle | cell::kMergeRight);
    table->SetCell(1, 1, "", cell::kDefault);
    table->SetCell(1, 2, "", cell::kDefault);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;
    };
    static constexpr Row kRows[] = {
        {"設計曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][d]", 37}, {"最大抵抗曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][u]", 37}, {"中立軸位置", "Ｘ", 4},
        {"圧縮端のひずみ", "@RD[ε][c]", -1},  {"曲率", "@RD[φ][u]", 8},               {"使用鉄筋量", "@RD[Ａ][s]", 5},
    };
    // Entry i captions table row 2 + i, so the order of kRows must match the rows the case loop
    // fills below, from the design moment in row 2 to the steel area in row 7.
    for (int i = 0; i < 6; ++i) SetCaseConditionRow(*table, 2 + i, kRows[i].name, kRows[i].symbol, kRows[i].unit, false);
    JudgementHead(*table, 8);
    const CPierBeamInfo& beam = Model().GetBeamInfo();
    for (int i = first; i <= last; ++i) {
        const int column = 3 + i - first;
        const CPierBeamUltimetMomentResult* item = root.GetLevel2Result(i);
        // The table is drawn only at the end, so leaving here puts nothing of it on the surface.
        if (item == nullptr) return -1;
        Word(*table, 0, column, report::FormatText("%d", i + 1));
        // The type indexes the case names, so a stored value outside 0 to 1 is pulled to the
        // nearer end: 2 reads name 1, and -1 reads name 0.
        const int type = std::clamp(item->m_nMotionType, 0, 1);
        Word(*table, 1, column, beam.m_yieldInfo.m_strCaseName[static_cast<std::size_t>(type)]);
        Value(*table, 2, column, ForceFormat(), item->m_dMoment);
        Value(*table, 3, column, ForceFormat(), item->m_dMu);
        // A negative neutral axis marks a case without these section values, so its depth, strain
        // and curvature show dashes while moments, steel area and verdict are still printed. Zero
        // counts as a value.
        if (item->m_dNeutralAxis < 0.0) {
            Dashes(*table, 4, 6, column);
        } else {
            Value(*table, 4, column, ForceFormat(), item->m_dNeutralAxis);
            Value(*table, 5, column, "%13.5e", item->m_dEpsCu);
            Value(*table, 6, column, "%13.5e", item->m_dPhiU);
        }
        Value(*table, 7, column, AreaFormat(), item->m_dAs);
        Word(*table, 8, column, item->m_bPass ? "OK" : "OUT");
    }
    int names = 15 * Blank();
    for (int r = 2; r <= 5; ++r) names = std::max(names, TextWidth(*surface, *table, table->Cell(r, 0).m_strText));
    table->SetColumnWidth(0, names + Mm(2.0));
    table->SetColumnWidth(1, 8 * Blank());
    table->SetColumnWidth(2, 7 * Blank());
    // Case columns have a fixed width whatever their text, so the table widens only with the
    // number of cases: three cases take 42 blanks.
    for (int c = 3; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, 14 * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

}  // namespace pier
