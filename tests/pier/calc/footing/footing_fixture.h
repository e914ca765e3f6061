#pragma once
// A stepped footing for the footing-check tests, SI units, stepping at the start side (the step
// direction is the bridge axis; profile origin x = 0 at the start-side edge):
//
//   top:        1.0 thick over x = 0..2, rising 0.5 over the slope x = 2..3, 1.5 up to x = 8
//   underside:  level up to x = 6.0, rising 0.4 over x = 6.0..6.8, 0.4 up to x = 8
//   plan:       8 m along the bridge axis, 6 m across it
//   column:     2.0 m along, 3.0 m across, centre 0.5 m towards the end side (o0) and 0.3 m (o1)
//
// Column centre x_c = 4.5; overhangs A-A 3.5, B-B 2.5, C-C 1.2, D-D 1.8.

#include "common/model/globals.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier_footing_test {

inline void ShapeSteppedFooting(pier::CTarvoPCalc& model, int stepPosition = 0) {
    namespace P = pier::StepProfile;
    g_UnitSystem = 1;
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nStepPosition = stepPosition;
    model.SetBodyOption(body);
    pier::CTarvoStructPier& pier = model.GetStructPierRecord();
    pier.m_dB3 = 2.0;
    pier.m_dL3 = 3.0;
    pier.m_dCheckWidthB = 2.0;
    pier.m_dCheckWidthL = 3.0;
    pier::CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[P::H1] = 1.0;
    shape.m_dTop[P::H2] = 0.5;
    shape.m_dTop[P::B1] = 2.0;
    shape.m_dTop[P::S1] = 1.0;
    shape.m_dTop[P::B2] = 5.0;
    shape.m_dBottom[P::H1] = 0.4;
    shape.m_dBottom[P::S1] = 0.8;
    shape.m_dBottom[P::B1] = 1.2;
    model.SetFootingShape(shape);
    model.SetColumnCenterPosition({0.5, 0.3});
}

// Pile rows at -3, -1, 1, 3 along the bridge axis and -2, 0, 2 across it, every pile present.
inline void PlacePiles(pier::CTarvoPCalc& model) {
    model.SetFoundationType(1);
    pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.m_dDiameter = 1.0;
    piles.SetRowCount(0, 4);
    piles.SetRowCount(1, 3);
    const double along[] = {-3.0, -1.0, 1.0, 3.0};
    const double across[] = {-2.0, 0.0, 2.0};
    for (int i = 0; i < 4; ++i) piles.SetRowPosition(0, i, along[i]);
    for (int i = 0; i < 3; ++i) piles.SetRowPosition(1, i, across[i]);
    piles.SetAllPresent();
    piles.CountPiles();
}

// Sets one footing option of the model, keeping the others.
inline void SetFootingOptionValue(pier::CTarvoPCalc& model, pier::FootingOptionId id, int value) {
    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(id, value);
    model.SetFootingOption(options);
}

}  // namespace pier_footing_test
