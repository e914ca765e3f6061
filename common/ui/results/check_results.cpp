/*
 * Fills the grids of two checks, bending stress with minimum rebar and shear, one column per load
 * case. Both Fill methods work in the same order: they size the grid from the edition and the
 * number of results, write the labels, write the cases through the shared cell helpers and finally
 * stretch the heading row. The row positions used for labels and for values are computed
 * separately from the same constants, so they have to be changed in pairs. The unit system and the
 * edition are read from globals at the time of the call.
 */
#include "common/ui/results/check_results.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/model/units.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/forms/grid_cells.h"

namespace results {

namespace {
using forms::GridCells;
using forms::kAlignCentre;
using forms::kAlignLeft;
using forms::kAlignRight;

// The header rows of the case columns.
constexpr int kCaseNameRow = 1, kInertiaRow = 2, kBuoyancyRow = 3, kMomentRow = 4;

// Never returns less than kMinCaseColumns, so a block with few or no results still gets a
// full-width grid whose spare columns stay blank. ResultCount gives the true number, which the
// loops must use.
int CaseColumns(const CheckResultBlock* block) {
    const std::size_t results = block != nullptr && block->position != nullptr ? block->position->GetResultCount() : 0;
    return std::max(kMinCaseColumns, static_cast<int>(results));
}

int ResultCount(const CheckResultBlock* block) {
    return block != nullptr && block->position != nullptr ? static_cast<int>(block->position->GetResultCount()) : 0;
}

// Writes the same text into the label columns first to last of a row, which merge into one cell.
void SetLabel(GridCells& grid, int row, int first, int last, const char* text, int alignment) {
    // Merging relies on the cells holding identical text, and on the row having been switched to
    // merging in Fill.
    for (int col = first; col <= last; ++col) grid.SetGridCell(row, col, text, alignment);
}

// An item row: name (left), symbol and unit (centred) in three label columns from `nameCol`.
void SetItem(GridCells& grid, int row, int nameCol, const char* name, const char* symbol, const std::string& unit) {
    grid.SetGridCell(row, nameCol, name, kAlignLeft);
    grid.SetGridCell(row, nameCol + 1, symbol, kAlignCentre);
    grid.SetGridCell(row, nameCol + 2, unit, kAlignCentre);
}

// The case rows 0 to 4 of a result's column: its number, name, inertia direction, buoyancy and
// moment (untrimmed).
void SetCaseHead(GridCells& grid, int col, int number, const CRcResultBase& result,
                 const std::vector<std::string>& names, const char* momentFormat) {
    grid.SetGridCell(0, col, std::to_string(number), kAlignCentre);
    const int index = result.m_nCaseIndex;
    // The name is looked up by the result's own case index, not by its column number. An index of
    // -1, or one past the end of the list, leaves the name blank.
    const std::string name =
        index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)] : "";
    grid.SetGridCell(kCaseNameRow, col, name, kAlignCentre);
    grid.SetGridCell(kInertiaRow, col, GetInertiaDirectionMark(result.m_nInertiaDirection, true), kAlignCentre);
    grid.SetGridCell(kBuoyancyRow, col, GetConsiderName(result.m_nBuoyancy, 0), kAlignCentre);
    // The moment keeps its sign here, whereas the Md row of the minimum-rebar part shows its
    // magnitude: -85 in this row is 85 there.
    grid.SetGridCell(kMomentRow, col, FormatNumber(momentFormat, result.m_dMoment), kAlignRight);
}

// The colour calls take no row or column, so they have to follow directly on the SetGridCell that
// writes the verdict.
void SetVerdict(GridCells& grid, int row, int col, bool ok) {
    grid.SetGridCell(row, col, ok ? "OK" : "OUT", kAlignCentre);
    grid.SetCellBackColour(ok ? kVerdictOkColour : kVerdictOutColour);
    grid.SetCellForeColour(kVerdictTextColour);
}

// Recolours a cell that already holds its value, so it selects the cell first and leaves the text
// alone. Call it after SetValue for the same cell.
void MarkCell(GridCells& grid, int row, int col, std::int32_t colour) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetCellBackColour(colour);
    grid.SetCellForeColour(kVerdictTextColour);
}

