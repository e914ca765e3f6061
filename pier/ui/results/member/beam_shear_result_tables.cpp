/*
 * Fills the level-1 and level-2 shear tables of one check position, one column per result. Both
 * builders name the rows first, then walk the results and stop at the first one that is missing or
 * that Head refuses. The level-1 columns end in PutBeamShearStirrupRows, which takes its row
 * numbers and formats from the caller and sets the colours and the verdict. No results are kept
 * between calls, and a null position means a column count of 0.
 */
#include "pier/ui/results/member/beam_shear_result_tables.h"

#include "common/rc/check/rc_shear_answer.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/beam_ultimate_results.h"

#include <algorithm>

namespace pier {

namespace {

using namespace results;


struct Formats {
    const char* force;   // moments, shear forces, b and d
    const char* area;
    const char* stress;
    const char* factor;
};

Formats FormatsFor(int unitSystem) {
    return unitSystem == 1 ? Formats{"%10.1f", "%10.1f", "%10.3f", "%10.3f"}
                           : Formats{"%10.2f", "%10.3f", "%10.2f", "%10.3f"};
}

// Returns a reference, so the fallback list is static; a local one would be gone before the caller
// reads it.
const std::vector<std::string>& NamesOr(const std::vector<std::string>* names) {
    static const std::vector<std::string> kNone;
    return names != nullptr ? *names : kNone;
}

// Rows of the level-1 tables; the rows from τa1 on move down by two in the H8 table.
enum Level1Row : int { kRowM = 2, kRowS, kRowSh, kRowB, kRowD, kRowTauM, kRowCe, kRowCpt };

}  // namespace

results::ResultTable BuildBeamShearResultTable(const BeamShearResultInputs& inputs, bool h8, int unitSystem) {
    // A stored count of 5 with 3 results gives 3 columns and -1 gives none. With no position the
    // count is 0, so the loop never dereferences the null pointer.
    const CPierBeamShearPosition* position = inputs.m_pPosition;
    // The checked count is stored in the document: the position's results bound it.
    const int count = position != nullptr ? std::clamp(static_cast<int>(position->GetCalculatedCount()), 0,
                                                        static_cast<int>(position->GetResultCount()))
                                          : 0;
    const int shift = h8 ? 2 : 0;
    // Ce is row 8, so τa1 to Awn take rows 8 to 11, or 10 to 13 with h8. Without h8 the numbers of
    // kRowCe and kRowCpt belong to τa1 and τa2, so those two may be written only under h8.
    const int rowTauA1 = kRowCe + shift, rowTauA2 = rowTauA1 + 1, rowAw = rowTauA1 + 2, rowAwn = rowTauA1 + 3;
    CaseTable table({2, h8 ? 15 : 13, 1520, 700}, count, unitSystem);
    table.Item(kRowM, "曲げﾓｰﾒﾝﾄ", "Ｍ", kUnitMoment);
    table.Item(kRowS, "せん断力", "Ｓ", kUnitForce);
    table.Item(kRowSh, "", "Ｓh", kUnitForce);
    table.Item(kRowB, "部材幅", "ｂ", kUnitLength);
    table.Item(kRowD, "有効高", "ｄ", kUnitLength);
    table.Item(kRowTauM, "平均せん断応力度", "τm", kUnitStress);
    if (h8) {
        table.Item(kRowCe, "補正係数", "Ｃe", kNoUnit);
        table.Item(kRowCpt, "補正係数", "Ｃpt", kNoUnit);
    }
    table.Item(rowTauA1, "", "τa1", kUnitStress);
    table.Item(rowTauA2, "", "τa2", kUnitStress);
    table.Item(rowAw, "使用鉄筋量", "Ａw", kUnitArea);
    table.Item(rowAwn, "必要鉄筋量", "Ａwn", kUnitArea);

    const std::vector<std::string>& names = NamesOr(inputs.m_pCaseNames);
    const Formats f = FormatsFor(unitSystem);
    const bool stirrups = position != nullptr && position->GetPositionInt() != 0;
    for (int i = 0; i < count; ++i) {
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(i, 1));
        // The cast gives null both for a missing result and for one of another type; either ends
        // the filling.
        if (r == nullptr) break;
        if (!table.Head(i, {r->GetCaseIndex(), r->GetInertiaDirection(), r->GetBuoyancy()}, names)) break;
        table.Value(kRowM, i, f.force, r->GetMoment());
        table.Value(kRowS, i, f.force, r->GetShear());
        // A result that was not calculated keeps its M and S, gets dashes from Sh to the verdict
        // row, and the loop goes on to the next case.
        if (r->IsCalculated() == 0) {
            table.Dashes(kRowSh, table.JudgementRow(), i);
            continue;
        }
        table.Value(kRowSh, i, f.force, r->m_dSh);
        table.Value(kRowB, i, f.force, r->m_dB);
        table.Value(kRowD, i, f.force, r->m_dD);
        table.Value(kRowTauM, i, f.stress, r->m_dTauM);
        if (h8) {
            table.Value(kRowCe, i, f.factor, r->m_dCe);
            table.Value(kRowCpt, i, f.factor, r->m_dCpt);
        }
        // The row numbers are matched by position, so their order must follow the fields of
        // BeamShearStirrupRows.
        PutBeamShearStirrupRows(table, i, *r, {kRowTauM, rowTauA1, rowTauA2, rowAw, rowAwn}, h8 || stirrups, f.stress,
                                f.area);
    }
    return table.Take();
}

