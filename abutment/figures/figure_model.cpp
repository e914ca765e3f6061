/*
 * Keeps the process's one set of figure data and refills it from the model, so a figure drawn
 * after LoadFigureModel works on that model's state.
 */
#include "abutment/figures/figure_model.h"

#include "common/graphics/figure/figure_context.h"

namespace abutment::figures {

AbutmentFigureModel& GetAbutmentFigureModel() {
    static AbutmentFigureModel model;
    graphics::GetFigureContext();  // the same drawing thread as the context's
    return model;
}

void LoadFigureModel(const CTarvoACalc& model) {
    AbutmentFigureModel& figure = GetAbutmentFigureModel();
    model.GetBodyOption(figure.bodyOption);
    model.GetWallOffsets(figure.wallOffsets);
    model.GetStructWall(figure.wall);
    model.GetFootingShape(figure.footing);
    model.GetSoilOnFooting(figure.soil);
    // Only the address is kept, so the model must still exist when the pile plan is drawn.
    figure.pileArrangement = &model.GetPileArrangement();
    figure.foundationType = model.GetFoundationType();
    for (int direction = 0; direction < 2; ++direction) {
        CPileDrawElementRoot& list = figure.pileDrawings[static_cast<std::size_t>(direction)];
        // Emptying the list for other foundation types keeps the piles of an earlier load out of
        // the next figure.
        if (figure.foundationType == 1) model.CopyPileDrawElements(direction, list);
        else list.DeleteAll();
    }
}

int IsFigureStepAcross() {
    const int option = GetAbutmentFigureModel().bodyOption.m_nStepPosition;
    return option == 1 || option == 3 ? 1 : 0;
}

}  // namespace abutment::figures
