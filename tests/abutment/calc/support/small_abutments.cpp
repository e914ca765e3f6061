#include "abutment/calc/support/small_abutments.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"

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

void SetSmallPileRows(CTarvoACalc& model) {
    CPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowCount(0, 3);
    piles.SetRowCount(1, 2);
    const double axisRows[] = {-2.5, 0.0, 2.5};
    for (int i = 0; i < 3; ++i) piles.SetRowPosition(0, i, axisRows[i]);
    piles.SetRowPosition(1, 0, -3.0);
    piles.SetRowPosition(1, 1, 3.0);
    piles.ResetMask();
    piles.CountPiles();
}

void AddSmallBendingPosition(CTarvoACalc& model, int level1, int section, int layer, double distance,
                             double fromFace, double barDepth) {
    CCheckPositionRoot& root = *calc::GetFootingCheckRoot(model, 0, section, layer, level1);
    auto position = root.CreatePosition();
    position->m_dDistance = distance;
    position->m_dReference = fromFace;
    CRcBase* bars = position->GetBentBarArrangement()->GetSection();
    bars->SetHeight(1500.0);
    bars->SetFaceBarCentroid(0, barDepth);
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.UpdateEnabled();
}

CTarvoCalcCaseInfo& AddSmallCase(CTarvoACalc& model, int direction, CaseInertiaDirection inertia) {
    auto added = std::make_unique<CTarvoCalcCaseInfo>();
    added->m_inertiaDirection = inertia;
    added->m_nStabilitySituation = inertia != CaseInertiaDirection::None ? 1 : 0;
    CTarvoCalcCaseInfo& out = *added;
    model.GetCalcCases().AddCalcCase(direction, std::move(added));
    return out;
}

void EnterZeroEarthPressures(CTarvoACalc& model) {
    for (int index : {0, 1}) {
        CEarthPressInfo& record = *model.GetEarthPressRecord(index);
        record.m_nInputMethod = 1;        // "土圧力を入力する"
        record.m_nActivePassiveRule = 1;  // "常に主働土圧として取扱う"
    }
}

}  // namespace abutment::test
