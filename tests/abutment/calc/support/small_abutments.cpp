/*
 * Builds a small abutment on a model root, on which piles, check positions, load cases, parapet
 * data or stability results can then be layered for a calculation to run against known numbers.
 * MakeSmallAbutment creates the model and hands it to ConfigureSmallAbutment, which takes the wall
 * and footing from two builders that return by value. The other helpers change a model or pile
 * arrangement the caller already has. SetWallDesignWall replaces the whole wall, so it has to
 * follow the configuration step, which would otherwise put the plain wall back.
 */
#include "abutment/calc/support/small_abutments.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"

#include <cmath>

namespace abutment::test {

namespace P = StepProfile;

CTarvoFootingShape SmallFootingShape(int steps) {
    CTarvoFootingShape shape;
    shape.m_dWidth = 7.0;
    // Any count below 2, zero included, gives the one-step shape; ConfigureSmallAbutment splits at
    // the same value, so the body option and the shape agree.
    if (steps < 2) {
        shape.m_dTop[P::H1] = 1.0;
        shape.m_dTop[P::H2] = 0.5;
        // The top lengths must add up to the 6.0 base: 2.0 + 1.0 + 3.0 here, 2.0 + 1.0 + 1.0 + 0.5
        // + 1.5 with two steps.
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
    // Runs last because the totals come from the dimensions entered above.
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
    // Reads the current options first, so those not overwritten below keep the model's values when
    // the record is set back.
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

void PlaceSmallPiles(CTarvoACalc& model, const std::vector<double>& along, const std::vector<double>& across,
                     const std::vector<std::pair<int, int>>& absent) {
    model.SetFoundationType(1);
    CPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowCount(0, static_cast<int>(along.size()));
    piles.SetRowCount(1, static_cast<int>(across.size()));
    // The mask is reset to all piles present once the row counts are known; toggling then removes
    // the absent ones, and counting comes after that. Rows of 3 and 2 with one absent pair leave 5
    // piles.
    piles.ResetMask();
    for (const auto& [row, column] : absent) piles.TogglePile(row, column);
    piles.CountPiles();
    for (std::size_t i = 0; i < along.size(); ++i) piles.SetRowPosition(0, static_cast<int>(i), along[i]);
    for (std::size_t j = 0; j < across.size(); ++j) piles.SetRowPosition(1, static_cast<int>(j), across[j]);
}

std::unique_ptr<CTarvoACalc> MakeSmallAbutment(const SmallAbutmentOptions& options) {
    auto model = std::make_unique<CTarvoACalc>();
    ConfigureSmallAbutment(*model, options);
    return model;
}

// Unlike the other two pile helpers, sets neither row coordinates nor the mask, and leaves both to
// the arrangement.
void SetTwoByTwoPiles(CPileArrangement& piles) {
    piles.SetAxisLength(0, 6.0);
    piles.SetAxisLength(1, 9.0);
    piles.m_dDiameter = 1.0;
    piles.SetRowCount(0, 2);
    piles.SetRowCount(1, 2);
    piles.CountPiles();
}

// Leaves the foundation type as it is, whereas PlaceSmallPiles also sets it.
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
    // The level flag goes last in this call although it comes first in the helper's own
    // parameters. The result is dereferenced at once, so the combination must name an existing
    // list.
    CCheckPositionRoot& root = *calc::GetFootingCheckRoot(model, 0, section, layer, level1);
    auto position = root.CreatePosition();
    position->m_dDistance = distance;
    position->m_dReference = fromFace;
    CRcBase* bars = position->GetBentBarArrangement()->GetSection();
    bars->SetHeight(1500.0);
    bars->SetFaceBarCentroid(0, barDepth);
    position->SetEnabled(1, 0);
    // The position is filled in before this move, since the local pointer is empty afterwards; the
    // list's state is updated once the position is in it.
    root.InsertPosition(std::move(position), -1);
    root.UpdateEnabled();
}

CTarvoCalcCaseInfo& AddSmallCase(CTarvoACalc& model, int direction, CaseInertiaDirection inertia) {
    auto added = std::make_unique<CTarvoCalcCaseInfo>();
    added->m_inertiaDirection = inertia;
    added->m_nStabilitySituation = inertia != CaseInertiaDirection::None ? 1 : 0;
    // Taken before the move empties the pointer; the reference is good for as long as the model
    // keeps the case.
    CTarvoCalcCaseInfo& out = *added;
    model.GetCalcCases().AddCalcCase(direction, std::move(added));
    return out;
}

void EnterZeroEarthPressures(CTarvoACalc& model) {
    // Writes no force values: the zeros are those the records already hold, so the model should
    // not have had pressures entered before.
    for (int index : {0, 1}) {
        CEarthPressInfo& record = *model.GetEarthPressRecord(index);
        record.m_nInputMethod = 1;        // "土圧力を入力する"
        record.m_nActivePassiveRule = 1;  // "常に主働土圧として取扱う"
    }
}

}  // namespace abutment::test

namespace abutment::test {

void ConfigureSmallParapet(CTarvoACalc& model, bool approachSlab) {
    CParapetInfo& parapet = model.GetParapetInfo();
    // The wall's copies that the parapet forms take before a check.
    parapet.m_dHP = 1.2;
    // This and the height above repeat SmallWall's parapet values by hand, so a change there must
    // be made here too.
    parapet.m_dBP = 0.4;
    parapet.m_nEarthPressureMode = 1;
    parapet.m_dKA = 0.3;
    parapet.m_dDelta = 10.0;
    parapet.m_dKEA = 0.5;
    parapet.m_dDeltaE = 0.0;
    CEarthPressInfo& record = parapet.m_earthPressure;
    record.m_nInputMethod = 0;
    record.m_nWallFrictionRule = 1;
    record.m_dPhi = 30.0;
    record.m_dAlpha = 0.0;
    record.m_dTheta = 0.0;
    parapet.m_tLoad.Reset();
    parapet.m_nAnyloads = 1;
    parapet.m_anyloads[0].m_dH = 8.0;
    parapet.m_anyloads[0].m_dY = 0.5;
    parapet.m_anyloads[1].m_dH = 20.0;
    parapet.m_anyloads[1].m_dY = 1.0;
    // Only this flag depends on the argument; the seat and slab dimensions below are written
    // either way.
    parapet.m_nApproachSlab = approachSlab ? 1 : 0;
    parapet.m_nApproachSlabForces = 0;
    parapet.m_dHR1 = 0.3;
    parapet.m_dHR2 = 0.2;
    parapet.m_dHR3 = 0.3;
    parapet.m_dBR = 0.6;
    parapet.m_dW1 = 3.2;
    parapet.m_dW2 = 10.0;
    parapet.m_dL = 3.5;
    parapet.m_dKh = 0.2;
    parapet.m_dRv = 100.0;
    parapet.m_dRh = 36.0;
}


CTarvoSafetyFoundResult& AddDirectCase(CTarvoACalc& model, int direction, const std::string& name, bool seismic,
                                       const DirectCaseForces& forces) {
    auto loadCase = std::make_unique<CTarvoCalcCaseInfo>();
    loadCase->m_strName = name;
    loadCase->m_nStabilitySituation = seismic ? 1 : 0;
    // The count before the append is the new case's zero-based index: with two cases present it is
    // 2. Read after the append, it would point one past the case.
    const int caseIndex = model.GetCalcCases().GetCalcCaseCount(direction);
    model.GetCalcCases().AddCalcCase(direction, std::move(loadCase));
    auto result = std::make_unique<CTarvoSafetyFoundResult>();
    CTarvoSafetyFoundResult& out = *result;
    SafetyCaseRecord& rec = out.m_caseRecord;
    rec.m_nCaseIndex = caseIndex;
    rec.m_dWaterLevel = -1.0;
    rec.m_dV = forces.v;
    rec.m_dH = forces.h;
    rec.m_dM = forces.m;
    // A negative v2 means not given, and m2 is then ignored as well. With v 1000, m 200 and v2 -1
    // the sliding pair is 1000 and 200, while a v2 of 0 counts as given.
    rec.m_dSlidingV = forces.v2 < 0.0 ? forces.v : forces.v2;
    rec.m_dSlidingM = forces.v2 < 0.0 ? forces.m : forces.m2;
    rec.m_dPermanentV = forces.vd;
    rec.m_dPermanentM = forces.md;
    rec.m_dPermanentVAcross = forces.vdp;
    rec.m_dPermanentMAcross = forces.mdp;
    // The angle is in radians and unsigned: h -300 on v 1000 gives atan 0.3, about 0.291. A v that
    // is zero, tiny or negative gives 0 and avoids the division.
    out.SetLoadInclination(forces.v > 0.00001 ? std::atan(std::fabs(forces.h / forces.v)) : 0.0);
    model.AddSafetyResult(std::move(result), direction);
    return out;
}

void AddBridgeAxisCase(CTarvoACalc& model, int inertiaCode, double increaseFactor) {
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_inertiaDirection = static_cast<CaseInertiaDirection>(inertiaCode);
    // Any nonzero code, even one outside the named directions, marks the case as seismic.
    calcCase->m_nStabilitySituation = inertiaCode != 0 ? 1 : 0;
    calcCase->m_dIncreaseFactor = increaseFactor;
    model.GetCalcCases().AddCalcCase(0, std::move(calcCase));
}

void SetWallDesignWall(CTarvoACalc& model) {
    CTarvoStructWall wall = SmallWall(false);
    // The levels are entered by hand and must stay consistent: 1.0 + 6.0 equals the wall's 7.0
    // total height, and 6.0 less the 1.2 parapet gives the 4.8 that the wall tests use as their
    // top.
    wall.m_dFootingTopLevel = 1.0;
    wall.m_dHW = 6.0;
    wall.m_dHw = 6.0;
    model.SetStructWall(wall);
}

}  // namespace abutment::test