void SetDashes(GridCells& grid, int col, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) grid.SetGridCell(row, col, "-", kAlignCentre);
}

// The moment table asks for trimmed numbers and the shear table for untrimmed ones, so the flag is
// part of each table's appearance.
void SetValue(GridCells& grid, int row, int col, const char* format, double value, bool trimmed) {
    grid.SetGridCell(row, col, trimmed ? FormatNumberTrimmed(format, value) : FormatNumber(format, value), kAlignRight);
}

// A minimum-rebar row: its texts and, per case, the value it takes from the result.
struct MinRebarRow {
    const char* name;
    const char* symbol;
    int unitKind;  // areas and moments alike in the rows' one format
    // Takes both objects because the design moment lives in the result and the other quantities in
    // its record; each getter ignores the one it does not need.
    double (*value)(const CRcResultBase& result, const CRcNeedAs& record);
};

double TakeAst(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dAsTension; }
double TakeAsn(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dAsRequired; }
// A required area of 9.0 gives 9.0 × 4 / 3 = 12.0.
double TakeFourThirdsAsn(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dAsRequired * 4.0 / 3.0; }
double TakeAsMin(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dAsMin1; }
double TakeMd(const CRcResultBase& result, const CRcNeedAs&) { return std::fabs(result.m_dMoment); }
double TakeMc(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dMc; }
double TakeThreeQuartersMc(const CRcResultBase&, const CRcNeedAs& r) { return 0.75 * r.m_dMc; }
double TakeSeventeenTenthsMd(const CRcResultBase& result, const CRcNeedAs&) { return 1.7 * std::fabs(result.m_dMoment); }
double TakeMu(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dMu; }
double TakeAs5(const CRcResultBase&, const CRcNeedAs& r) { return r.m_dAsMinLast; }

// The rows that several layouts share are named once and copied into the arrays, so a change to a
// text or getter here reaches every layout that lists it.
constexpr MinRebarRow kAst{"引張鉄筋量", "Ａst", 5, TakeAst};
constexpr MinRebarRow kMd{"設計曲げﾓｰﾒﾝﾄ", "Ｍd", 37, TakeMd};
constexpr MinRebarRow kMc{"ひびわれﾓｰﾒﾝﾄ", "Ｍc", 37, TakeMc};
constexpr MinRebarRow kThreeQuartersMc{"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･Ｍc", 37, TakeThreeQuartersMc};
constexpr MinRebarRow kAs5{"5cm2/m以上面積", "As5", 5, TakeAs5};

constexpr MinRebarRow kFourThirdsRows[] = {
    kAst,
    {"必要鉄筋量", "Ａsn", 5, TakeAsn},
    {"4/3･必要鉄筋量", "4/3･Ａsn", 5, TakeFourThirdsAsn},
    {"0.005･b･d", "Asmin", 5, TakeAsMin},
};
constexpr MinRebarRow kCrackingRows[] = {kAst, kMd, kMc, kThreeQuartersMc, {"0.002･b･d", "Asmin", 5, TakeAsMin}};
constexpr MinRebarRow kUltimateRows[] = {
    kAst, kMd, kMc, {"1.7設計曲げﾓｰﾒﾝﾄ", "1.7Ｍd", 37, TakeSeventeenTenthsMd}, {"終局曲げﾓｰﾒﾝﾄ", "Ｍu", 37, TakeMu}, kAs5,
};
constexpr MinRebarRow kFailureRows[] = {
    kAst, kMd, kMc, kThreeQuartersMc, {"破壊抵抗曲げﾓｰﾒﾝﾄ", "Ｍu", 37, TakeMu}, kAs5,
};

// Labels, values and the row count all come from the array chosen here, which keeps them in step
// when a row is added. The arrays are static, so the span outlives the call.
std::span<const MinRebarRow> MinRebarRows(MomentCheckResultTable::MinRebarLayout layout) {
    using L = MomentCheckResultTable::MinRebarLayout;
    switch (layout) {
    case L::FourThirds: return kFourThirdsRows;
    case L::CrackingMoment: return kCrackingRows;
    case L::UltimateMoment: return kUltimateRows;
    case L::FailureMoment: return kFailureRows;
    }
    return kFourThirdsRows;
}

