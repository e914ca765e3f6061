/*
 * Turns stored check results into tables with one column per load case: the design moment against
 * the ultimate moment, and a corbel's required against its provided reinforcement. Both builders
 * size the table by the result count, label the rows, then fill the columns from the left and stop
 * at the first missing result or refused heading. A judged column ends with a verdict, and a
 * failing one also has the row of the insufficient capacity or area marked.
 */
#include "pier/ui/results/member/beam_moment_result_tables.h"

#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/rc_base.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_ultimate_results.h"

#include <algorithm>

namespace pier {

namespace {

using namespace results;


// Also used for the length rows. 123.456 prints as 123.5 in unit system 1 and as 123.46 otherwise.
const char* ForceFormat(int unitSystem) { return unitSystem == 1 ? "%10.1f" : "%10.2f"; }

}  // namespace

results::ResultTable BuildBeamLevel2MomentTable(const CPierBeamMomentRoot* root,
                                                const std::vector<std::string>& caseNames, int unitSystem) {
    // The rows start at 2, the first number handed to CaseTable below, and run to kCurv = 6; the
    // two must change together.
    enum Row : int { kMd = 2, kMu, kX, kStrain, kCurv };
    const int count = root != nullptr ? static_cast<int>(root->GetLevel2ResultCount()) : 0;
    CaseTable table({2, 8, 1950, 730}, count, unitSystem);
    table.Item(kMd, "設計曲げﾓｰﾒﾝﾄ", "Ｍd", kUnitMoment);
    table.Item(kMu, "最大抵抗曲げﾓｰﾒﾝﾄ", "Ｍu", kUnitMoment);
    table.Item(kX, "中立軸位置", "X", kUnitLength);
    table.Item(kStrain, "圧縮端のひずみ", "εc", kNoUnit);
    table.Item(kCurv, "曲率", "φu", kUnitCurvature);

    const char* force = ForceFormat(unitSystem);
    for (int i = 0; i < count; ++i) {
        const CPierBeamUltimetMomentResult* r = root->GetLevel2Result(i);
        if (r == nullptr || !table.Head(i, {r->GetCaseIndex(), 0, 0}, caseNames)) break;
        table.Value(kMd, i, force, r->m_dMoment);
        table.Value(kMu, i, force, r->m_dMu);
        // A negative neutral axis stands for no value: rows kX to kCurv (4 to 6) get dashes, while
        // the moments and the verdict are still shown.
        if (r->m_dNeutralAxis < 0.0) {
            table.Dashes(kX, kCurv, i);
        } else {
            table.Value(kX, i, force, r->m_dNeutralAxis);
            table.Value(kStrain, i, "%13.5e", r->m_dEpsCu);
            table.Value(kCurv, i, "%13.5e", r->m_dPhiU);
        }
        // The verdict comes from the stored flag, not from comparing the two moments again here.
        const bool ok = r->m_bPass != 0;
        if (!ok) table.MarkFailing(kMu, i);
        table.Verdict(i, ok);
    }
    return table.Take();
}

results::ResultTable BuildCorbelResultTable(const CorbelResultInputs& inputs, int unitSystem) {
    enum Row : int { kM = 3, kZ, kSigmaSa, kAsn, kAs };
    const CPierBeamMomentRoot* root = inputs.m_pResultRoot;
    // The checked count is stored in the document: the position's results bound it.
    const int count = root != nullptr ? std::clamp(static_cast<int>(root->GetCalculatedCount()), 0,
                                                    static_cast<int>(root->GetResultCount()))
                                      : 0;
    CaseTable table({3, 9, 1950, 730}, count, unitSystem);
    table.Item(kM, "設計曲げﾓｰﾒﾝﾄ", "Ｍ", kUnitMoment);
    // The flag changes only the label; the lever arm itself is read from the answer below.
    table.Item(kZ, inputs.m_nLeverArmByHeight != 0 ? "0.85･ｈ" : "0.85･ｄ", "Ｚ", kUnitLength);
    table.Item(kSigmaSa, "引張鉄筋の許容応力度", "σsa", kUnitStress);
    table.Item(kAsn, "必要鉄筋量", "Ａsn", kUnitArea);
    table.Item(kAs, "使用鉄筋量", "Ａs", kUnitArea);

    // Read once: every column shows and judges against the same provided area.
    const CRcBase* section = root != nullptr ? root->GetSection() : nullptr;
    // Without a section the area is 0.0, so a positive required area then fails.
    const double As = section != nullptr ? section->GetFaceBarArea(kFaceUpper) : 0.0;

    // Static, so that the reference below has an object to bind to when no names are given.
    static const std::vector<std::string> kNoNames;
    const std::vector<std::string>& names = inputs.m_pCaseNames != nullptr ? *inputs.m_pCaseNames : kNoNames;
    const char* force = ForceFormat(unitSystem);
    const char* area = unitSystem == 1 ? "%10.1f" : "%10.3f";
    const char* stress = unitSystem == 1 ? "%10.3f" : "%10.2f";
    for (int i = 0; i < count; ++i) {
        auto* r = dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(i, 1));
        // Also ends the table when the stored answer is of another type, since the cast then gives
        // null.
        if (r == nullptr) break;
        if (!table.Head(i, {r->GetCaseIndex(), r->GetInertiaDirection(), r->GetBuoyancy()}, names)) break;
        table.Value(kM, i, force, r->GetMoment());
        const CRcNeedAs* record = r->GetNeedAs(0);
        // A case without a calculation keeps its heading and moment, gets dashes from kZ through
        // the judgement row and so has no verdict. The loop goes on with the next case instead of
        // stopping.
        if (r->IsCalculated() == 0 || record == nullptr) {
            table.Dashes(kZ, table.JudgementRow(), i);
            continue;
        }
        // The corbel check keeps its lever arm in the answer's first free value.
        table.Value(kZ, i, force, r->m_dValue1);
        table.Value(kSigmaSa, i, stress, r->m_dSigmaSa);
        table.Value(kAsn, i, area, record->m_dAsRequired);
        table.Value(kAs, i, area, As);
        // Equal areas pass. The unrounded values are compared: 12.5004 required against 12.5
        // provided fails, though both print as 12.500 outside unit system 1.
        const bool ok = record->m_dAsRequired <= As;
        if (!ok) table.MarkFailing(kAs, i);
        table.Verdict(i, ok);
    }
    return table.Take();
}

}  // namespace pier