void PutBeamShearStirrupRows(results::CaseTable& table, int i, const CRcShearAnswerInfo& r,
                             const BeamShearStirrupRows& rows, bool showAw, const char* stressFormat,
                             const char* areaFormat) {
    table.Value(rows.tauA1, i, stressFormat, r.m_dTauA1);
    table.Value(rows.tauA2, i, stressFormat, r.m_dTauA2);
    if (showAw) {
        table.Value(rows.aw, i, areaFormat, r.m_dAw);
    } else {
        table.Dash(rows.aw, i);
    }
    table.Value(rows.awn, i, areaFormat, r.m_dAwn);
    // Equal areas count as enough. With τm 0.35 over τa1 0.23, Awn 400 against Aw 500 turns τm
    // yellow, while Awn 600 turns τm and Aw red.
    const bool barsShort = r.m_dAwn > r.m_dAw;
    if (r.m_dTauA1 < r.m_dTauM) {
        if (barsShort) {
            table.MarkFailing(rows.tauM, i);
        } else {
            table.MarkCovered(rows.tauM, i);
        }
    }
    // Tested whether or not τm exceeds τa1, and on the stored Aw even when its cell shows a dash.
    // The verdict below is the stored judgement, not the outcome of these comparisons.
    if (barsShort) table.MarkFailing(rows.aw, i);
    table.Verdict(i, r.m_nJudgement != 0);
}

results::ResultTable BuildBeamLevel2ShearResultTable(const CPierBeamShearPosition* position,
                                                     const std::vector<std::string>& caseNames, int unitSystem) {
    enum Row : int { kSd = 2, kSh, kB, kD, kCe, kCpt, kSc, kSs, kPs, kAw, kAwn };
    const int count = position != nullptr ? static_cast<int>(position->GetLevel2ResultCount()) : 0;
    CaseTable table({2, 14, 1750, 700}, count, unitSystem);
    table.Item(kSd, "設計せん断力", "Ｓd", kUnitForce);
    table.Item(kSh, "設計せん断力", "Ｓh", kUnitForce);
    table.Item(kB, "部材幅", "ｂ", kUnitLength);
    table.Item(kD, "有効高", "ｄ", kUnitLength);
    table.Item(kCe, "補正係数", "Ｃe", kNoUnit);
    table.Item(kCpt, "補正係数", "Ｃpt", kNoUnit);
    table.Item(kSc, "ｺﾝｸﾘｰﾄのせん断耐力", "Ｓc", kUnitForce);
    table.Item(kSs, "鉄筋のせん断耐力", "Ｓs", kUnitForce);
    table.Item(kPs, "せん断耐力", "Ｐs", kUnitForce);
    table.Item(kAw, "使用鉄筋量", "Ａw", kUnitArea);
    table.Item(kAwn, "必要鉄筋量", "Ａwn", kUnitArea);

    const Formats f = FormatsFor(unitSystem);
    for (int i = 0; i < count; ++i) {
        const CPierBeamUltimetShearResult* r = position->GetLevel2Result(i);
        // The null test has to come first, because the column label is read from the result.
        if (r == nullptr || !table.Head(i, {r->GetCaseIndex(), 0, 0}, caseNames)) break;
        table.Value(kSd, i, f.force, r->m_dShear);
        table.Value(kSh, i, f.force, r->m_dSh);
        table.Value(kB, i, f.force, r->m_dWidth);
        table.Value(kD, i, f.force, r->m_dDepth);
        table.Value(kCe, i, f.factor, r->m_dCe);
        table.Value(kCpt, i, f.factor, r->m_dCpt);
        table.Value(kSc, i, f.force, r->m_dSc);
        table.Value(kSs, i, f.force, r->m_dSs);
        table.Value(kPs, i, f.force, r->m_dPs);
        table.Value(kAw, i, f.area, r->m_dAw);
        table.Value(kAwn, i, f.area, r->m_dAwReq);
        // Ps follows the stored pass flag and Aw the comparison of areas, so one can be red
        // without the other.
        const bool ok = r->m_bPass != 0;
        if (!ok) table.MarkFailing(kPs, i);
        if (r->m_dAwReq > r->m_dAw) table.MarkFailing(kAw, i);
        table.Verdict(i, ok);
    }
    return table.Take();
}

}  // namespace pier