// Rows 5 to 9 hold the stress values, row 10 their verdict, and the rows of the chosen layout
// start at 11.
constexpr int kStressVerdictRow = 10;
constexpr int kFirstMinRebarRow = 11;
}  // namespace

// A rule from 1 to 4 wins over the edition. Otherwise edition 0 gives FourThirds, 1 and 2 give
// CrackingMoment, and any other value, negative ones included, gives UltimateMoment.
MomentCheckResultTable::MinRebarLayout MomentCheckResultTable::LayoutFor(int rule, int edition) {
    switch (rule) {
    case 1: return MinRebarLayout::FailureMoment;
    case 2: return MinRebarLayout::FourThirds;
    case 3: return MinRebarLayout::CrackingMoment;
    case 4: return MinRebarLayout::UltimateMoment;
    default: break;
    }
    if (edition == 0) return MinRebarLayout::FourThirds;
    if (edition == 1 || edition == 2) return MinRebarLayout::CrackingMoment;
    return MinRebarLayout::UltimateMoment;
}

// FourThirds has 4 rows, so the table has 11 + 4 + 1 = 16 rows with the verdict in row 15.
// CrackingMoment comes to 17, and UltimateMoment and FailureMoment to 18.
int MomentCheckResultTable::RowCount(int rule, int edition) {
    // The minimum-rebar rows and their verdict follow row 10.
    return kFirstMinRebarRow + static_cast<int>(MinRebarRows(LayoutFor(rule, edition)).size()) + 1;
}

