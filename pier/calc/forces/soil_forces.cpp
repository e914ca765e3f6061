// Force lists of the surcharge soil and of the buoyancy.

#include "pier/calc/forces/soil_forces.h"

#include "common/model/soil/water_level_info.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/column_frame.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace soil_forces_detail {

constexpr int kInertiaLimited = 2;  // 考慮する範囲を制限する

double SurchargeKh(const CTarvoPCalc& model, int direction) { return model.GetKhInfo().GetSurchargeKh(direction); }

// Keeps a part of the buoyancy only when it weighs something.
void DropWhenLight(CForceList& part) {
    // A negative weight is below the limit too, so such a part is cleared as well.
    if (part.m_dV < 0.001) part.Clear();
}

}  // namespace soil_forces_detail

using namespace soil_forces_detail;

void CalcSoilBlockForces(CTarvoPCalc& model, int direction, double gamma, double top, CForceList& out) {
    out.Clear();
    const CTarvoSoilData& soil = model.GetSoilData();
    if (soil.m_nShape == kSurchargeConstantSlope)
        BuildSlopeSoilShapes(model, direction, -1.0, top, 0.0, -1.0);
    else if (soil.m_nShape == kSurchargeConstantHeight)
        BuildFootingShapes(model, direction, 0, 0.0, top, soil.m_dHd, 0.0, -1.0);
    else
        return;
    // Reached only when solids were built for one of the two soil forms. For any other form the
    // return above leaves out cleared and keeps solids still in the table from being summed.
    SumShapeForcesFullWidth(model, gamma, SurchargeKh(model, direction), out);
}

void CalcFootingInSoilForces(CTarvoPCalc& model, int direction, double gamma, double top, CForceList& out) {
    out.Clear();
    const CTarvoSoilData& soil = model.GetSoilData();
    // gamma is the soil's, not the concrete's, because this is the volume the footing takes out of
    // the soil block. For constant height the block uses the same builder with m_dHd in place of
    // the 0.0, so the difference of the two is the soil layer.
    if (soil.m_nShape == kSurchargeConstantSlope)
        BuildFootingShapesUnderSoil(model, direction, -1.0, top, 0.0, -1.0);
    else if (soil.m_nShape == kSurchargeConstantHeight)
        BuildFootingShapes(model, direction, 0, 0.0, top, 0.0, 0.0, -1.0);
    else
        return;
    SumShapeForcesFullWidth(model, gamma, SurchargeKh(model, direction), out);
}

void CalcColumnSoilForces(CTarvoPCalc& model, int inSoil, int direction, double gamma, double top, CForceList& out) {
    out.Clear();
    if (inSoil == 0) {
        BuildColumnShapes(model, direction, 0, top, -1.0, -1.0, 0);
        // With coefficient 0 the column contributes no seismic force. The buoyancy uses this
        // branch with the water's unit weight.
        SumShapeForces(model, gamma, 0.0, out);
        return;
    }
    const CTarvoSoilData& soil = model.GetSoilData();
    if (soil.m_nShape == kSurchargeConstantSlope)
        BuildColumnInSoilShapes(model, direction, top);
    else if (soil.m_nShape == kSurchargeConstantHeight && soil.m_dHd > 0.0)
        BuildColumnInLevelSoilShapes(model, direction, top);
    else
        return;
    SumShapeForces(model, gamma, SurchargeKh(model, direction), out);
}

double GetSoilInertiaTopLevel(const CTarvoPCalc& model) {
    const CTarvoSoilData& soil = model.GetSoilData();
    // Tops are levels above level 0 while the limit height counts from the footing top, hence the
    // added thickness: a limit of 1.5 on a footing 2.0 thick gives 3.5. The -1 stands for the
    // whole soil in the functions that take a top.
    return soil.m_nSeismicInertia == kInertiaLimited ? soil.m_dHdLimit + model.GetFootingThickness() : -1.0;
}

