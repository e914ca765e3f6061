#include "abutment/calc/blocks/block_geometry.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/model/root/tarvo_acalc.h"

#include <cmath>
#include <initializer_list>

namespace abutment::calc::blocks_detail {

FootingProfile ReadFootingProfile(const CTarvoACalc& model) {
    namespace P = StepProfile;
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    FootingProfile f;
    f.twoSteps = model.GetStepCountOption() != 0;
    f.t0 = shape.m_dTop[P::H1];
    f.h1 = shape.m_dTop[P::H2];
    f.x1 = shape.m_dTop[P::B1];
    f.w1 = shape.m_dTop[P::S1];
    f.x2 = shape.m_dTop[P::B2];
    f.d1 = shape.m_dBottom[P::H1];
    f.g1 = shape.m_dBottom[P::S1];
    f.f1 = shape.m_dBottom[P::B1];
    if (f.twoSteps) {
        f.h2 = shape.m_dTop[P::H3];
        f.w2 = shape.m_dTop[P::S2];
        f.x3 = shape.m_dTop[P::B3];
        f.d2 = shape.m_dBottom[P::H2];
        f.g2 = shape.m_dBottom[P::S2];
        f.f2 = shape.m_dBottom[P::B2];
    }
    f.length = shape.m_dLength;
    f.width = shape.m_dWidth;
    f.thickness = shape.m_dThickness;
    f.stepDirection = model.GetStepDirection();
    f.stepSign = model.GetStepSign(f.stepDirection);
    f.usable = true;
    for (double v : {f.length, f.width, f.thickness, f.t0, f.h1, f.h2, f.x1, f.w1, f.x2, f.w2, f.x3, f.d1, f.d2,
                     f.f1, f.f2, f.g1, f.g2})
        if (!std::isfinite(v) || v < 0.0) f.usable = false;
    return f;
}

double TopLevelAt(const CTarvoACalc& model, double x, int edgeFlag) { return model.GetFootingDepthAt(x, edgeFlag); }

void ClearBlocks(CTarvoACalc& model) { model.GetBodyBlocks().fill(CForceTotal{}); }

CForceTotal* BlockAt(CTarvoACalc& model, int index) {
    if (index < 0 || index >= kBodyBlockCount) return nullptr;
    return &model.GetBodyBlocks()[static_cast<std::size_t>(index)];
}

}  // namespace abutment::calc::blocks_detail