void MomentCheckResultTable::Fill(GridCells& grid) const {
    const bool si = IsSI();
    const char* momentFormat = si ? "%10.1f" : "%10.2f";
    const char* axisFormat = "%10.2f";
    const char* stressFormat = si ? "%10.3f" : "%10.2f";
    const char* minRebarFormat = si ? "%10.1f" : "%10.3f";
    // A null block reads as rule 0, so the edition alone picks the labels of an empty table.
    const int rule = block_ != nullptr ? block_->minRebarRule : 0;
    const MinRebarLayout layout = LayoutFor(rule, g_CodeEdition);
    const std::span<const MinRebarRow> minRows = MinRebarRows(layout);
    const int rows = RowCount(rule, g_CodeEdition);
    // The verdict takes the last row, directly after the layout's rows, so it moves with the
    // layout's length.
    const int minVerdictRow = rows - 1;
    const int caseCols = CaseColumns(block_);

    grid.SetRows(rows);
    grid.SetCols(kLabelColumns + caseCols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(kLabelColumns);
    // Merging is switched on before any text is written; the repeated texts of column 0 and of the
    // wide labels depend on it.
    for (int col = 0; col < kLabelColumns; ++col) grid.SetMergeCol(col, true);
    for (int row = 0; row < rows; ++row) grid.SetMergeRow(row, true);
    const int labelWidths[kLabelColumns] = {1000, 1500, 800, 800};
    for (int col = 0; col < kLabelColumns; ++col) grid.SetColWidth(col, labelWidths[col]);
    for (int col = kLabelColumns; col < kLabelColumns + caseCols; ++col) grid.SetColWidth(col, 1000);

    for (int row = 5; row <= 11; ++row) grid.SetGridCell(row, 0, "応力度照査", kAlignCentre);
    for (int row = 12; row < rows; ++row) grid.SetGridCell(row, 0, "最小鉄筋量", kAlignCentre);
    SetLabel(grid, 0, 0, 3, "ｹｰｽ", kAlignLeft);
    SetLabel(grid, kCaseNameRow, 0, 3, "荷重ｹｰｽ名", kAlignLeft);
    SetLabel(grid, kInertiaRow, 0, 3, "慣性力の方向", kAlignLeft);
    SetLabel(grid, kBuoyancyRow, 0, 3, "浮力", kAlignLeft);
    SetLabel(grid, kStressVerdictRow, 1, 3, "判定", kAlignCentre);

    CUnitLabel units(g_UnitSystem, 1);
    SetItem(grid, 4, 1, "曲げﾓｰﾒﾝﾄ", "Ｍ", units.GetPlainText(37));
    SetItem(grid, 5, 1, "中立軸位置", "ｘ", units.GetPlainText(4));
    SetItem(grid, 6, 1, "圧縮応力度", "σc", units.GetPlainText(21));
    SetItem(grid, 7, 1, "引張応力度", "σs", units.GetPlainText(21));
    SetItem(grid, 8, 1, "許容圧縮応力度", "σca", units.GetPlainText(21));
    SetItem(grid, 9, 1, "許容引張応力度", "σsa", units.GetPlainText(21));
    for (std::size_t i = 0; i < minRows.size(); ++i)
        SetItem(grid, kFirstMinRebarRow + static_cast<int>(i), 1, minRows[i].name, minRows[i].symbol,
                units.GetPlainText(minRows[i].unitKind));
    SetLabel(grid, minVerdictRow, 1, 3, "判定", kAlignCentre);

    const int results = ResultCount(block_);
    for (int j = 0; j < results; ++j) {
        CRcResultBase* base = block_->position->GetResult(j, 0);
        // A null or differently typed result yields a null record, and the loop ends there instead
        // of leaving a gap, so the columns after it keep no text.
        auto* result = dynamic_cast<CRcMomentResultBase*>(base);
        CRcNeedAs* record = result != nullptr ? result->GetNeedAs(0) : nullptr;
        if (record == nullptr) break;
        const int col = kLabelColumns + j;
        SetCaseHead(grid, col, j + 1, *result, block_->caseNames, momentFormat);
        // The head, with the moment in row 4, is already written, so the dashes start at row 5 and
        // run through both verdicts.
        if (result->IsCalculated() == 0) {
            SetDashes(grid, col, 5, minVerdictRow);
            continue;
        }
        SetValue(grid, 5, col, axisFormat, result->m_dX, true);
        SetValue(grid, 6, col, stressFormat, result->m_dSigmaC, true);
        SetValue(grid, 7, col, stressFormat, result->m_dSigmaS, true);
        SetValue(grid, 8, col, stressFormat, result->m_dSigmaCa, true);
        SetValue(grid, 9, col, stressFormat, result->m_dSigmaSa, true);
        // Both flags must be non-zero for OK. If the concrete flag is 0 and the steel flag 1, the
        // verdict is OUT and just the σc cell in row 6 is marked, which shows which stress caused
        // it.
        const bool stressesOk = result->m_nSigmaCOk != 0 && result->m_nSigmaSOk != 0;
        SetVerdict(grid, kStressVerdictRow, col, stressesOk);
        if (!stressesOk) {
            if (result->m_nSigmaCOk == 0) MarkCell(grid, 6, col, kVerdictOutColour);
            if (result->m_nSigmaSOk == 0) MarkCell(grid, 7, col, kVerdictOutColour);
        }
        for (std::size_t i = 0; i < minRows.size(); ++i)
            SetValue(grid, kFirstMinRebarRow + static_cast<int>(i), col, minRebarFormat,
                     minRows[i].value(*result, *record), true);
        // This verdict comes from the result's own check flag; it is not worked out from the
        // values written above it.
        SetVerdict(grid, minVerdictRow, col, result->GetCheckFlag() != 0);
    }

    // Room for the case names' lines in the heading row.
    const bool fewCases = results <= kMinCaseColumns;
    // The heading takes up what a shorter layout leaves free. With few cases, 16, 17 and 18 rows
    // get factors 4, 3 and 2, so at equal row heights each table is 19 rows tall: 15 + 4, 16 + 3
    // and 17 + 2. With more cases the factors drop by one and the total is 18.
    int times = 1;
    switch (layout) {
    case MinRebarLayout::FourThirds: times = fewCases ? 4 : 3; break;
    case MinRebarLayout::CrackingMoment: times = fewCases ? 3 : 2; break;
    default: times = fewCases ? 2 : 1; break;
    }
    if (times > 1) grid.SetRowHeight(0, grid.RowHeight(0) * times);
}

void ShearCheckResultTable::Fill(GridCells& grid) const {
    const bool si = IsSI();
    const int edition = g_CodeEdition;
    // From edition 3 the table gains rows 9 to 13 for the shear span and the correction factors;
    // earlier editions go straight from row 8 to the allowables.
    const bool newer = edition >= 3;
    const char* forceFormat = si ? "%10.1f" : "%10.2f";
    const char* stressFormat = si ? "%10.3f" : "%10.2f";
    const char* factorFormat = "%10.3f";
    const int rows = RowCount(edition);
    const int verdictRow = rows - 1;
    // Counted back from the verdict so that the same code serves both lengths. RowCount has to
    // give 12 rows before edition 3 and 17 from then on, which puts τa1 in row 9 or 14, directly
    // after the last item.
    const int tauA1Row = verdictRow - 2, tauA2Row = verdictRow - 1;
    const int caseCols = CaseColumns(block_);

    grid.SetRows(rows);
    grid.SetCols(kLabelColumns + caseCols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(kLabelColumns);
    for (int col = 0; col < kLabelColumns; ++col) grid.SetMergeCol(col, true);
    for (int row = 0; row <= 4; ++row) grid.SetMergeRow(row, true);
    grid.SetMergeRow(verdictRow, true);
    const int labelWidths[kLabelColumns] = {2000, 800, 800};
    for (int col = 0; col < kLabelColumns; ++col) grid.SetColWidth(col, labelWidths[col]);
    for (int col = kLabelColumns; col < kLabelColumns + caseCols; ++col) grid.SetColWidth(col, 1000);

    SetLabel(grid, 0, 0, 2, "ｹｰｽ", kAlignLeft);
    SetLabel(grid, kCaseNameRow, 0, 2, "荷重ｹｰｽ名", kAlignLeft);
    SetLabel(grid, kInertiaRow, 0, 2, "慣性力の方向", kAlignLeft);
    SetLabel(grid, kBuoyancyRow, 0, 2, "浮力", kAlignLeft);
    SetLabel(grid, verdictRow, 0, 2, "判定", kAlignCentre);

    CUnitLabel units(g_UnitSystem, 1);
    SetItem(grid, 4, 0, "曲げﾓｰﾒﾝﾄ", "Ｍ", units.GetPlainText(37));
    SetItem(grid, 5, 0, "せん断力", "Ｓ", units.GetPlainText(17));
    SetItem(grid, 6, 0, "有効高変化考慮時", "Ｓh", units.GetPlainText(17));
    SetItem(grid, 7, 0, "平均せん断応力度", "τm", units.GetPlainText(21));
    // The effective depth is a length (kind 4, mm or cm); kind 19 would read "N/mm".
    SetItem(grid, 8, 0, "有効高", "ｄ", units.GetPlainText(4));
    if (newer) {
        SetItem(grid, 9, 0, "せん断ｽﾊﾟﾝ", "ａ", units.GetPlainText(4));
        SetItem(grid, 10, 0, "有効高に関する補正係数", "Ｃe", "-");
        SetItem(grid, 11, 0, "引張鉄筋比の補正係数", "Ｃpt", "-");
        SetItem(grid, 12, 0, "せん断ｽﾊﾟﾝ比割増係数", "Ｃdc", "-");
        SetItem(grid, 13, 0, "せん断ｽﾊﾟﾝ比低減係数", "Ｃds", "-");
    }
    SetItem(grid, tauA1Row, 0, "許容せん断応力度", "τa1", units.GetPlainText(21));
    SetItem(grid, tauA2Row, 0, "許容せん断応力度", "τa2", units.GetPlainText(21));

    const int results = ResultCount(block_);
    // Matters from edition 3 on, where edition 4 shows the span factors regardless and edition 3
    // needs a non-zero mode flag. The block is tested because this line also runs when there is
    // none.
    const bool spanFactors = block_ != nullptr && (block_->modeFlag != 0 || edition == 4);
    for (int j = 0; j < results; ++j) {
        CRcResultBase* base = block_->position->GetResult(j, 0);
        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(base);
        if (result == nullptr) break;
        const int col = kLabelColumns + j;
        SetCaseHead(grid, col, j + 1, *result, block_->caseNames, forceFormat);
        // As in the moment table, the head stays and the dashes begin below the moment, here
        // covering the allowables and the verdict too.
        if (result->IsCalculated() == 0) {
            SetDashes(grid, col, 5, verdictRow);
            continue;
        }
        SetValue(grid, 5, col, forceFormat, result->m_dShear, false);
        SetValue(grid, 6, col, forceFormat, result->m_dSh, false);
        SetValue(grid, 7, col, stressFormat, result->m_dTauM, false);
        SetValue(grid, 8, col, forceFormat, result->m_dD, false);
        if (newer) {
            // The span needs a positive value as well as the flag, so a length of 0 shows a dash
            // while Cdc and Cds may still show numbers in the same column.
            if (spanFactors && result->m_dA > 0.0) SetValue(grid, 9, col, forceFormat, result->m_dA, false);
            else SetDashes(grid, col, 9, 9);
            SetValue(grid, 10, col, factorFormat, result->m_dCe, false);
            SetValue(grid, 11, col, factorFormat, result->m_dCpt, false);
            if (spanFactors) {
                SetValue(grid, 12, col, factorFormat, result->m_dAlphaOrCdc, false);
                SetValue(grid, 13, col, factorFormat, result->m_dCds, false);
            } else {
                SetDashes(grid, col, 12, 13);
            }
        }
        SetValue(grid, tauA1Row, col, stressFormat, result->m_dTauA1, false);
        SetValue(grid, tauA2Row, col, stressFormat, result->m_dTauA2, false);

        // The two flags are held by the beam and column types, not by the common shear type, so
        // each is tried in turn. A result of neither type keeps both at 0, which counts as not met
        // in the marking below.
        std::int32_t tauA1Ok = 0, tauA2Ok = 0;
        if (const auto* beam = dynamic_cast<const CRcBeamShearResult*>(result)) {
            tauA1Ok = beam->m_nTauA1Ok;
            tauA2Ok = beam->m_nTauA2Ok;
        } else if (const auto* column = dynamic_cast<const CRcColumnShearResult*>(result)) {
            tauA1Ok = column->m_nTauA1Ok;
            tauA2Ok = column->m_nTauA2Ok;
        }
        // The verdict follows the stored judgement and the flags merely choose the cells to
        // colour. With flags 0 for τa1 and 1 for τa2, a judgement of 0 marks τa1 in the OUT
        // colour, while a non-zero judgement leaves the verdict at OK and gives τa1 the warning
        // colour.
        const bool ok = result->m_nJudgement != 0;
        SetVerdict(grid, verdictRow, col, ok);
        if (!ok) {
            if (tauA1Ok == 0) MarkCell(grid, tauA1Row, col, kVerdictOutColour);
            if (tauA2Ok == 0) MarkCell(grid, tauA2Row, col, kVerdictOutColour);
        } else if (tauA1Ok == 0) {
            MarkCell(grid, tauA1Row, col, kTauA1WarningColour);
        }
    }

    // Read before row 0 is stretched, because the verdict row's height below is a multiple of the
    // original height.
    const int headHeight = grid.RowHeight(0);
    const bool fewCases = results <= kMinCaseColumns;
    // The short table puts its spare height into the heading and the verdict. With few cases, 12
    // rows come to 4 + 10 + 4 = 18 row heights, the same as 17 rows with a double heading, 2 + 16;
    // with more cases both come to 17.
    if (!newer) {
        grid.SetRowHeight(0, headHeight * (fewCases ? 4 : 3));
        grid.SetRowHeight(verdictRow, headHeight * 4);
    } else if (fewCases) {
        grid.SetRowHeight(0, headHeight * 2);
    }
}

}  // namespace results
