/*
 * Holds the one process-wide copy of the model that the pier's figures draw from, created at its
 * first use; loading overwrites it in place, so later reads see the last load.
 */
#include "pier/figures/figure_model.h"

#include "common/graphics/figure/figure_context.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::figures {

PierFigureModel& GetPierFigureModel() {
    static PierFigureModel model;
    graphics::GetFigureContext();  // the same drawing thread as the context's
    return model;
}

void LoadFigureModel(const CTarvoPCalc& model) {
    PierFigureModel& figure = GetPierFigureModel();
    model.GetBodyOption(figure.bodyOption);
    figure.columnOffsets = model.GetColumnOffsets();
    figure.structure.CopyFrom(model.GetStructPier());
    model.GetFootingShape(figure.footingShape);
    // Only the address is kept, so the arrangement must outlive the drawing; pileDrawings keeps
    // what it held before.
    figure.pileArrangement = &model.GetPileArrangement();
}

int IsFigureStepPerpendicular() {
    const int position = GetPierFigureModel().bodyOption.m_nStepPosition;
    return position == 1 || position == 3 ? 1 : 0;
}

}  // namespace pier::figures
