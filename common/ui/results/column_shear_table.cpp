/*
 * Lays out the shear check of one load case as a table with one column per check position.
 * ShearTablePositionOf turns a stored result into a plain record; BuildColumnShearTable writes a
 * list of such records through a CaseTable and takes the finished ResultTable from it. No check is
 * recalculated here: the verdict arrives with the record, while the cell colours come from
 * comparing its figures.
 */
#include "common/ui/results/column_shear_table.h"

#include "common/model/forces/force_names.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/model/text/name_tables.h"

#include <cmath>
#include <cstddef>

namespace results {

namespace {

struct ShearFormats {
    const char* force;
    const char* length;
    const char* area;
    const char* stress;
};

// The third decimal moves with the unit system: stresses have it in system 1, areas in the others.
ShearFormats FormatsOf(int unitSystem) {
    if (unitSystem == 1) return {"%10.1f", "%10.1f", "%10.1f", "%10.3f"};
    return {"%10.2f", "%10.2f", "%10.3f", "%10.2f"};
}

constexpr const char* kFactorFormat = "%10.3f";
constexpr const char* kHeightFormat = "%10.3f m";

}  // namespace

ResultTable BuildColumnShearTable(const ColumnShearTableInputs& inputs, int unitSystem) {
    const bool three = inputs.threeFactors;
    const int count = static_cast<int>(inputs.positions.size());
    // One heading row, the item rows and the judgement row: rows 0 to 13 with one factor, 0 to 15
    // with three.
    CaseTable table({1, three ? 16 : 14, 1520, 700}, count, unitSystem);
    table.Item(1, "曲げﾓｰﾒﾝﾄ", "Ｍ", kUnitMoment);
    table.Item(2, "軸力", "Ｎ", kUnitForce);
    table.Item(3, "せん断力", "Ｓ", kUnitForce);
    table.Item(4, "", "Ｓh", kUnitForce);
    table.Item(5, "部材幅", "ｂ", kUnitLength);
    table.Item(6, "有効高", "ｄ", kUnitLength);
    table.Item(7, "平均せん断応力度", "τm", kUnitStress);
    int row = 8;
    if (three) {
        table.Item(row++, "補正係数", "Ｃe", kNoUnit);
        table.Item(row++, "補正係数", "Ｃpt", kNoUnit);
        table.Item(row++, "補正係数", "ＣN", kNoUnit);
    } else {
        table.Item(row++, "補正係数", "α", kNoUnit);
    }
    // The rows after the factors shift with the layout: τa1 is row 9 with one factor and row 11
    // with three. The filling loop below relies on these same indices.
    const int rowTauA1 = row, rowTauA2 = row + 1, rowAw = row + 2, rowAwn = row + 3;
    table.Item(rowTauA1, "", "τa1", kUnitStress);
    table.Item(rowTauA2, "", "τa2", kUnitStress);
    table.Item(rowAw, "使用鉄筋量", "Ａw", kUnitArea);
    table.Item(rowAwn, "必要鉄筋量", "Ａwn", kUnitArea);

    const ShearFormats f = FormatsOf(unitSystem);
    for (int i = 0; i < count; ++i) {
        const ShearTablePosition& p = inputs.positions[static_cast<std::size_t>(i)];
        table.Value(0, i, kHeightFormat, p.height);
        table.Value(1, i, f.force, p.M);
        table.Value(2, i, f.force, p.N);
        table.Value(3, i, f.force, p.S);
        if (!p.checked) {
            table.Dashes(4, table.JudgementRow(), i);
            continue;
        }
        table.Value(4, i, f.force, p.Sh);
        table.Value(5, i, f.length, p.b);
        table.Value(6, i, f.length, p.d);
        table.Value(7, i, f.stress, p.tauM);
        int factorRow = 8;
        if (three) {
            table.Value(factorRow++, i, kFactorFormat, p.Ce);
            table.Value(factorRow++, i, kFactorFormat, p.Cpt);
        }
        // factorRow is now 8 or 10, the last factor row of either layout, so α and ＣN both show
        // p.CN.
        if (inputs.axialCorrection)
            table.Value(factorRow, i, kFactorFormat, p.CN);
        else
            table.Dash(factorRow, i);
        table.Value(rowTauA1, i, f.stress, p.tauA1);
        table.Value(rowTauA2, i, f.stress, p.tauA2);
        table.Value(rowAw, i, f.area, p.Aw);
        table.Value(rowAwn, i, f.area, p.Awn);
        table.Verdict(i, p.ok);
        // With τa1 0.23, a τm of 0.30 is marked as covered when Aw is 500 and Awn 400; with Awn
        // 600 both τm and Aw are marked failing. A τm that is not a number fails whatever the
        // bars.
        const bool shortOfBars = p.Awn > p.Aw;
        if (std::isnan(p.tauM) || p.tauM > p.tauA1) {
            if (std::isnan(p.tauM) || shortOfBars)
                table.MarkFailing(7, i);
            else
                table.MarkCovered(7, i);
        }
        if (shortOfBars) table.MarkFailing(rowAw, i);
    }
    ResultTable result = table.Take();
    for (int col = 0; col < 3; ++col) result.Set(0, col, inputs.heightLabel, kCentre);
    result.SetMergeRow(0);
    return result;
}

std::string ColumnShearTableCaption(int caseIndex, int inertiaDirection, int buoyancy, const std::string& title) {
    std::string caption = "(" + std::to_string(caseIndex + 1) + ")[慣性力:" + GetInertiaDirectionMark(inertiaDirection, false) +
                          "][浮力:" + GetConsiderName(buoyancy, 0) + "]";
    return caption + title;
}

// The figures are copied even from a result that is not calculated; checked is then false and the
// table shows dashes below S instead.
ShearTablePosition ShearTablePositionOf(double height, const CRcShearAnswerInfo& r) {
    ShearTablePosition row;
    row.height = height;
    row.M = r.GetMoment();
    row.N = r.m_dAxialForce;
    row.S = r.GetShear();
    row.checked = r.IsCalculated() != 0;
    row.Sh = r.m_dSh;
    row.b = r.m_dBw;
    row.d = r.m_dD;
    row.tauM = r.m_dTauM;
    row.tauA1 = r.m_dTauA1;
    row.tauA2 = r.m_dTauA2;
    row.Ce = r.m_dCe;
    row.Cpt = r.m_dCpt;
    row.CN = r.m_dCN;
    row.Aw = r.m_dAw;
    row.Awn = r.m_dAwn;
    row.ok = r.m_nJudgement != 0;
    return row;
}

}  // namespace results
