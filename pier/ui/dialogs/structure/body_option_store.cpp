/*
 * Stores the choices of the shape forms in the model, through one read, change and store helper,
 * so that options a form does not show keep their values. Where a choice affects derived data, the
 * follow-up steps run after the store.
 */
#include "pier/ui/dialogs/structure/body_option_store.h"

#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

namespace {
// The change is made on a local copy and stored once, so two options changed together reach the
// model as one update.
template <class Change>
void ChangeBodyOption(CTarvoPCalc& model, Change change) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    change(options);
    model.SetBodyOption(options);
}
}  // namespace

void StoreStepCount(CTarvoPCalc& model, std::int32_t stepCount) {
    ChangeBodyOption(model, [&](CTarvoBodyOption& o) { o.m_nStepCount = stepCount; });
}

void StoreStepDirection(CTarvoPCalc& model, std::int32_t direction) {
    ChangeBodyOption(model, [&](CTarvoBodyOption& o) { o.m_nStepPosition = direction; });
    // Must follow the store, since the drawing elements are built from the model and would
    // otherwise use the old direction.
    calc::BuildPileDrawElements(model);
    model.ClearSoilPositions();
}

void StoreBeamTopShape(CTarvoPCalc& model, std::int32_t topShape, std::int32_t symmetric) {
    ChangeBodyOption(model, [&](CTarvoBodyOption& o) {
        o.m_nTopShape = topShape;
        o.m_bSymmetric = symmetric;
    });
}

void StoreColumnShape(CTarvoPCalc& model, std::int32_t columnShape, std::int32_t hollow) {
    ChangeBodyOption(model, [&](CTarvoBodyOption& o) {
        o.m_nColumnShape = columnShape;
        o.m_bHollow = hollow;
    });
    // Other shapes keep their own widths. After a circle with B3 = 2.5 has set L3 to 2.5, going
    // back to a rectangle leaves L3 at 2.5.
    if (columnShape != 1) return;
    CTarvoStructPier& pier = model.GetStructPierRecord();
    pier.m_dL3 = pier.m_dB3;
    pier.m_dLV = pier.m_dBV;
    pier.m_dLVA = pier.m_dBVA;
    pier.m_dLVB = pier.m_dBVB;
    model.UpdateFootingShape();
}

void StoreFoundationType(CTarvoPCalc& model, std::int32_t type) { model.SetFoundationType(type); }

}  // namespace pier::ui
