/*
 * Fills a grid with the shear or the bending check of a footing position, one column per level-2
 * seismic case. Both Fill methods size and label the grid through Frame and Labels, then go
 * through the cases, writing the headings with CaseHeads and the figures with Number. They read
 * the block given to CopyIn by pointer, so it has to outlive the call to Fill. Verdicts are taken
 * from the stored results, and a colour is set right after the cell it belongs to, because
 * SetCellBackColour takes no row or column.
 */
#include "common/ui/results/footing_level2_tables.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/positions/rc_position.h"
#include "common/pile/stability/eq_case_root.h"

#include <string>

namespace results {

namespace {

using forms::kAlignCentre;
using forms::kAlignLeft;
using forms::kAlignRight;

struct RowLabel {
    const char* item;
    const char* symbol;
    int unitKind;  // CUnitLabel kind, 0 for "-"
};

// Rows 0-2 of the label columns and the frame of a table of `rows` rows.
void Frame(forms::GridCells& grid, int rows, int cases, const int (&widths)[3]) {
    grid.SetRows(rows);
    grid.SetCols(3 + cases);
    grid.SetFixedRows(3);
    grid.SetFixedCols(3);
    for (int col = 0; col < 3; ++col) {
        grid.SetMergeCol(col, true);
        grid.SetColWidth(col, widths[col]);
    }
    for (int col = 3; col < 3 + cases; ++col) grid.SetColWidth(col, 1200);
    grid.SetMergeRow(rows - 1, true);
    // Up to four cases (3 + 4 = 7 columns) the judgement row gets this height; from the fifth case
    // on it is left as it was.
    if (3 + cases <= 7) grid.SetRowHeight(rows - 1, 2);
    const char* heads[] = {"項目", "記号", "単位"};
    // Each heading word is repeated in rows 0 to 2 of its column, which is set to merge, just as
    // 判定 is repeated across the merged last row below.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) grid.SetGridCell(row, col, heads[col], kAlignCentre);
    for (int col = 0; col < 3; ++col) grid.SetGridCell(rows - 1, col, "判定", kAlignCentre);
}

// The array's length is not known here, so count must match it, and firstRow + count must stay
// above the judgement row.
void Labels(forms::GridCells& grid, int firstRow, const RowLabel* labels, int count) {
    CUnitLabel units(g_UnitSystem, 1);
    for (int i = 0; i < count; ++i) {
        const int row = firstRow + i;
        grid.SetGridCell(row, 0, labels[i].item, kAlignLeft);
        grid.SetGridCell(row, 1, labels[i].symbol, kAlignCentre);
        grid.SetGridCell(row, 2, labels[i].unitKind > 0 ? units.GetPlainText(labels[i].unitKind) : "-", kAlignCentre);
    }
}

// The three heading rows of case k.
void CaseHeads(forms::GridCells& grid, const Level2TableBlock& block, int k) {
    const int col = 3 + k;
    // block.cases is used without a test: the callers reach this only when CaseCount is above 0,
    // which rules out a null. A missing single case is headed with the names for zeros.
    const CTarvoSafetyLV2Base* eqCase = block.cases->GetCase(block.direction, k);
    const int side = eqCase != nullptr ? eqCase->m_nInertiaDirection : 0;
    const int buoyancy = eqCase != nullptr ? eqCase->m_nBuoyancy : 0;
    const int motion = eqCase != nullptr ? eqCase->m_nGroundMotion : 0;
    const int reduced = eqCase != nullptr ? eqCase->m_nSoilConstant : 0;
    grid.SetGridCell(0, col, "(" + std::to_string(k + 1) + ")" + GetSideWord(block.direction, side, 1), kAlignLeft);
    grid.SetGridCell(1, col, std::string("浮力") + GetConsiderName(buoyancy, 0), kAlignLeft);
    const std::string type = block.foundationType != 0
                                 ? std::string(GetSeismicTypeName(motion, 1)) + "･" + GetReduceName(reduced, 0)
                                 : std::string(GetSeismicTypeName(motion, 0));
    grid.SetGridCell(2, col, type, kAlignCentre);
}

// Leaves the colour alone, so a caller that wants the cell red sets the colour directly after this
// call, before another cell is written.
void Number(forms::GridCells& grid, int row, int col, const char* format, double value) {
    grid.SetGridCell(row, col, FormatNumberTrimmed(format, value), kAlignRight);
}

void Verdict(forms::GridCells& grid, int row, int col, bool ok) {
    grid.SetGridCell(row, col, ok ? "OK" : "OUT", kAlignCentre);
    grid.SetCellBackColour(ok ? kVerdictOkColour : kVerdictOutColour);
}

// Both ends are included: 4 to 16 also covers the judgement row of the shear table.
void Dashes(forms::GridCells& grid, int fromRow, int toRow, int col) {
    for (int row = fromRow; row <= toRow; ++row) grid.SetGridCell(row, col, "-", kAlignCentre);
}

int CaseCount(const Level2TableBlock& block) {
    return block.cases != nullptr ? block.cases->GetCaseCount(block.direction) : 0;
}

}  // namespace

// Without a block the grid stays untouched. Without a position or cases it still gets its frame
// and labels.
void ShearCapacityTablePresenter::Fill(forms::GridCells& grid) const {
    static constexpr RowLabel kRows[] = {
        {"設計せん断力", "Ｓd", 17}, {"部材幅", "ｂ", 4},          {"有効高", "ｄ", 4},
        {"補正係数", "Ｃe", 0},      {"補正係数", "Ｃpt", 0},      {"せん断ｽﾊﾟﾝ", "ａ", 4},
        {"割増係数", "Ｃdc", 0},     {"低減係数", "Ｃds", 0},      {"ｺﾝｸﾘｰﾄのせん断耐力", "Ｓc", 17},
        {"鉄筋のせん断耐力", "Ｓs", 17}, {"せん断耐力", "Ｐs", 17}, {"使用鉄筋量", "Ａw", 5},
        {"必要鉄筋量", "Ａwn", 5},
    };
    if (block_ == nullptr) return;
    const Level2TableBlock& block = *block_;
    const int cases = CaseCount(block);
    // 17 rows are 3 heading rows, the 13 of kRows and the judgement. A new label row has to change
    // this count, the count given to Labels and the fixed row numbers below.
    Frame(grid, 17, cases, {1750, 700, 650});
    Labels(grid, 3, kRows, 13);
    const bool si = g_UnitSystem == 1;
    const char* forces = si ? "%10.1f" : "%10.2f";
    const char* lengths = si ? "%10.1f" : "%10.2f";
    const char* areas = si ? "%10.1f" : "%10.3f";
    const char* factors = "%10.3f";
    for (int k = 0; k < cases && block.position != nullptr; ++k) {
        // The cast gives null for a missing result and for one of another type; either ends the
        // filling, and the remaining case columns stay blank.
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(block.position->GetResult(k, 1));
        if (r == nullptr) break;
        const int col = 3 + k;
        CaseHeads(grid, block, k);
        Number(grid, 3, col, forces, r->GetShear());
        if (r->IsCalculated() == 0) {
            Dashes(grid, 4, 16, col);
            continue;
        }
        Number(grid, 4, col, lengths, r->m_dB);
        Number(grid, 5, col, lengths, r->m_dD);
        Number(grid, 6, col, factors, r->m_dCe);
        Number(grid, 7, col, factors, r->m_dCpt);
        // Rows 8 to 10 (ａ, Ｃdc, Ｃds) belong together and are dashed as a group when the shear-span
        // correction is off.
        if (block.shearSpanCorrection == 1) {
            Number(grid, 8, col, lengths, r->m_dA);
            Number(grid, 9, col, factors, r->m_dAlphaOrCdc);
            Number(grid, 10, col, factors, r->m_dCds);
        } else {
            Dashes(grid, 8, 10, col);
        }
        Number(grid, 11, col, forces, r->m_dSc);
        Number(grid, 12, col, forces, r->m_dSs);
        Number(grid, 13, col, forces, r->m_dCapacityTotal);
        // Colours the Ｐs cell just written, following the stored judgement rather than a new
        // comparison with Ｓd.
        if (r->m_nJudgement == 0) grid.SetCellBackColour(kVerdictOutColour);
        Number(grid, 14, col, areas, r->m_dAw);
        // Colours Ａw, so it has to come before Ａwn is written. With Ａw 12.0 and Ａwn 15.0 the cell
        // is red; equal amounts leave it plain.
        if (r->m_dAwn > r->m_dAw) grid.SetCellBackColour(kVerdictOutColour);
        Number(grid, 15, col, areas, r->m_dAwn);
        Verdict(grid, 16, col, r->m_nJudgement != 0);
    }
}

// Works like the shear table, but on CRcFootingYieldMomentInfo results and with 12 rows: 3
// headings, 8 items and the judgement.
void MomentCheckTablePresenter::Fill(forms::GridCells& grid) const {
    static constexpr RowLabel kRows[] = {
        {"設計曲げﾓｰﾒﾝﾄ", "Ｍ", 37},     {"降伏曲げﾓｰﾒﾝﾄ", "Ｍy", 37}, {"中立軸位置", "ｘ", 4},
        {"圧縮端のひずみ", "εc", 0},     {"曲率", "φy", 8},            {"1/2･釣合鉄筋量", "1/2･Ａsb", 5},
        {"1/2･釣合鉄筋比", "1/2･ｐb", 45}, {"使用鉄筋量", "Ａst", 5},
    };
    if (block_ == nullptr) return;
    const Level2TableBlock& block = *block_;
    // The columns follow the number of results, not of cases. A null position gives 0, which also
    // keeps the loop below from dereferencing it.
    const int results = block.position != nullptr ? static_cast<int>(block.position->GetResultCount()) : 0;
    Frame(grid, 12, results, {1950, 730, 650});
    Labels(grid, 3, kRows, 8);
    const bool si = g_UnitSystem == 1;
    const char* moments = si ? "%10.1f" : "%10.2f";
    const char* lengths = si ? "%10.1f" : "%10.2f";
    const char* areas = si ? "%10.1f" : "%10.3f";
    const char* strains = "%13.5e";
    const char* ratios = "%10.3f";
    const int cases = CaseCount(block);
    // Both limits are needed: with 5 results and 3 cases, three columns are filled and two stay
    // blank; with more cases than results, the grid has no column for the surplus.
    for (int k = 0; k < cases && k < results; ++k) {
        const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(block.position->GetResult(k, 1));
        if (r == nullptr) break;
        const int col = 3 + k;
        CaseHeads(grid, block, k);
        Number(grid, 3, col, moments, r->GetMoment());
        if (r->IsCalculated() == 0) {
            Dashes(grid, 4, 11, col);
            continue;
        }
        Number(grid, 4, col, moments, r->m_dMy);
        if (r->m_nMomentOk == 0) grid.SetCellBackColour(kVerdictOutColour);
        // A failed section shows the state's name in place of ｘ; the strain, curvature and rebar
        // rows are still written as numbers.
        if (r->m_nStressState == kStressFailed)
            grid.SetGridCell(5, col, StressStateName(kStressFailed), kAlignCentre);
        else
            Number(grid, 5, col, lengths, r->m_dX);
        Number(grid, 6, col, strains, r->m_dEpsC);
        Number(grid, 7, col, strains, r->m_dPhiY);
        Number(grid, 8, col, areas, r->m_dBalancedAsHalf);
        Number(grid, 9, col, ratios, r->m_dBalancedRatioHalf);
        Number(grid, 10, col, areas, r->m_dAs);
        // Marks the used amount Ａst, not the balanced values above it, when the stored ratio check
        // fails.
        if (r->m_nRatioOk == 0) grid.SetCellBackColour(kVerdictOutColour);
        Verdict(grid, 11, col, r->m_nJudgement != 0);
    }
}

}  // namespace results
