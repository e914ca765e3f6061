/*
 * Adapts the model root for the block builders: it gathers the footing profile with its step
 * direction, and clears or looks up block records in place.
 */
#include "abutment/calc/blocks/block_geometry.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/model/root/tarvo_acalc.h"

#include <cmath>
#include <initializer_list>

namespace abutment::calc::blocks_detail {

FootingProfile ReadFootingProfile(const CTarvoACalc& model) {
    FootingProfile f;
    // Assigns only the base part, so the two step fields are filled separately below.
    static_cast<StepFootingProfile&>(f) =
        ReadStepFootingProfile(model.GetFootingShapeRecord(), model.GetStepCountOption() != 0);
    f.stepDirection = model.GetStepDirection();
    f.stepSign = model.GetStepSign(f.stepDirection);
    return f;
}

double TopLevelAt(const CTarvoACalc& model, double x, int edgeFlag) { return model.GetFootingDepthAt(x, edgeFlag); }

void ClearBlocks(CTarvoACalc& model) { model.GetBodyBlocks().fill(CForceTotal{}); }

CForceTotal* BlockAt(CTarvoACalc& model, int index) {
    // Checked before the cast, where -1 would wrap to a huge index.
    if (index < 0 || index >= kBodyBlockCount) return nullptr;
    return &model.GetBodyBlocks()[static_cast<std::size_t>(index)];
}

}  // namespace abutment::calc::blocks_detail
