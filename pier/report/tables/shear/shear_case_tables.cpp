/*
 * Builds two tables for a run of column shear positions: the resisting shear of the governing case
 * and the full stress check of a chosen case. Both begin with the same force rows and add their
 * own block beneath; three head columns hold name, symbol and unit, and each position gets one
 * column after them. The row count is fixed before filling and must match what the fillers write,
 * which depends on the edition and the axial correction. A filler returns 0 when a position is
 * missing, and the printer then returns -1 without drawing.
 */
#include "pier/report/tables/shear/shear_case_tables.h"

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
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>

namespace pier {

// ---- the column's tables ----

void ShearCaseTables::ColumnRowHead(CPrintTable& table, int row, const char* name, const char* symbol,
                                    int unitKind) const {
    table.SetCell(row, 0, name, cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    table.SetCell(row, 1, symbol, cell::kLeftMiddle);
    // A negative unit kind stands for a quantity without a unit.
    table.SetCell(row, 2, unitKind < 0 ? std::string("-") : UnitText(unitKind), cell::kDefault);
}

int ShearCaseTables::FillColumnForceRows(const CColumnShearCaseInfo& shearCase, int firstPosition, int lastPosition,
                                         CPrintTable& table, bool fromH8) const {
    // The caption spans the three head columns. The row has no unit cell, which is why its values
    // carry their own "m".
    table.SetCell(0, 0, "柱基部からの位置", cell::kDefault | cell::kMergeRight);
    table.SetCell(0, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(0, 2, "", cell::kDefault);
    ColumnRowHead(table, 1, "曲げモーメント", "Ｍ", 37);
    ColumnRowHead(table, 2, "軸力", "Ｎ", 17);
    ColumnRowHead(table, 3, "せん断力", "Ｓ", 17);
    // The Sh row exists for older editions only. The next block therefore starts at row 4 from H8
    // on and at row 5 before it, and the printers pass that row in.
    if (!fromH8) ColumnRowHead(table, 4, "", "@RD[Ｓ][h]", 17);
    for (int k = firstPosition; k <= lastPosition; ++k) {
        // Position numbers are turned into columns after the three head columns: with
        // firstPosition 2, position 4 goes to column 3 + 4 - 2 = 5. Both ends of the range are
        // included.
        const int column = 3 + k - firstPosition;
        const CColumnShearInfo* p = shearCase.FindPositionByNumber(k);
        // The table is half filled at this point, so the caller must not draw it.
        if (p == nullptr) return 0;
        const CRcColumnShearResult& r = p->m_result;
        SetValue(table, 0, column, "%10.3f m", p->m_dHeight);
        SetValue(table, 1, column, ForceFormat(), r.GetMoment());
        SetValue(table, 2, column, ForceFormat(), r.m_dAxialForce);
        SetValue(table, 3, column, ForceFormat(), r.GetShear());
        if (!fromH8) SetValue(table, 4, column, ForceFormat(), r.m_dSh);
    }
    return 1;
}

int ShearCaseTables::FillResistingShearRows(const CColumnShearCaseInfo& shearCase, int firstRow, int firstPosition,
                                            int lastPosition, CPrintTable& table) const {
    ColumnRowHead(table, firstRow, "", "@RD[Ｓ][c]", 17);
    ColumnRowHead(table, firstRow + 1, "", "@RD[Ｓ][s]", 17);
    ColumnRowHead(table, firstRow + 2, "", "@RD[Ｓ][c]+@RD[Ｓ][s]", 17);
    for (int k = firstPosition; k <= lastPosition; ++k) {
        const int column = 3 + k - firstPosition;
        const CColumnShearInfo* p = shearCase.FindPositionByNumber(k);
        if (p == nullptr) return 0;
        SetValue(table, firstRow, column, ForceFormat(), p->m_result.m_dSc);
        SetValue(table, firstRow + 1, column, ForceFormat(), p->m_result.m_dSs);
        // Added from the stored values, not the printed ones, so the last digit may differ: at one
        // decimal, 10.04 and 10.04 print as 10.0 and 10.0 but their sum as 20.1.
        SetValue(table, firstRow + 2, column, ForceFormat(), p->m_result.m_dSc + p->m_result.m_dSs);
    }
    return 1;
}

int ShearCaseTables::FillColumnShearCheckRows(const CColumnShearCaseInfo& shearCase, int firstRow, int direction,
                                              int firstPosition, int lastPosition, CPrintTable& table, bool fromH8,
                                              bool axial) const {
    // The quantities that can appear as rows. A new one needs a value here, an entry in the row
    // list, a case in the switch and one more row in the count of PrintColumnShearCheckTable.
    enum Quantity { B, D, TauM, Ce, Pt, Cpt, Mo, CN, TauA1, TauA2, SigmaSa, Aw, Awn };
    struct Row {
        Quantity q;
        const char* name;
        const char* symbol;
        int unit;
    };
    // This list drives both the row heads and the values, so its order is the order of the printed
    // rows. It has 8 entries at least, 3 more from H8 and 2 more with the axial correction.
    std::vector<Row> rows = {{B, "部材幅", "ｂ", 4}, {D, "有効高", "ｄ", 4}, {TauM, "平均せん断応力度", "@RD[τ][m]", 21}};
    if (fromH8) {
        rows.push_back({Ce, "補正係数", "@RD[Ｃ][e]", kFactorUnit});
        rows.push_back({Pt, "引張鉄筋比", "@RD[ｐ][t]", 45});
        rows.push_back({Cpt, "補正係数", "@RD[Ｃ][pt]", kFactorUnit});
    }
    if (axial) {
        rows.push_back({Mo, "", "@RD[Ｍ][o]", 37});
        // The value is the same field in either edition; just the symbol changes.
        rows.push_back({CN, "補正係数", fromH8 ? "@RD[Ｃ][N]" : "α", kFactorUnit});
    }
    rows.push_back({TauA1, "許容せん断応力度", "@RD[τ][a1]", 21});
    rows.push_back({TauA2, "許容せん断応力度", "@RD[τ][a2]", 21});
    rows.push_back({SigmaSa, "許容引張応力度", "@RD[σ][sa]", 21});
    rows.push_back({Aw, "使用鉄筋量", "@RD[Ａ][w]", 5});
    rows.push_back({Awn, "必要鉄筋量", "@RD[Ａ][wn]", 5});
    int r = firstRow;
    for (const Row& row : rows) ColumnRowHead(table, r++, row.name, row.symbol, row.unit);
    // The row after the last quantity. From H8 without axial correction there are 11 quantities
    // starting at row 4, so the verdict lands in row 15, the last of 16.
    const int verdictRow = r;
    table.SetCell(verdictRow, 0, "判定", cell::kDefault | cell::kMergeRight);
    table.SetCell(verdictRow, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(verdictRow, 2, "", cell::kDefault);

    const CPierColumnInfo& column = Model().GetColumnInfo();
    const std::string lengthUnit = UnitText(4);
    for (int k = firstPosition; k <= lastPosition; ++k) {
        const int c = 3 + k - firstPosition;
        const CColumnShearInfo* p = shearCase.FindPositionByNumber(k);
        if (p == nullptr) return 0;
        const CRcColumnShearResult& v = p->m_result;
        int row = firstRow;
        for (const Row& q : rows) {
            switch (q.q) {
            case B: SetValue(table, row, c, ForceFormat(), v.m_dB); break;
            case D: SetValue(table, row, c, ForceFormat(), v.m_dD); break;
            case TauM: SetValue(table, row, c, StressFormat(), v.m_dTauM); break;
            case Ce: SetValue(table, row, c, "%10.3f", v.m_dCe); break;
            case Pt: SetValue(table, row, c, "%10.3f", v.m_dPt); break;
            case Cpt: SetValue(table, row, c, "%10.3f", v.m_dCpt); break;
            case Mo: SetValue(table, row, c, ForceFormat(), v.m_dMo); break;
            case CN: SetValue(table, row, c, "%10.3f", v.m_dCN); break;
            case TauA1: SetValue(table, row, c, StressFormat(), v.m_dTauA1); break;
            case TauA2: SetValue(table, row, c, StressFormat(), v.m_dTauA2); break;
            case SigmaSa:
                // The allowable bar stress has a meaning only where shear bars are used, so a zero
                // area shows "-".
                if (v.m_dAw > 0.0)
                    SetValue(table, row, c, StressFormat(), v.m_dSigmaSa);
                else
                    SetWord(table, row, c, "-");
                break;
            case Aw: {
                // A negative zone means the position has no tie zone and must not be used as an
                // index. The cell needs both a positive area and a tie, so it can show "-" while
                // the allowable stress above shows a value.
                const CRcShearConfinedArrInfo* tie = p->m_nTieZone >= 0 ? column.GetTie(direction, p->m_nTieZone) : nullptr;
                if (v.m_dAw > 0.0 && tie != nullptr)
                    table.SetCell(row, c, BarsOver(*tie, v.m_dAw, AreaFormat(), lengthUnit), cell::kRightMiddle);
                else
                    SetWord(table, row, c, "-");
                break;
            }
            // The required area is printed even where no bars are used.
            case Awn: SetValue(table, row, c, AreaFormat(), v.m_dAwn); break;
            }
            // Runs for each quantity, also for those showing "-", because break leaves the switch
            // and not the loop. This keeps the values level with their row heads.
            ++row;
        }
        // The verdict is the one stored with the result; it is not worked out again from the
        // printed values.
        SetWord(table, verdictRow, c, v.m_nJudgement ? "OK" : "OUT");
    }
    return 1;
}

int ShearCaseTables::DrawColumnTable(graphics::DrawingSurface& surface, CPrintTable& table,
                                     const graphics::Point& position) const {
    // Both tables use these widths, so their columns line up: 31 blanks for the head and
    // kCaseBlanks for each position. The position is not moved here; the height is returned for
    // the caller.
    table.SetColumnWidth(0, 17 * Blank());
    table.SetColumnWidth(1, 7 * Blank());
    table.SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table.GetColumnCount(); ++c) table.SetColumnWidth(c, kCaseBlanks * Blank());
    return DrawTable(surface, table, position.x, position.y);
}

int ShearCaseTables::PrintColumnResistingShearTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int direction, int side, int firstPosition,
                                                    int lastPosition) const {
    const bool fromH8 = IsNewerEdition();
    // Four force rows from H8, five before it, plus three resisting rows. Positions 1 to 4 give 4
    // - 1 + 4 = 7 columns, three of them for the head.
    auto table = NewTable(fromH8 ? 7 : 8, lastPosition - firstPosition + 4, Row12());
    // Measuring ends before the case is looked up, so a height here does not promise that drawing
    // will succeed.
    if (!surface) return TableHeight(*table);
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnSrListRoot* governing = column.GetGoverningShear(direction, side);
    // A negative case number means that no case governs for this direction and side.
    if (governing == nullptr || governing->m_nShearCase < 0) return -1;
    const CColumnShearCaseInfo* shearCase = column.GetShearCase(direction, governing->m_nShearCase);
    if (shearCase == nullptr) return -1;
    if (!FillColumnForceRows(*shearCase, firstPosition, lastPosition, *table, fromH8)) return -1;
    if (!FillResistingShearRows(*shearCase, fromH8 ? 4 : 5, firstPosition, lastPosition, *table)) return -1;
    return DrawColumnTable(*surface, *table, position);
}

int ShearCaseTables::PrintColumnShearCheckTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int direction, int caseIndex, int firstPosition,
                                                int lastPosition) const {
    const bool fromH8 = IsNewerEdition();
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const bool axial = column.m_bAxialCorrection != 0;
    // Must follow the row list of FillColumnShearCheckRows, the force rows and the verdict row;
    // the same axial flag is handed to the filler below.
    const int rows = (fromH8 ? 16 : 14) + (axial ? 2 : 0);
    auto table = NewTable(rows, lastPosition - firstPosition + 4, Row12());
    // The last three rows are Aw, Awn and the verdict, so rows - 3 is the Aw row, whose cells also
    // describe the bars and need more height. Set before the measuring return so that both passes
    // agree. Multiplying first keeps the fraction in whole numbers: a font height of 25 gives 90,
    // where 36 / 10 taken first would give 75.
    if (column.GetTie(direction, 0) != nullptr) table->SetRowHeight(rows - 3, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);
    const CColumnShearCaseInfo* shearCase = column.GetShearCase(direction, caseIndex);
    if (shearCase == nullptr) return -1;
    if (!FillColumnForceRows(*shearCase, firstPosition, lastPosition, *table, fromH8)) return -1;
    if (!FillColumnShearCheckRows(*shearCase, fromH8 ? 4 : 5, direction, firstPosition, lastPosition, *table, fromH8,
                                  axial))
        return -1;
    return DrawColumnTable(*surface, *table, position);
}

}  // namespace pier
