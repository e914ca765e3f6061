#include "common/model/geometry/step_footing_profile.h"

#include <cmath>
#include <initializer_list>

StepFootingProfile ReadStepFootingProfile(const CTarvoFootingShape& shape, bool twoSteps) {
    namespace P = StepProfile;
    StepFootingProfile p;
    p.twoSteps = twoSteps;
    p.t0 = shape.m_dTop[P::H1];
    p.topRise1 = shape.m_dTop[P::H2];
    p.topFlat1 = shape.m_dTop[P::B1];
    p.topSlope1 = shape.m_dTop[P::S1];
    p.topFlat2 = shape.m_dTop[P::B2];
    p.underRise1 = shape.m_dBottom[P::H1];
    p.underSlope1 = shape.m_dBottom[P::S1];
    p.underFlat1 = shape.m_dBottom[P::B1];
    if (twoSteps) {
        p.topRise2 = shape.m_dTop[P::H3];
        p.topSlope2 = shape.m_dTop[P::S2];
        p.topFlat3 = shape.m_dTop[P::B3];
        p.underRise2 = shape.m_dBottom[P::H2];
        p.underSlope2 = shape.m_dBottom[P::S2];
        p.underFlat2 = shape.m_dBottom[P::B2];
    }
    p.length = shape.m_dLength;
    p.width = shape.m_dWidth;
    p.thickness = shape.m_dThickness;
    p.usable = true;
    for (double v : {p.length, p.width, p.thickness, p.t0, p.topRise1, p.topRise2, p.topFlat1, p.topFlat2, p.topFlat3,
                     p.topSlope1, p.topSlope2, p.underRise1, p.underRise2, p.underSlope1, p.underSlope2, p.underFlat1,
                     p.underFlat2})
        if (!std::isfinite(v) || v < 0.0) p.usable = false;
    return p;
}
