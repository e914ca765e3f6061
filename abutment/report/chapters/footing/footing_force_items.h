#pragma once
// Placing force items 0 to 8 of a footing check position, as both footing chapters list them
// before the force summary: the weights, overload and buoyancy row by row, the two earth pressures
// and the arbitrary loads in runs of cases or entries, the ground reaction (level 1, direct) or the
// pile reactions (plain table in runs of pile rows, or case by case and component by component with
// the horizontal reactions and pile-head moments). Each item takes the next number only when it
// prints. The level is the blocks' (FootingForceBlocks::Level1()); defined with the blocks
// (footing_force_blocks.cpp).

#include "common/report/chapter/step_walk.h"
#include "common/report/pages/page_flow.h"

#include <cstddef>
#include <functional>

namespace abutment {

class FootingForceBlocks;
class FootingWeightBlocks;

// Where the chapter puts an item's units: phase = the force item (0..8); the chapter adds its own
// phase offset and the position's page state.
struct FootingForcePlacer {
    std::function<bool(int item, int a, const report::SectionWriter& writer)> unit;
    std::function<bool(int item, const report::StepWalk::RunProbe& probe, const report::StepWalk::RunWriter& writer)>
        runs;
};

// false when a unit could not be placed or a block failed.
bool PlaceFootingForceItems(FootingForceBlocks& forces, FootingWeightBlocks& weights, int kind, int section, int side,
                            std::ptrdiff_t position, int& itemNo, const FootingForcePlacer& place);

}  // namespace abutment
