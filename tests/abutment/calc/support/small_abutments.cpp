#include "abutment/calc/support/small_abutments.h"

namespace abutment::test {

namespace P = StepProfile;

CTarvoFootingShape SmallFootingShape(int steps) {
    CTarvoFootingShape shape;
    shape.m_dWidth = 7.0;
    if (steps < 2) {
        shape.m_dTop[P::H1] = 1.0;
        shape.m_dTop[P::H2] = 0.5;
        shape.m_dTop[P::B1] = 2.0;
        shape.m_dTop[P::S1] = 1.0;
        shape.m_dTop[P::B2] = 3.0;
        shape.m_dBottom[P::H1] = 0.5;
        shape.m_dBottom[P::S1] = 0.5;
        shape.m_dBottom[P::B1] = 1.0;
    } else {
        shape.m_dTop[P::H1] = 1.0;
        shape.m_dTop[P::H2] = 0.5;
        shape.m_dTop[P::H3] = 0.4;
        shape.m_dTop[P::B1] = 2.0;
        shape.m_dTop[P::S1] = 1.0;
        shape.m_dTop[P::B2] = 1.0;
        shape.m_dTop[P::S2] = 0.5;
        shape.m_dTop[P::B3] = 1.5;
        shape.m_dBottom[P::H1] = 0.4;
        shape.m_dBottom[P::S1] = 0.4;
        shape.m_dBottom[P::B1] = 0.6;
        shape.m_dBottom[P::H2] = 0.3;
        shape.m_dBottom[P::S2] = 0.3;
        shape.m_dBottom[P::B2] = 0.7;
    }
    shape.DeriveTotals(steps >= 2);
    return shape;
}

CTarvoStructWall SmallWall(bool varyingWall) {
    CTarvoStructWall wall;
    wall.m_dH = 7.0;
    wall.m_dHP = 1.2;
    wall.m_dBP = 0.4;
    wall.m_dBS = 0.8;
    wall.m_dLW = 4.0;
    if (varyingWall) {
        wall.m_dBW = 1.0;
        wall.m_dH1 = 3.0;
        wall.m_dH2 = 1.0;
    } else {
        wall.m_dBW = 1.2;
    }
    return wall;
}

void ConfigureSmallAbutment(CTarvoACalc& model, const SmallAbutmentOptions& options) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nStepCount = options.steps >= 2 ? 1 : 0;
    body.m_nStepPosition = options.stepPosition;
    body.m_nAbutmentSide = options.side;
    body.m_nWallThickness = options.varyingWall ? 1 : 0;
    model.SetStructWall(SmallWall(options.varyingWall));
    model.SetBodyOption(body);
    model.SetWallOffsets({-1.0, 0.5});
    model.SetFootingShape(SmallFootingShape(options.steps));
}

std::unique_ptr<CTarvoACalc> MakeSmallAbutment(const SmallAbutmentOptions& options) {
    auto model = std::make_unique<CTarvoACalc>();
    ConfigureSmallAbutment(*model, options);
    return model;
}

void AddBridgeAxisCase(CTarvoACalc& model, int inertiaCode, double increaseFactor) {
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_inertiaDirection = static_cast<CaseInertiaDirection>(inertiaCode);
    calcCase->m_nStabilitySituation = inertiaCode != 0 ? 1 : 0;
    calcCase->m_dIncreaseFactor = increaseFactor;
    model.GetCalcCases().AddCalcCase(0, std::move(calcCase));
}

void SetWallDesignWall(CTarvoACalc& model) {
    CTarvoStructWall wall = SmallWall(false);
    wall.m_dFootingTopLevel = 1.0;
    wall.m_dHW = 6.0;
    wall.m_dHw = 6.0;
    model.SetStructWall(wall);
}

}  // namespace abutment::test