void CalcSoilForces(CTarvoPCalc& model, int direction, double gamma, double top, CForceList& out) {
    out.Clear();
    if (model.GetSoilData().m_nShape != kSurchargeConstantSlope && model.GetSoilData().m_nShape != kSurchargeConstantHeight) return;
    CForceList block, footing, column;
    CalcSoilBlockForces(model, direction, gamma, top, block);
    CalcFootingInSoilForces(model, direction, gamma, top, footing);
    CalcColumnSoilForces(model, 1, direction, gamma, top, column);
    // Block, footing and column were all weighed with the same gamma and top, so the difference is
    // the soil alone: 1000 less 600 less 50 leaves 350.
    out.m_dV = block.m_dV - footing.m_dV - column.m_dV;
    out.m_dMx = block.m_dMx - footing.m_dMx - column.m_dMx;
    // For a positive top, as with a water level, m_dH and m_dMy stay as cleared above.
    if (top > 0.0 || model.GetSoilData().m_nSeismicInertia == 0) return;
    // The inertia of the soil, over the whole soil or up to its limit height.
    const double inertiaTop = GetSoilInertiaTopLevel(model);
    // The inertia can reach to another height than the weight, so all three parts are computed
    // again. The weight and m_dMx above have to be taken first, because the same three lists are
    // overwritten here.
    CalcSoilBlockForces(model, direction, gamma, inertiaTop, block);
    CalcFootingInSoilForces(model, direction, gamma, inertiaTop, footing);
    CalcColumnSoilForces(model, 1, direction, gamma, inertiaTop, column);
    out.m_dH = block.m_dH - footing.m_dH - column.m_dH;
    out.m_dMy = block.m_dMy - footing.m_dMy - column.m_dMy;
}

void CalcSurchargeSoilForces(CTarvoPCalc& model, int direction, CForceList& out) {
    CalcSoilForces(model, direction, model.GetUnitWeight().m_dSurcharge, -1.0, out);
}

void CalcSubmergedSoilForces(CTarvoPCalc& model, int direction, const CWaterLevelInfo& water, CForceList& out) {
    const CUnitWeight& weights = model.GetUnitWeight();
    // With 18 wet and 9 submerged, the soil under water loses 9 per unit volume. m_dHw has to be
    // positive, as CalcBuoyancyForces checks, since a negative top would mean the whole soil and
    // bring in its inertia.
    CalcSoilForces(model, direction, weights.m_dSurcharge - weights.m_dSurchargeSubmerged, water.m_dHw, out);
}

int IsColumnBaseBelowLevel(const CTarvoPCalc& model, double level) {
    const double nearFace = RoundLength(PlaceColumn(model).nearFace);
    // The comparison is strict, so water standing exactly at the footing top does not count as
    // reaching the column.
    return model.GetFootingDepthAt(nearFace, 0) < level ? 1 : 0;
}

void CalcFootingBuoyancyForces(CTarvoPCalc& model, int direction, double waterLevel, CForceList& out) {
    out.Clear();
    BuildFootingShapes(model, direction, 0, 0.0, waterLevel, 0.0, 0.0, -1.0);
    // Coefficient 0, because buoyancy enters the result only through its vertical force and the
    // moment of that force.
    SumShapeForcesFullWidth(model, model.GetUnitWeight().m_dWater, 0.0, out);
    DropWhenLight(out);
}

void CalcFootingVoidBuoyancyForces(CTarvoPCalc& model, int direction, double waterLevel, CForceList& out) {
    out.Clear();
    BuildFootingStepVoidShapes(model, direction, 1, waterLevel, -1.0);
    SumShapeForcesFullWidth(model, model.GetUnitWeight().m_dWater, 0.0, out);
    DropWhenLight(out);
}

void CalcColumnBuoyancyForces(CTarvoPCalc& model, int direction, double waterLevel, CForceList& out) {
    out.Clear();
    // out is already cleared, so a column standing clear of the water adds nothing to the total.
    if (IsColumnBaseBelowLevel(model, waterLevel) == 0) return;
    CalcColumnSoilForces(model, 0, direction, model.GetUnitWeight().m_dWater, waterLevel, out);
    DropWhenLight(out);
}

void CalcBuoyancyForces(CTarvoPCalc& model, int direction, const CWaterLevelInfo& water, CForceList& out) {
    out.Clear();
    // The negated comparison also turns away a level that is not a number.
    if (water.m_nBuoyancy != 1 || !(water.m_dHw > 0.0)) return;
    CForceList footing, voidPart, column, soil;
    CalcFootingBuoyancyForces(model, direction, water.m_dHw, footing);
    CalcFootingVoidBuoyancyForces(model, direction, water.m_dHw, voidPart);
    CalcColumnBuoyancyForces(model, direction, water.m_dHw, column);
    CalcSubmergedSoilForces(model, direction, water, soil);
    // The other three parts drop small values themselves, but CalcSubmergedSoilForces does not.
    DropWhenLight(soil);
    // The void is subtracted because the footing solids cover it: footing 500, void 40, soil 90
    // and column 30 give 580. Only m_dV and m_dMx are filled, the rest stays cleared.
    out.m_dV = footing.m_dV - voidPart.m_dV + soil.m_dV + column.m_dV;
    out.m_dMx = footing.m_dMx - voidPart.m_dMx + soil.m_dMx + column.m_dMx;
}

}  // namespace pier::calc
