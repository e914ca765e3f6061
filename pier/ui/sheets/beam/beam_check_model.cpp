/*
 * Pairs the model's pier data with the sheet's own cap-beam copy, and refreshes that copy in a
 * fixed order: dimensions first, since the spans are worked out from them.
 */
#include "pier/ui/sheets/beam/beam_check_model.h"

#include "pier/calc/beam/model_cap_beam.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

calc::CapBeamModel CapBeamModelOn(CTarvoPCalc& model, CPierBeamInfo& beam) {
    const calc::CapBeamModel base = calc::CapBeamModelOf(model);
    return calc::CapBeamModel{base.pier, beam, base.bearings, base.unitWeight, base.kh};
}

void RefreshBeamGeometry(const CTarvoPCalc& model, CPierBeamInfo& beam) {
    calc::SyncBeamDimensions(model, beam);
    beam.UpdateSpans();
}

}  // namespace pier
