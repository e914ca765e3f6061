/*
 * Derives one flag per result item from the model's calculation bits and check states, then merges
 * the flags into the stored tree states. Reading takes the model as const and stores nothing;
 * RefreshResultStates does the writing and reports just the items that flipped, so a caller can
 * skip further work when the list is empty.
 */
#include "abutment/ui/frame/result_availability.h"

#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"

namespace abutment::ui {

namespace {

bool IsAlwaysAvailableResult(int item) { return item == 0 || item == 1; }

}  // namespace

ResultItemStates NewResultItemStates() {
    ResultItemStates states{};
    states[0].available = 1;
    states[1].available = 1;
    return states;
}

std::array<bool, kResultItemCount> ReadResultAvailability(const CTarvoACalc& model) {
    std::array<bool, kResultItemCount> out;
    // Covers the folders and items 0 and 1; every other item is assigned below.
    out.fill(true);
    auto done = [&model](std::int32_t mask, std::int32_t anyFoundation) {
        return model.IsCalcDone(mask, anyFoundation) != 0;
    };
    out[8] = done(0x800, 0);
    out[9] = done(0x1000, 0);
    const bool forces = done(0x200, 0);
    for (int item = 10; item <= 19; ++item) out[item] = forces;
    out[20] = done(0x3, 0);
    out[21] = done(0x1, 0);
    out[22] = model.GetParapetInfo().IsShearCheckOn(-1) != 0;
    out[23] = calc::IsFallPreventionBendingOn(model) != 0;
    const bool wallConditions = done(0xC, 0);
    out[24] = wallConditions;
    out[25] = wallConditions;
    out[26] = done(0x4, 0);
    out[27] = done(0x8, 0);
    out[28] = done(0x60, 0);
    // Each section fills one moment and one shear item: section 2 sets items 33 and 37.
    for (int section = 0; section < 4; ++section) {
        out[31 + section] = calc::GetMomentRootState(model, section, -1, 1) != 0;
        out[35 + section] = calc::GetShearRootState(model, section, -1, 1) != 0;
    }
    out[39] = done(0x180, 0);
    for (int section = 0; section < 2; ++section) {
        out[42 + section] = calc::GetMomentRootState(model, section, -1, 0) != 0;
        out[44 + section] = calc::GetShearRootState(model, section, -1, 0) != 0;
    }
    // Same mask as for items 10 to 19 but with the second argument 1, so the two groups can
    // differ.
    const bool stability = done(0x200, 1);
    for (int item = 46; item <= 49; ++item) out[item] = stability;
    return out;
}

std::vector<int> RefreshResultStates(const std::array<bool, kResultItemCount>& availability,
                                     ResultItemStates& states) {
    std::vector<int> changed;
    for (int item = 0; item < kResultItemCount; ++item) {
        if (IsResultFolder(item) || IsAlwaysAvailableResult(item)) continue;
        const std::int32_t now = availability[item] ? 1 : 0;
        if (states[item].available == now) continue;
        states[item].available = now;
        // The selection is not restored when the result comes back; the item then starts
        // unselected.
        if (now == 0) states[item].printSelection = 0;
        changed.push_back(item);
    }
    return changed;
}

int ResultImage(int item, const ResultItemState& state) {
    // Tested first because a folder's available flag stays 0 from the new tree on and would
    // otherwise give the unavailable image.
    if (IsResultFolder(item)) return kImageFolder;
    return state.available != 0 ? kImageAvailable : kImageUnavailable;
}

}  // namespace abutment::ui
