/*
 * Answers the stability chapter's questions about direct foundation results, reading from the
 * model and document without changing them. Nearly every answer starts from FindDirectResult,
 * whose null for a missing or foreign result the callers turn into an empty title, a zero count or
 * false. The step functions decide whether a case is affected by the step and rerun its correction
 * on a copy.
 */
#include "pier/report/chapters/stability/stability_queries.h"

#include "common/model/forces/force_names.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/print/model_queries.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::stability {

// The dynamic_cast is what filters out pile results: they exist in the model but come back as
// null.
const CTarvoSafetyFoundResult* FindDirectResult(const CTarvoPCalc& model, int direction, int caseIndex) {
    if (caseIndex < 0) return nullptr;
    return dynamic_cast<const CTarvoSafetyFoundResult*>(model.FindSafetyResult(direction, caseIndex));
}

// Only result 0 is tested for its kind, and its answer stands for the whole direction. Three pile
// results therefore count as 0, not 3.
int DirectResultCount(const CTarvoPCalc& model, int direction) {
    const int count = model.GetSafetyResultCount(direction);
    if (count <= 0 || FindDirectResult(model, direction, 0) == nullptr) return 0;
    return count;
}

std::string FormatCaseTitle(const CTarvoPCalc& model, int direction, int caseIndex) {
    const CTarvoSafetyFoundResult* result = FindDirectResult(model, direction, caseIndex);
    if (result == nullptr) return {};
    // caseIndex counts results; the name is looked up with the load case index stored in the
    // result, which may be a different number.
    std::string title = calc::GetCaseName(model, direction, result->GetCaseIndex()) + "  ";
    if (result->GetInertiaDirection() != 0)
        title += "[慣性力:" + GetInertiaDirectionMark(result->GetInertiaDirection(), true) + "]";
    title += std::string("[浮力") + GetConsiderName(result->GetBuoyancy(), 0) + "]";
    return title;
}

bool IsSafetyDirectionPrinted(const CVelquinDoc& document, int direction) {
    const int count = DirectResultCount(document.GetModel(), direction);
    if (count <= 0) return false;
    for (int i = 0; i < count; ++i)
        if (document.GetSafetyResultPrintState(direction, i) != 0) return true;
    return false;
}

// Without results the loop is skipped and 0 - 1 gives -1, which FindDirectResult accepts and
// answers with null. With three results, print states 0, 0, 1 give 2, and so do 0, 0, 0, so the
// return value alone does not tell whether anything prints.
int FirstPrintedSafetyResult(const CVelquinDoc& document, int direction) {
    const int count = DirectResultCount(document.GetModel(), direction);
    for (int i = 0; i < count; ++i)
        if (document.GetSafetyResultPrintState(direction, i) != 0) return i;
    return count - 1;
}

bool HasRockFaceCheck(const CTarvoPCalc& model, int direction) {
    if (model.GetSafetyDirectInfo().m_bStepSurfaceCheck == 0 || direction != model.GetStepDirection()) return false;
    const CTarvoSafetyFoundResult* first = FindDirectResult(model, direction, 0);
    return first != nullptr && first->GetStepFaceCount() > 0;
}

// The direction is tested before the lookup, so off the step direction the answer is 1 even for a
// missing result; in the step direction a missing result gives 0.
int SkipsStepCorrection(const CTarvoPCalc& model, int direction, int caseIndex) {
    if (direction != model.GetStepDirection()) return 1;
    const CTarvoSafetyFoundResult* result = FindDirectResult(model, direction, caseIndex);
    return result != nullptr ? SkipsStepCorrection(model, direction, *result) : 0;
}

int SkipsStepCorrection(const CTarvoPCalc& model, int direction, const CTarvoSafetyFoundResult& result) {
    if (direction != model.GetStepDirection()) return 1;
    // With step sign 1, a moment of -50 gives -50 < 0 and the step is skipped; a zero moment gives
    // 0 and keeps it.
    return result.m_caseRecord.m_dM * model.GetStepSign(direction) < 0.0 ? 1 : 0;
}

int ComputeStepCorrection(const CTarvoPCalc& model, int direction, const CTarvoSafetyFoundResult& result,
                          calc::StepCorrectionRecord& record) {
    // On this early return the record is left as the caller passed it, so it may be read only
    // after a nonzero return.
    if (result.m_checkRecord.m_bReactionComputed == 0) return 0;
    // The calculation takes a check record it can write to, so it gets a copy and the stored
    // result stays const.
    DirectCheckRecord scratch = result.m_checkRecord;
    const SafetyCaseRecord& c = result.m_caseRecord;
    // The pier's rule (edge pressures along the step unrounded), without the run's messages.
    const CrossStepRules rules{false, [](const std::string&) {}};
    return ::CalcCrossStepGroundReaction(model.GetSafetyBasicInfo(direction), c, scratch, c.m_dV, c.m_dM, rules, &record);
}

}  // namespace pier::stability
