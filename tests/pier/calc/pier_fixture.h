#pragma once
// A small pier for the calculation tests, in SI units: a one-step footing 8 m long (along the bridge
// axis, the step direction, stepping at the start side) and 6 m wide, 1.0 m thick at the toe
// rising by 0.5 m over the slope from x = 2 to 3, with a 0.5 m raised underside (vertical riser)
// over its last 2 m; a centred 2 m × 3 m column 6 m clear; a cap beam 1 m + 1 m high.
//
//   top profile:  HA1 1.0, HA2 0.5, BA1 2.0, SA1 1.0, BA2 5.0   → L = 8.0, T = 1.5
//   underside:    HB1 0.5, SB1 0.0, BB1 2.0                     → void 0.5 × 2.0 at the heel
//   column:       B3 2.0 (along), L3 3.0 (across), near face x = 3, far face x = 5, top 7.5
//   beam:         H1 1.0, H2 1.0, B1 2.5, B2 2.0, L1 10.0, L2 4.0; pier top 9.5

#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <memory>

namespace pier_calc_test {

inline void ShapeSmallPier(pier::CTarvoPCalc& model) {
    namespace P = pier::StepProfile;
    pier::CTarvoStructPier pier;
    pier.m_dH = 8.0;
    pier.m_dH1 = 1.0;
    pier.m_dH2 = 1.0;
    pier.m_dB1 = 2.5;
    pier.m_dB2 = 2.0;
    pier.m_dB3 = 2.0;
    pier.m_dL1 = 10.0;
    pier.m_dL2 = 4.0;
    pier.m_dL3 = 3.0;
    pier.m_dTotalHeight = 9.5;
    pier.m_dCheckWidthB = 2.0;
    pier.m_dCheckWidthL = 3.0;
    model.GetStructPierRecord().CopyFrom(pier);

    pier::CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[P::H1] = 1.0;
    shape.m_dTop[P::H2] = 0.5;
    shape.m_dTop[P::B1] = 2.0;
    shape.m_dTop[P::S1] = 1.0;
    shape.m_dTop[P::B2] = 5.0;
    shape.m_dBottom[P::H1] = 0.5;
    shape.m_dBottom[P::B1] = 2.0;
    model.SetFootingShape(shape);
}

// A stability case of the bridge axis with its superstructure reactions on bearing line 1.
inline std::unique_ptr<pier::CTarvoCalcCaseInfo> MakeCase(CaseInertiaDirection inertia, double deadV, double liveV,
                                                           double h) {
    auto loadCase = std::make_unique<pier::CTarvoCalcCaseInfo>();
    loadCase->m_inertiaDirection = inertia;
    loadCase->m_nStabilitySituation = inertia != CaseInertiaDirection::None ? 1 : 0;
    loadCase->m_superload.SetValue(pier::SuperloadQuantity::DeadLoadV, 0, deadV);
    loadCase->m_superload.SetValue(pier::SuperloadQuantity::LiveLoadV, 0, liveV);
    loadCase->m_superload.SetValue(pier::SuperloadQuantity::Horizontal, 0, h);
    return loadCase;
}

// The column of the column tests, 1.2 m along the bridge axis and 1.5 m across it, on the small
// pier; it stands on the same flat footing top at level 1.5.
inline void NarrowTheColumn(pier::CTarvoPCalc& model) {
    pier::CTarvoStructPier pier = model.GetStructPier();
    // 1.5 m along the bridge axis, 1.2 m across it: the column section 1500 deep in the bridge-axis
    // direction and 1200 wide.
    pier.m_dB3 = 1.5;
    pier.m_dL3 = 1.2;
    model.GetStructPierRecord().CopyFrom(pier);
    model.UpdateFootingShape();
}

}  // namespace pier_calc_test
