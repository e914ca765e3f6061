/*
 * Turns the results of a parapet shear root into a display table, one column per load case. The
 * row layout is settled first, since the two correction factors push every later row down, and the
 * item names and units are written from it. The case loop then fills each column from its answer,
 * stops at the first one it cannot read or name, and cuts a column short when its case is not
 * calculated. Colours come from comparing the stresses and bar areas here, while the verdict is
 * the one stored in the answer.
 */
#include "abutment/ui/sheets/rebar/parapet_shear_table.h"

#include "abutment/model/parapet/parapet_records.h"
#include "common/rc/check/rc_shear_answer.h"

namespace abutment::ui {

namespace {

using namespace results;

// One printf format per kind of quantity, so that the rows of a kind keep the same decimals in a
// column.
struct ParapetShearFormats {
    const char* force;   // M, S, Sh, b, d
    const char* area;    // Aw, Awn
    const char* stress;  // τm, τa1, τa2
};

// Unit system 1 takes the first set and any other value the second, so a stress of 0.25 reads
// 0.250 or 0.25.
ParapetShearFormats ParapetShearFormatsFor(int unitSystem) {
    return unitSystem == 1 ? ParapetShearFormats{"%10.1f", "%10.1f", "%10.3f"}
                           : ParapetShearFormats{"%10.2f", "%10.3f", "%10.2f"};
}

constexpr const char* kFactorFormat = "%10.3f";
// Three label columns and at least four case columns.
constexpr int kLeastColumns = 7;

}  // namespace

// τm stands in row 8, so τa1 is row 9 without the factors and row 11 with them. Callers that look
// for τa1 must pass the same flag as the table was built with.
int ParapetShearTauA1Row(bool withFactors) { return kParapetShearRowTauM + (withFactors ? 3 : 1); }

results::ResultTable BuildParapetShearTable(const ParapetShearTableInputs& inputs, int unitSystem) {
    const CParapetShearRoot* root = inputs.root;
    // A null root counts as no cases: the table still gets its item rows, and the loop that reads
    // the root is never entered.
    const int count = root != nullptr ? static_cast<int>(root->GetResultCount()) : 0;
    const int rowTauA1 = ParapetShearTauA1Row(inputs.withFactors);
    const int rowTauA2 = rowTauA1 + 1, rowAw = rowTauA1 + 2, rowAwn = rowTauA1 + 3;
    // Two rows more than the index of Awn: one because rows count from 0, one for the verdict.
    // That makes 14 rows without the factors and 16 with them.
    CaseTable table({3, rowAwn + 2, 1520, 700, kLeastColumns}, count, unitSystem);
    table.Item(kParapetShearRowM, "曲げﾓｰﾒﾝﾄ", "Ｍ", kUnitMoment);
    table.Item(kParapetShearRowS, "せん断力", "Ｓ", kUnitForce);
    table.Item(kParapetShearRowSh, "", "Ｓh", kUnitForce);
    table.Item(kParapetShearRowB, "部材幅", "ｂ", kUnitLength);
    table.Item(kParapetShearRowD, "有効高", "ｄ", kUnitLength);
    table.Item(kParapetShearRowTauM, "平均せん断応力度", "τm", kUnitStress);
    if (inputs.withFactors) {
        table.Item(kParapetShearRowTauM + 1, "補正係数", "Ｃe", kNoUnit);
        table.Item(kParapetShearRowTauM + 2, "補正係数", "Ｃpt", kNoUnit);
    }
    table.Item(rowTauA1, "", "τa1", kUnitStress);
    table.Item(rowTauA2, "", "τa2", kUnitStress);
    table.Item(rowAw, "使用鉄筋量", "Ａw", kUnitArea);
    table.Item(rowAwn, "必要鉄筋量", "Ａwn", kUnitArea);

    static const std::vector<std::string> kNoNames;
    const std::vector<std::string>& names = inputs.caseKindNames != nullptr ? *inputs.caseKindNames : kNoNames;
    const ParapetShearFormats f = ParapetShearFormatsFor(unitSystem);
    for (int i = 0; i < count; ++i) {
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(root->GetResult(i, 1));
        if (r == nullptr) break;
        // Without a heading the column cannot be identified, so the table ends here and later
        // cases are left out too.
        if (!table.Head(i, {r->GetCaseIndex(), r->GetInertiaDirection(), r->GetBuoyancy()}, names)) break;
        table.Value(kParapetShearRowM, i, f.force, r->GetMoment());
        table.Value(kParapetShearRowS, i, f.force, r->GetShear());
        // M and S are the acting forces and are known before the check, so they are written above
        // this test. The loop goes on, because a later case may be calculated.
        if (r->IsCalculated() == 0) {
            table.Dashes(kParapetShearRowSh, table.JudgementRow(), i);
            continue;
        }
        table.Value(kParapetShearRowSh, i, f.force, r->m_dSh);
        table.Value(kParapetShearRowB, i, f.force, r->m_dB);
        table.Value(kParapetShearRowD, i, f.force, r->m_dD);
        table.Value(kParapetShearRowTauM, i, f.stress, r->m_dTauM);
        if (inputs.withFactors) {
            table.Value(kParapetShearRowTauM + 1, i, kFactorFormat, r->m_dCe);
            table.Value(kParapetShearRowTauM + 2, i, kFactorFormat, r->m_dCpt);
        }
        table.Value(rowTauA1, i, f.stress, r->m_dTauA1);
        table.Value(rowTauA2, i, f.stress, r->m_dTauA2);
        if (inputs.stirrupsArranged) {
            table.Value(rowAw, i, f.area, r->m_dAw);
        } else {
            table.Dash(rowAw, i);
        }
        table.Value(rowAwn, i, f.area, r->m_dAwn);
        // With τm 0.50 over τa1 0.35, an Awn of 300 against an Aw of 400 marks τm as covered;
        // against an Aw of 200 both τm and Awn are marked failing.
        const bool barsShort = r->m_dAwn > r->m_dAw;
        if (r->m_dTauM > r->m_dTauA1) {
            if (barsShort) {
                table.MarkFailing(kParapetShearRowTauM, i);
            } else {
                table.MarkCovered(kParapetShearRowTauM, i);
            }
        }
        if (barsShort) table.MarkFailing(rowAwn, i);
        // The verdict is read from the answer, not worked out from the marks above, so a change to
        // the marking does not alter it.
        table.Verdict(i, r->m_nJudgement != 0);
    }
    return table.Take();
}

}  // namespace abutment::ui
