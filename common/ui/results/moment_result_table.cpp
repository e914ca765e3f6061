/*
 * Builds the allowable-stress bending table of one check position, one column per load case.
 * BuildMomentResultTable walks the results of one direction and writes the heading, moment and
 * axial force; WriteChecked adds the neutral axis, stresses and verdict of a calculated result.
 * The verdict is worked out here from the stored stresses and allowables, so it agrees with the
 * marked cells.
 */
#include "common/ui/results/moment_result_table.h"

#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/positions/rc_result_root.h"

namespace results {

namespace {

// The 3 heading rows and 13 rows in total have to match MomentRow, which runs from 3 to the
// judgement in row 12.
const CaseTableShape kShape{3, 13, 1950, 730};

struct Formats {
    const char* force;
    const char* stress;
};

Formats FormatsFor(int unitSystem) {
    return unitSystem == 1 ? Formats{"%10.1f", "%10.3f"} : Formats{"%10.2f", "%10.2f"};
}

void WriteItems(CaseTable& table) {
    table.Item(kMomentRowM, "設計曲げﾓｰﾒﾝﾄ", "Ｍ", kUnitMoment);
    table.Item(kMomentRowN, "設計軸力", "Ｎ", kUnitForce);
    table.Item(kMomentRowX, "中立軸位置", "ｘ", kUnitLength);
    table.Item(kMomentRowSigmaC, "ｺﾝｸﾘｰﾄの圧縮応力度", "σc", kUnitStress);
    table.Item(kMomentRowSigmaS, "引張鉄筋の応力度", "σs", kUnitStress);
    table.Item(kMomentRowSigmaSC, "圧縮鉄筋の応力度", "σs'", kUnitStress);
    table.Item(kMomentRowSigmaCa, "ｺﾝｸﾘｰﾄの許容応力度", "σca", kUnitStress);
    table.Item(kMomentRowSigmaSa, "引張鉄筋の許容応力度", "σsa", kUnitStress);
    table.Item(kMomentRowSigmaSaC, "圧縮鉄筋の許容応力度", "σsa'", kUnitStress);
}

// Rows 5 to 12 of a checked result.
void WriteChecked(CaseTable& table, int i, const CRcStressAnswerInfo& r, const MomentResultInputs& inputs,
                  const Formats& f) {
    // A neutral axis depth is shown just for partial compression; other states put their name in
    // its cell.
    if (r.m_nStressState != kStressPartialCompression) {
        table.Word(kMomentRowX, i, StressStateName(r.m_nStressState));
    } else {
        table.Value(kMomentRowX, i, f.force, r.m_dX);
    }
    // Judged on the stored values; a value that is not a number fails.
    const bool cFails = !(r.m_dSigmaCa >= r.m_dSigmaC);
    // Equality passes: a stress of 180 against an allowable of 180 is OK.
    const bool sFails = !(r.m_dSigmaSa >= r.m_dSigmaS);
    // Stays false when compression bars are left out, so the verdict then rests on σc and σs
    // alone.
    bool scFails = false;
    table.Value(kMomentRowSigmaC, i, f.stress, r.m_dSigmaC);
    table.Value(kMomentRowSigmaS, i, f.stress, r.m_dSigmaS);
    table.Value(kMomentRowSigmaCa, i, f.stress, r.m_dSigmaCa);
    table.Value(kMomentRowSigmaSa, i, f.stress, r.m_dSigmaSa);
    if (inputs.m_nNoCompressionBars != 0) {
        table.Dash(kMomentRowSigmaSC, i);
        table.Dash(kMomentRowSigmaSaC, i);
    } else {
        // σs' is stored tension-positive: its compression is −σs'.
        scFails = !(-r.m_dSigmaSC <= r.m_dSigmaSaC);
        // Shown with its stored sign: −150 against an allowable of 180 passes as 150 <= 180, and a
        // tension of 20 passes as −20 <= 180.
        table.Value(kMomentRowSigmaSC, i, f.stress, r.m_dSigmaSC);
        table.Value(kMomentRowSigmaSaC, i, f.stress, r.m_dSigmaSaC);
    }
    if (cFails) table.MarkFailing(kMomentRowSigmaC, i);
    if (sFails) table.MarkFailing(kMomentRowSigmaS, i);
    if (scFails) table.MarkFailing(kMomentRowSigmaSC, i);
    table.Verdict(i, !cFails && !sFails && !scFails);
}

}  // namespace

ResultTable BuildMomentResultTable(const MomentResultInputs& inputs, int unitSystem) {
    const CRcResultRootBase* root = inputs.m_pResultRoot;
    // A null root counts as no results, so the loop that dereferences it does not run.
    const int count = root != nullptr ? static_cast<int>(root->GetResultCount(inputs.m_nDirection)) : 0;
    CaseTableShape shape = kShape;
    shape.leastCols = inputs.m_nLeastColumns;
    CaseTable table(shape, count, unitSystem);
    WriteItems(table);
    // Static, so that the reference below can bind to an empty list without a copy when the opener
    // gives no names.
    static const std::vector<std::string> kNoNames;
    const std::vector<std::string>& names = inputs.m_pCaseNames != nullptr ? *inputs.m_pCaseNames : kNoNames;
    const Formats f = FormatsFor(unitSystem);

    for (int i = 0; i < count; ++i) {
        const auto* r = dynamic_cast<const CRcStressAnswerInfo*>(root->GetResult(inputs.m_nDirection, i,
                                                                                   inputs.m_nResultKind));
        if (r == nullptr) break;
        // The heading comes first because a case without a name ends the table here, before its
        // figures are written.
        if (!table.Head(i, {r->GetCaseIndex(), r->GetInertiaDirection(), r->GetBuoyancy()}, names)) break;
        table.Value(kMomentRowM, i, f.force, r->GetMoment());
        if (inputs.m_nAxialForce != 0) {
            table.Value(kMomentRowN, i, f.force, r->m_dAxialForce);
        } else {
            table.Dash(kMomentRowN, i);
        }
        if (r->IsCalculated() != 0) {
            WriteChecked(table, i, *r, inputs, f);
        } else {
            // An uncalculated result keeps its moment and axial force; the dashes run from ｘ
            // through the judgement.
            table.Dashes(kMomentRowX, kMomentRowJudgement, i);
        }
    }
    return table.Take();
}

}  // namespace results
