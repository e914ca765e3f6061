#pragma once
// What the abutment's figures read of the model: copies of the body options, the wall offsets, the
// wall's dimensions, the footing shape and the soil on the footing, taken by LoadFigureModel before
// a figure is drawn, and the address of the document's pile arrangement. The figures read these
// copies and change nothing. Like the figure context, one per process, for the drawing thread.

#include "abutment/model/root/tarvo_acalc.h"

#include <array>

namespace abutment::figures {

struct AbutmentFigureModel {
    CTarvoBodyOption bodyOption;
    std::array<double, 2> wallOffsets{};  // along the bridge axis (x), across it (y)
    CTarvoStructWall wall;
    CTarvoFootingShape footing;
    SoilOnFootingBlock soil;
    const CPileArrangement* pileArrangement = nullptr;  // the document's, not owned
    int foundationType = 0;                             // 0 direct, 1 piles
    // The model's pile drawing lists (first view, second view), placed in figure coordinates by the
    // structure fit; empty for a direct foundation.
    std::array<CPileDrawElementRoot, 2> pileDrawings;
};

AbutmentFigureModel& GetAbutmentFigureModel();

// Copies, in this order, the body options, the wall offsets, the wall's dimensions, the footing
// shape and the soil on the footing, and keeps the address of the pile arrangement.
void LoadFigureModel(const CTarvoACalc& model);

// 1 when the copied step direction option is 1 or 3 (the step lies across the bridge axis), else 0.
int IsFigureStepAcross();

}  // namespace abutment::figures
