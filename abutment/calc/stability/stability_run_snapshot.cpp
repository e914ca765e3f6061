/*
 * Keeps deep copies of both directions' stability results with their summaries and the state ints,
 * and writes them back on request. The constructor must run before the results are replaced, since
 * it copies what the model holds at that moment. Restore goes from results to summaries to states,
 * then rebuilds the derived tables.
 */
#include "abutment/calc/stability/stability_run_snapshot.h"

#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/stability/stability_result_fields.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/pile/stability/safety_results.h"

namespace abutment::calc {

StabilityRunSnapshot::StabilityRunSnapshot(const CTarvoACalc& model) {
    for (int d = 0; d < 2; ++d) {
        auto& copies = results_[static_cast<std::size_t>(d)];
        const int count = model.GetSafetyResultCount(d);
        for (int i = 0; i < count; ++i) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(d, i);
            // A missing result ends the copying for this direction, so the copies have no gaps.
            if (result == nullptr) break;
            std::unique_ptr<CForceTableRoot> copy = result->Clone();
            copies.emplace_back(static_cast<CTarvoSafetyBase*>(copy.release()));
        }
        model.GetSafetyBasicInfo(summaries_[static_cast<std::size_t>(d)], d);
    }
    for (int i = 0; i < CTarvoACalc::kCalcStateCount; ++i) states_[static_cast<std::size_t>(i)] = model.GetCalcState(i);
}

// Defined here, where safety_results.h is included, because the header only forward-declares the
// type the unique_ptrs delete.
StabilityRunSnapshot::~StabilityRunSnapshot() = default;

void StabilityRunSnapshot::Restore(CTarvoACalc& model) const {
    for (int d = 0; d < 2; ++d) {
        model.RemoveSafetyResults(d, -1);
        for (const auto& result : results_[static_cast<std::size_t>(d)]) {
            // Cloned again because the model takes ownership; the snapshot keeps its own copies.
            std::unique_ptr<CForceTableRoot> copy = result->Clone();
            model.AddSafetyResult(std::unique_ptr<CTarvoSafetyBase>(static_cast<CTarvoSafetyBase*>(copy.release())), d);
        }
        // After the results: appending writes the count into the summary.
        model.SetSafetyBasicInfo(summaries_[static_cast<std::size_t>(d)], d);
    }
    for (int i = 0; i < CTarvoACalc::kCalcStateCount; ++i) model.RestoreCalcState(i, states_[static_cast<std::size_t>(i)]);
    // Both tables come last, as they are derived from the results just put back.
    BuildCaseKindTable(model);
    BuildEarthPressFlagTables(model, ReadResultEarthPressKinds);
}

}  // namespace abutment::calc
