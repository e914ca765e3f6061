/*
 * Answers the shared stability write-ups' questions for the pier. Each call goes through the
 * context to the current model or document, so the source keeps no results of its own. Lookups
 * that need a rule, such as which result is a direct foundation's or prints first, are left to the
 * stability queries, so the chapter and the shared writers agree on them.
 */
#include "pier/report/chapters/stability/stability_write_up.h"

#include "common/pile/stability/safety_results.h"
#include "common/calc/bearing/bearing_formulas.h"
#include "pier/calc/print/model_queries.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/pier_report_context.h"

namespace pier {

CTarvoPCalc& PierStabilitySource::Model() const { return context_.Model(); }

CVelquinDoc& PierStabilitySource::Document() const { return context_.Document(); }

const CTarvoSafetyFoundResult* PierStabilitySource::FindDirectResult(int direction, int caseIndex) const {
    return stability::FindDirectResult(Model(), direction, caseIndex);
}

// Takes a load case index, not the result index that FindDirectResult takes; a result's own
// GetCaseIndex leads from one to the other.
const CTarvoCalcCaseBase* PierStabilitySource::FindCalcCase(int direction, int loadCaseIndex) const {
    const CTarvoPCalc& model = Model();
    return model.GetCalcCase(direction, loadCaseIndex);
}

const CTarvoSafetyDirectInfo& PierStabilitySource::DirectInfo() const { return Model().GetSafetyDirectInfo(); }

const CTarvoSafetyBasicInfo& PierStabilitySource::BasicInfo(int direction) const {
    // Through the const reference only a const overload of the getter can be chosen, although
    // Model() itself returns a mutable model.
    const CTarvoPCalc& model = Model();
    return model.GetSafetyBasicInfo(direction);
}

int PierStabilitySource::DirectResultCount(int direction) const {
    return stability::DirectResultCount(Model(), direction);
}

double PierStabilitySource::FootingLength(int direction) const { return Model().GetFootingLength(direction); }

int PierStabilitySource::IsSlopeBearingCase(int direction, int caseIndex) const {
    return calc::GetDirectCaseFlag(Model(), direction, caseIndex);
}

int PierStabilitySource::BearingUsesH14(int method) const { return UsesH14BearingFormula(method); }

int PierStabilitySource::StepDirection() const { return Model().GetStepDirection(); }

double PierStabilitySource::StepSign(int direction) const { return Model().GetStepSign(direction); }

int PierStabilitySource::HorizontalFace(int face, double* start, double* width) const {
    return calc::GetHorizontalFace(Model(), face, start, width);
}

// The same test as BearingUsesH14 with method 0, for callers that have no method code at hand.
int PierStabilitySource::UsesH14Formula() const { return UsesH14BearingFormula(0); }

int PierStabilitySource::PrintState(int direction, int caseIndex) const {
    return Document().GetSafetyResultPrintState(direction, caseIndex);
}

int PierStabilitySource::FirstPrintedResult(int direction) const {
    return stability::FirstPrintedSafetyResult(Document(), direction);
}

// Defined here because the conversion to the base class needs the full PierReportContext, which
// the header only declares.
report::ReportContext& StabilityWriteUp::BaseContext(PierReportContext& context) { return context; }

}  // namespace pier
