/*
 * Turns the load-case results of one shear check position into a table with one column per result.
 * RowsOf picks the row numbers of the layout and FormatsFor the number formats of the unit system;
 * the row captions go in first, then a loop fills the columns from left to right. Captions and
 * values take their rows from the same Rows value, which keeps the two in step. The loop stops at
 * the first result it cannot use and writes no values to the right of it.
 */
#include "pier/ui/results/beam/beam_shear_table.h"

#include "common/rc/check/rc_shear_answer.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/ui/results/member/beam_shear_result_tables.h"

namespace pier {

namespace shear_table {

using namespace results;

struct Formats {
    const char* force;   // F1: M, S, Sh
    const char* length;  // F2: b, d, do, a
    const char* area;    // F3: Aw, Awn
    const char* stress;  // F4: τm, τa1, τa2
    const char* factor;  // F5
};

Formats FormatsFor(int unitSystem) {
    return unitSystem == 1 ? Formats{"%10.1f", "%10.1f", "%10.1f", "%10.3f", "%10.3f"}
                           : Formats{"%10.2f", "%10.2f", "%10.3f", "%10.2f", "%10.3f"};
}

// Rows of the two layouts; -1 where a layout has no such row.
struct Rows {
    int ce, cpt, d0, a, alpha, cdc, cds, tauA1, tauA2, aw, awn, count;
};

// The rows common to both layouts start right below the three heading rows, hence 3, the same
// number CaseTable is given as its first dimension.
constexpr int kRowM = 3, kRowS = 4, kRowSh = 5, kRowB = 6, kRowD = 7, kRowTauM = 8;

// The values go by position in the order of the Rows members, so a new member needs its place in
// both lists. count leaves room for the judgement row after awn: 18 + 2 = 20 and 15 + 2 = 17.
Rows RowsOf(bool reduced) {
    return reduced ? Rows{9, 10, 11, 12, -1, 13, 14, 15, 16, 17, 18, 20} : Rows{-1, -1, 9, 10, 11, -1, -1, 12, 13, 14, 15, 17};
}

}  // namespace shear_table


results::ResultTable BuildBeamShearTable(const BeamShearTableInputs& inputs, bool reduced, int unitSystem) {
    using namespace shear_table;
    const CPierBeamShearPosition* position = inputs.m_pPosition;
    // Without a position the table gets no case columns and the loop below, which dereferences
    // position, is not entered.
    const int count = position != nullptr ? static_cast<int>(position->GetResultCount()) : 0;
    const Rows rows = RowsOf(reduced);
    CaseTable table({3, rows.count, 1520, 700}, count, unitSystem);
    table.Item(kRowM, "曲げﾓｰﾒﾝﾄ", "Ｍ", kUnitMoment);
    table.Item(kRowS, "せん断力", "Ｓ", kUnitForce);
    table.Item(kRowSh, "", "Ｓh", kUnitForce);
    table.Item(kRowB, "部材幅", "ｂ", kUnitLength);
    table.Item(kRowD, "有効高", "ｄ", kUnitLength);
    table.Item(kRowTauM, "平均せん断応力度", "τm", kUnitStress);
    // Rows that only one layout has are captioned under the same flag that chose the layout, so
    // Item is not given a -1.
    if (reduced) {
        table.Item(rows.ce, "補正係数", "Ｃe", kNoUnit);
        table.Item(rows.cpt, "補正係数", "Ｃpt", kNoUnit);
    }
    table.Item(rows.d0, "柱端位置の有効高", "ｄo", kUnitLength);
    table.Item(rows.a, "せん断ｽﾊﾟﾝ", "ａ", kUnitLength);
    if (reduced) {
        table.Item(rows.cdc, "割増係数", "Ｃdc", kNoUnit);
        table.Item(rows.cds, "低減係数", "Ｃds", kNoUnit);
    } else {
        table.Item(rows.alpha, "割増係数", "α", kNoUnit);
    }
    table.Item(rows.tauA1, "", "τa1", kUnitStress);
    table.Item(rows.tauA2, "", "τa2", kUnitStress);
    table.Item(rows.aw, "使用鉄筋量", "Ａw", kUnitArea);
    table.Item(rows.awn, "必要鉄筋量", "Ａwn", kUnitArea);

    static const std::vector<std::string> kNoNames;
    // Both branches are lvalues of one type, so names refers to the caller's vector or the static
    // empty one and copies neither.
    const std::vector<std::string>& names = inputs.m_pCaseNames != nullptr ? *inputs.m_pCaseNames : kNoNames;
    const Formats f = FormatsFor(unitSystem);
    const bool deep = inputs.m_nDeepBeam != 0;
    const bool stirrups = position != nullptr && position->m_bShearRebar != 0;
    for (int i = 0; i < count; ++i) {
        // The cast gives null for a missing result as well as for one of another type; either ends
        // the table here.
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(i, 1));
        if (r == nullptr) break;
        if (!table.Head(i, {r->GetCaseIndex(), r->GetInertiaDirection(), r->GetBuoyancy()}, names)) break;
        table.Value(kRowM, i, f.force, r->GetMoment());
        table.Value(kRowS, i, f.force, r->GetShear());
        if (r->IsCalculated() == 0) {
            // Ｍ and Ｓ are already written at this point. The loop goes on to the next case, since
            // a later result may well be calculated.
            table.Dashes(kRowSh, table.JudgementRow(), i);
            continue;
        }
        table.Value(kRowSh, i, f.force, r->m_dSh);
        table.Value(kRowB, i, f.length, r->m_dB);
        table.Value(kRowD, i, f.length, r->m_dD);
        table.Value(kRowTauM, i, f.stress, r->m_dTauM);
        if (reduced) {
            table.Value(rows.ce, i, f.factor, r->m_dCe);
            table.Value(rows.cpt, i, f.factor, r->m_dCpt);
        }
        if (deep) {
            table.Value(rows.d0, i, f.length, r->m_dDo);
            table.Value(rows.a, i, f.length, reduced ? r->m_dA : r->m_dAGoverning);
            if (reduced) {
                // One field of the result serves both layouts: it fills the Ｃdc row here and the α
                // row in the other branch.
                table.Value(rows.cdc, i, f.factor, r->m_dAlphaOrCdc);
                table.Value(rows.cds, i, f.factor, r->m_dCds);
            } else {
                table.Value(rows.alpha, i, f.factor, r->m_dAlphaOrCdc);
            }
        } else {
            // The list names the rows of both layouts and the test drops the absent ones: rows 11
            // to 14 get a dash when reduced, rows 9 to 11 otherwise.
            for (int row : {rows.d0, rows.a, rows.alpha, rows.cdc, rows.cds})
                if (row >= 0) table.Dash(row, i);
        }
        // The arranged-stirrups flag of the position matters only in the unreduced table; the
        // reduced one passes true whatever it says.
        PutBeamShearStirrupRows(table, i, *r, {kRowTauM, rows.tauA1, rows.tauA2, rows.aw, rows.awn}, reduced || stirrups,
                                f.stress, f.area);
    }
    return table.Take();
}

}  // namespace pier
