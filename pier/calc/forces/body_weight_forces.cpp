/*
 * Fills the model's shape table with the solids of the beam, column or footing and sums that table
 * into a force list with the part's concrete unit weight and seismic coefficient. The table is
 * shared, so each sum has to follow its own build directly. The footing is built whole and its
 * void is then taken off as a second force list. The body total adds the beam and column to that
 * net footing.
 */
#include "pier/calc/forces/body_weight_forces.h"

#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void CalcBeamWeightForces(CTarvoPCalc& model, int direction, CForceList& out, int aboutColumn, double cutLevel) {
    BuildBeamShapes(model, direction, out, aboutColumn, cutLevel);
    SumShapeForces(model, model.GetUnitWeight().m_dBeamConcrete, model.GetKhInfo().GetBeamKh(direction), out);
}

void CalcColumnWeightForces(CTarvoPCalc& model, int direction, CForceList& out, int aboveSection, double cutLevel) {
    // The cut variant takes no direction, so there it only picks the seismic coefficient below.
    // cutLevel has no effect when aboveSection is 0.
    if (aboveSection != 0)
        BuildColumnShapesAbove(model, 0, cutLevel);
    else
        BuildColumnShapes(model, direction, 0, -1.0, -1.0, -1.0, 1);
    SumShapeForces(model, model.GetUnitWeight().m_dColumnConcrete, model.GetKhInfo().GetColumnKh(direction), out);
}

void CalcFootingWeightForces(CTarvoPCalc& model, int direction, CForceList& out) {
    BuildFootingShapes(model, direction, 0, 0.0, -1.0, 0.0, -1.0, -1.0);
    SumShapeForcesFullWidth(model, model.GetUnitWeight().m_dFootingConcrete, model.GetKhInfo().GetFootingKh(direction),
                            out);
}

void CalcFootingVoidWeightForces(CTarvoPCalc& model, int direction, CForceList& out) {
    BuildFootingStepVoidShapes(model, direction, 1, -1.0, -1.0);
    SumShapeForcesFullWidth(model, model.GetUnitWeight().m_dFootingConcrete, model.GetKhInfo().GetFootingKh(direction),
                            out);
}

void CalcFootingNetWeightForces(CTarvoPCalc& model, int direction, CForceList& out) {
    CForceList voidPart;
    CalcFootingWeightForces(model, direction, out);
    CalcFootingVoidWeightForces(model, direction, voidPart);
    out.m_dV -= voidPart.m_dV;
    out.m_dH -= voidPart.m_dH;
    out.m_dMx -= voidPart.m_dMx;
    out.m_dMy -= voidPart.m_dMy;
    // Copied after the subtraction, so that both hold net values without the void.
    out.m_dVs = out.m_dV;
    out.m_dMs = out.m_dMx;
}

void CalcBodyWeightForces(CTarvoPCalc& model, int direction, CForceList& out) {
    CForceList part;
    // The footing goes first because it overwrites m_dVs and m_dMs of out.
    CalcFootingNetWeightForces(model, direction, out);
    CalcBeamWeightForces(model, direction, part, 0, 0.0);
    out.Add(part);
    CalcColumnWeightForces(model, direction, part, 0, 0.0);
    out.Add(part);
}

}  // namespace pier::calc
