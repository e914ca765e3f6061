/*
 * Answers the shared stability writers' questions from the abutment's model and document, and
 * gathers those writers around one source so that they all read the same answers. Each query goes
 * to the report context afresh. Queries about a case result first pass through FindDirectResult,
 * and a null from it becomes a neutral answer. The only data the source keeps are two slots of
 * basic info, one per direction, and the ground-data section is handed on to a callback set from
 * outside.
 */
#include "abutment/report/chapters/stability/stability_write_ups.h"

#include "abutment/calc/earth/case_queries.h"
#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/calc/bearing/bearing_formulas.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"

namespace abutment {

AbutmentStabilitySource::AbutmentStabilitySource(AbutmentReportContext& context) : context_(context) {}

AbutmentStabilitySource::~AbutmentStabilitySource() = default;

const CTarvoSafetyFoundResult* AbutmentStabilitySource::FindDirectResult(int direction, int caseIndex) const {
    if (caseIndex < 0) return nullptr;
    const CTarvoACalc& model = context_.Model();
    // The cast of a null pointer is null, so a missing result and one of another foundation type
    // look the same to the callers.
    return dynamic_cast<const CTarvoSafetyFoundResult*>(model.FindSafetyResult(direction, caseIndex));
}

const CTarvoCalcCaseBase* AbutmentStabilitySource::FindCalcCase(int direction, int loadCaseIndex) const {
    const CTarvoACalc& model = context_.Model();
    return model.GetCalcCases().GetCalcCase(direction, loadCaseIndex);
}

const CTarvoSafetyDirectInfo& AbutmentStabilitySource::DirectInfo() const {
    const CTarvoACalc& model = context_.Model();
    return model.GetSafetyDirectRecord();
}

// Refills the direction's slot at each call, so the answer follows the model. The reference stays
// valid as long as the source lives, but the next call for the same direction overwrites what it
// shows; copy the values to compare two moments. Directions other than 0 share slot 1.
const CTarvoSafetyBasicInfo& AbutmentStabilitySource::BasicInfo(int direction) const {
    auto& slot = basic_[direction != 0 ? 1 : 0];
    if (!slot) slot = std::make_unique<CTarvoSafetyBasicInfo>();
    const CTarvoACalc& model = context_.Model();
    model.GetSafetyBasicInfo(*slot, direction);
    return *slot;
}

int AbutmentStabilitySource::DirectResultCount(int direction) const {
    if (direction < 0 || direction > 1) return 0;
    const CTarvoACalc& model = context_.Model();
    const int count = model.GetSafetyResultCount(direction);
    // Result 0 stands for the whole direction: with 5 stored results the answer is 5 if the first
    // is a direct foundation's, otherwise 0.
    return count > 0 && FindDirectResult(direction, 0) != nullptr ? count : 0;
}

double AbutmentStabilitySource::FootingLength(int direction) const {
    return context_.Model().GetFootingLength(direction);
}

int AbutmentStabilitySource::IsSlopeBearingCase(int direction, int caseIndex) const {
    if (FindDirectResult(direction, caseIndex) == nullptr) return 0;
    return calc::SlopeAppliesToResult(context_.Model(), direction, caseIndex);
}

int AbutmentStabilitySource::StepDirection() const { return context_.Model().GetStepDirection(); }

double AbutmentStabilitySource::StepSign(int direction) const { return context_.Model().GetStepSign(direction); }

int AbutmentStabilitySource::HorizontalFace(int face, double* start, double* width) const {
    return calc::GetBaseFaceSegment(context_.Model(), face, start, width);
}

int AbutmentStabilitySource::UsesH14Formula() const {
    return UsesH14BearingFormula(DirectInfo().m_nSlopeCapacityMethod);
}

int AbutmentStabilitySource::PrintState(int direction, int caseIndex) const {
    if (FindDirectResult(direction, caseIndex) == nullptr) return 0;
    return context_.Document().GetSafetyResultPrintState(direction, caseIndex);
}

int AbutmentStabilitySource::FirstPrintedResult(int direction) const {
    // -1 rather than 0, because 0 is itself a valid result index.
    if (FindDirectResult(direction, 0) == nullptr) return -1;
    return context_.Document().GetFirstPrintedSafetyResult(direction);
}

// The writers are handed source_, so it must stay declared before them in the class: members are
// built in the order of declaration, not in the order of this list.
StabilityWriteUps::StabilityWriteUps(AbutmentReportContext& context)
    : source_(context),
      cases_(context, source_),
      sliding_(context, source_),
      reaction_(context, source_),
      bearing_(context, source_),
      rockFace_(context, source_, true),
      lists_(context, source_) {}

void StabilityWriteUps::SetObserver(report::TableObserver* observer) {
    cases_.SetObserver(observer);
    sliding_.SetObserver(observer);
    reaction_.SetObserver(observer);
    bearing_.SetObserver(observer);
    rockFace_.SetObserver(observer);
    lists_.SetObserver(observer);
}

int StabilityWriteUps::PrintGroundData(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                       bool firstOnPage) {
    // Calling an empty std::function would throw, so a missing writer is reported as a failed
    // height instead.
    if (!groundData_) return -1;
    return groundData_(surface, y, chapterNumber, section, kChapter, firstOnPage);
}

}  // namespace abutment
