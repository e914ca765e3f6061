/*
 * Moves stability data between the model and the sheets that show or edit it, for both directions
 * in turn. The bearing factors are edited on copies: a block is filled, the sheet opened on it,
 * and the copies are written back only after OK. The result sheet instead gets pointers to the
 * model's own results and cases, so what it writes lands in the model directly. The summary page
 * gets plain values read from the model.
 */
#include "abutment/ui/sheets/stability/stability_sheets.h"

#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/footing_plan.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/text/name_tables.h"
#include "platform/core/message_service.h"

#include <memory>

namespace abutment::ui {

namespace {

// Gives 1 only when the option is on and the footing's step runs in the asked direction. Any
// direction other than 0 counts as 1, so with a step direction of 1 the flag is 0 for direction 0
// and 1 for direction 1.
std::int32_t SteppedFaceIn(const CTarvoACalc& model, int direction) {
    const bool stepDirection = StepDirectionOf(model.GetBodyOptionRecord().m_nStepPosition) == (direction != 0 ? 1 : 0);
    return stepDirection && model.GetSafetyDirectRecord().m_bStepSurfaceCheck != 0 ? 1 : 0;
}

}  // namespace

// On false the block may be partly filled, with direction 0 complete and direction 1 cut short, so
// it must not be shown.
bool FillBearingFactorBlock(const CTarvoACalc& model, BearingFactorSheetBlock& block) {
    const CalcCaseLists& cases = model.GetCalcCases();
    for (int d = 0; d < 2; ++d) {
        BearingFactorSheetBlock::Page& page = block.pages[static_cast<std::size_t>(d)];
        page.caption = GetDirectionName(d, 1);
        page.phi = model.GetSafetyDirectRecord().m_dPhi;
        page.slopeFactors = calc::UsesSlopeBearing(model, d);
        // Old contents are dropped first, so that filling the same block twice does not double its
        // results and cases.
        page.results.clear();
        page.cases = CCalcCaseRootBase();
        const int count = model.GetSafetyResultCount(d);
        for (int j = 0; j < count; ++j) {
            const auto* result = dynamic_cast<const CTarvoSafetyFoundResult*>(model.FindSafetyResult(d, j));
            // The load case is looked up here only to prove that it exists, so that a result never
            // reaches the sheet without its case.
            if (result == nullptr || cases.GetCalcCase(d, result->GetCaseIndex()) == nullptr) return false;
            // The page owns these copies. Edits in the sheet touch them alone, which is what lets
            // a cancel leave the model's results unchanged.
            auto copy = std::make_unique<CTarvoSafetyFoundResult>();
            copy->CopyFrom(*result);
            page.results.push_back(std::move(copy));
        }
        const int caseCount = cases.GetCalcCaseCount(d);
        for (int j = 0; j < caseCount; ++j) {
            const CTarvoCalcCaseInfo* loadCase = cases.GetCalcCase(d, j);
            // The block gets a clone of the load case, so the model keeps its own object.
            if (loadCase == nullptr || !page.cases.InsertCase(loadCase->Clone(), -1)) return false;
        }
    }
    return true;
}

// Copies are matched to results by index alone, so the model's results must not be reordered,
// added or removed between filling the block and this call.
void TakeBackBearingFactors(const BearingFactorSheetBlock& block, CTarvoACalc& model) {
    for (int d = 0; d < 2; ++d) {
        const BearingFactorSheetBlock::Page& page = block.pages[static_cast<std::size_t>(d)];
        const int count = model.GetSafetyResultCount(d);
        // The loop stops at the shorter of the two lists: 5 copies against 3 results write back 3.
        for (std::size_t j = 0; j < page.results.size() && static_cast<int>(j) < count; ++j) {
            // Only existing results: the model's GetSafetyResult appends one at index = count.
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(d, static_cast<std::ptrdiff_t>(j)));
            if (result != nullptr && page.results[j] != nullptr) result->CopyFrom(*page.results[j]);
        }
    }
}

FactorOutcome ConfirmBearingFactors(forms::FormOpener& opener, CTarvoACalc& model) {
    BearingFactorSheetBlock block;
    // Nothing has been opened yet. The bits are cleared before the message, so the results already
    // count as not done while it is on screen.
    if (!FillBearingFactorBlock(model, block)) {
        model.ClearCalcDone(kStabilityResultBits);
        platform::ShowMessage(kStabilityFailedMessage, platform::MessageIcon::Warning);
        return FactorOutcome::Failed;
    }
    // Any answer but OK counts as a cancel. The edited copies go away with the local block, and no
    // message is shown.
    if (forms::OpenDialog(opener, kBearingFactorSheet, block) != forms::kIdOk) {
        model.ClearCalcDone(kStabilityResultBits);
        return FactorOutcome::Stopped;
    }
    TakeBackBearingFactors(block, model);
    return FactorOutcome::Entered;
}

// The pages hold the model's own pointers, not copies, so the block must not outlive the model or
// a change to its result and case lists.
bool FillStabilityResultBlock(CTarvoACalc& model, StabilityResultBlock& block) {
    block.ultimateBearing = model.GetSafetyDirectRecord().m_bBearingCapacityCheck;
    const CalcCaseLists& cases = model.GetCalcCases();
    for (int d = 0; d < 2; ++d) {
        StabilityResultPage& page = block.pages[static_cast<std::size_t>(d)];
        page.caption = GetDirectionName(d, 1);
        page.steppedFace = SteppedFaceIn(model, d);
        page.results.clear();
        page.cases.clear();
        const int count = model.GetSafetyResultCount(d);
        for (int j = 0; j < count; ++j) {
            // The index stays below the count read above, so this call fetches existing results
            // and does not append one.
            CTarvoSafetyBase* result = model.GetSafetyResult(d, j);
            if (result == nullptr) return false;
            page.results.push_back(result);
        }
        const int caseCount = cases.GetCalcCaseCount(d);
        for (int j = 0; j < caseCount; ++j) {
            CTarvoCalcCaseInfo* loadCase = cases.GetCalcCase(d, j);
            if (loadCase == nullptr) return false;
            page.cases.push_back(loadCase);
        }
    }
    return true;
}

// Reads only the model, so it can be called again after each calculation to refresh the page of a
// direction.
SafeResultSummaryPresenter::Inputs SafeResultSummaryInputs(const CTarvoACalc& model, int direction) {
    SafeResultSummaryPresenter::Inputs inputs;
    // Nonzero flags are brought to exactly 1, here and for the bearing check below.
    inputs.calculated = model.IsCalcDone(CTarvoACalc::kStability, 0) != 0 ? 1 : 0;
    inputs.ultimateBearing = model.GetSafetyDirectRecord().m_bBearingCapacityCheck != 0 ? 1 : 0;
    inputs.stepFace = SteppedFaceIn(model, direction);
    CTarvoSafetyBasicInfo summary;
    model.GetSafetyBasicInfo(summary, direction);
    inputs.caseCount = summary.m_nResultCount;
    // The order is fixed by the receiver: reaction, sliding, eccentricity, bearing, stepped
    // surface. Swapping two would show a count under the wrong check without a compile error.
    inputs.failed = {summary.m_nFailedReaction, summary.m_nFailedSliding, summary.m_nFailedEccentricity,
                     summary.m_nFailedBearing, summary.m_nFailedStepSurface};
    return inputs;
}

}  // namespace abutment::ui
