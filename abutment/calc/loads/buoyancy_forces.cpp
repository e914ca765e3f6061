/*
 * Combines the block sums of a BlockForceSource into the net surcharge term and the buoyancy term.
 * The unit weights are read from the model on each calculation; one weight, or the difference of
 * two, goes to the source as gamma, and the list it fills is added or subtracted. The weight term
 * and the surcharge's buoyancy share one net calculation and differ in gamma and level. One part
 * list is reused from call to call, so each sum must overwrite what the last one left.
 */
#include "abutment/calc/loads/buoyancy_forces.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/soil/water_level_info.h"

#include <array>

namespace abutment::calc {

namespace buoyancy_detail {

using Weights = std::array<double, CTarvoACalc::kUnitWeightCount>;

Weights UnitWeights(const CTarvoACalc& model) {
    Weights w{};
    model.GetUnitWeights(w);
    return w;
}

double Weight(const Weights& w, int index) { return w[static_cast<std::size_t>(index)]; }

// The gross surcharge less its two parts, up to the level.
CForceList NetSurcharge(BlockForceSource& blocks, int direction, double gamma, double level) {
    CForceList net, part;
    blocks.SumSurchargeGross(direction, level, gamma, net);
    blocks.SumSurchargeFootingPart(direction, level, gamma, part);
    net.Subtract(part);
    blocks.SumSurchargeOverWallAndBackfill(direction, level, gamma, part);
    net.Subtract(part);
    return net;
}

// A buoyancy part counts only with at least 0.001 of V.
void AddPart(CForceList& total, const CForceList& part, double sign) {
    // The whole part goes, its H and moments with it. The test is signed, so a part with a
    // negative V is dropped too.
    if (part.m_dV < 0.001) return;
    if (sign > 0.0)
        total.Add(part);
    else
        total.Subtract(part);
}

}  // namespace buoyancy_detail

using namespace buoyancy_detail;

double GetSecondSoilTopLevel(const CTarvoACalc& model) {
    const SoilOnFootingBlock& soil = model.GetSoilBlock();
    // With a thickness of 1.5 and a limit of 0.8 the level is 2.3 above the underside.
    if (soil.m_nInertia == 2) return model.GetFootingShapeRecord().m_dThickness + soil.m_dHdLimit;
    return -1.0;
}

void CalcNetSurchargeForce(const CTarvoACalc& model, BlockForceSource& blocks, int direction, double gamma,
                           double level, CForceList& out) {
    out.Clear();
    // Set before the early return, so that a model without surcharge soil still yields a zero
    // second V and M.
    out.m_dValue1 = 0.0;
    out.m_dValue2 = 0.0;
    const SoilOnFootingBlock& soil = model.GetSoilBlock();
    if (soil.m_nShape == 0) return;
    const CForceList net = NetSurcharge(blocks, direction, gamma, level);
    out.Add(net);
    // Inertia option 2 stops the second sum at the limit. Any other nonzero option gets level -1,
    // so for the weight term the second sum repeats the first.
    if (!(level > 0.0) && soil.m_nInertia != 0) {
        const CForceList second = NetSurcharge(blocks, direction, gamma, GetSecondSoilTopLevel(model));
        out.m_dValue1 = second.m_dV;
        out.m_dValue2 = second.m_dMx;
    }
}

void CalcSurchargeWeightForce(const CTarvoACalc& model, BlockForceSource& blocks, int direction, CForceList& out) {
    const Weights w = UnitWeights(model);
    CalcNetSurchargeForce(model, blocks, direction, Weight(w, CTarvoACalc::kWeightSurchargeSoil), -1.0, out);
}

void CalcSurchargeBuoyancy(const CTarvoACalc& model, BlockForceSource& blocks, int direction,
                           const CWaterLevelInfo& water, CForceList& out) {
    const Weights w = UnitWeights(model);
    // Relies on the submerged weight standing directly after the wet one: 18 wet and 9 submerged
    // give 9.
    const double gamma =
        Weight(w, CTarvoACalc::kWeightSurchargeSoil) - Weight(w, CTarvoACalc::kWeightSurchargeSoil + 1);
    CalcNetSurchargeForce(model, blocks, direction, gamma, water.m_dHw, out);
}

int IsWallFootSubmerged(const CTarvoACalc& model, double hw) {
    const int d = model.GetStepDirection();
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const double width = d == 0 ? wall.m_dBW : wall.m_dLW;
    const double b = model.GetFootingLength(d);
    // The face's distance from the end of the footing: b 6, sign 1, offset 0.5 and width 2 give 3
    // + 0.5 - 1 = 2.5.
    const double x = calc_rounding::RoundLength(b / 2.0 + model.GetStepSign(d) * model.GetWallOffset(d) - width / 2.0);
    // Strict: a foot exactly at the water height counts as dry.
    return model.GetFootingDepthAt(x, 0) < hw ? 1 : 0;
}

void CalcBuoyancyForce(const CTarvoACalc& model, BlockForceSource& blocks, int direction, const CWaterLevelInfo& water,
                       CForceList& out) {
    out.Clear();
    const double hw = water.m_dHw;
    if (water.m_nBuoyancy != 1 || !(hw > 0.0)) return;
    const Weights w = UnitWeights(model);
    const double water_ = Weight(w, CTarvoACalc::kWeightWater);
    const double backfill = Weight(w, CTarvoACalc::kWeightBackfill) - Weight(w, CTarvoACalc::kWeightBackfill + 1);

    CForceList part;
    blocks.SumFootingTopBlocks(direction, hw, water_, part);
    AddPart(out, part, 1.0);
    // The top-profile sum also counts the space under a stepped underside as footing, so that
    // space is taken off again.
    blocks.SumStepUndersideBlocks(direction, hw, water_, part);
    AddPart(out, part, -1.0);
    CalcSurchargeBuoyancy(model, blocks, direction, water, part);
    AddPart(out, part, 1.0);
    if (IsWallFootSubmerged(model, hw) != 0) {
        blocks.SumWallBlocks(direction, hw, water_, part);
        AddPart(out, part, 1.0);
    }
    blocks.SumBackfillBlocks(direction, hw, backfill, part);
    AddPart(out, part, 1.0);
}

}  // namespace abutment::calc
