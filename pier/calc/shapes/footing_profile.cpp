#include "pier/calc/shapes/footing_profile.h"

#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

FootingProfile ReadFootingProfile(const CTarvoPCalc& model) {
    namespace P = StepProfile;
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    FootingProfile p;
    p.twoSteps = options.m_nStepCount != 0;
    p.t0 = shape.m_dTop[P::H1];
    p.r1 = shape.m_dTop[P::H2];
    p.f0 = shape.m_dTop[P::B1];
    p.f1 = shape.m_dTop[P::B2];
    p.s1 = shape.m_dTop[P::S1];
    p.h1 = shape.m_dBottom[P::H1];
    p.u1 = shape.m_dBottom[P::S1];
    p.n1 = shape.m_dBottom[P::B1];
    if (p.twoSteps) {
        p.r2 = shape.m_dTop[P::H3];
        p.s2 = shape.m_dTop[P::S2];
        p.h2 = shape.m_dBottom[P::H2];
        p.u2 = shape.m_dBottom[P::S2];
        p.n2 = shape.m_dBottom[P::B2];
    }
    p.length = shape.m_dLength;
    p.width = shape.m_dWidth;
    p.thickness = shape.m_dThickness;
    return p;
}

bool IsStepDirection(const CTarvoPCalc& model, int direction) {
    return (direction == 0 ? 0 : 1) == model.GetStepDirection();
}

}  // namespace pier::calc
