#include "pier/calc/beam/beam_report_forces.h"

#include "common/rc/check/rc_shear_arrangement.h"
#include "pier/calc/beam/beam_case_forces.h"
#include "pier/calc/beam/beam_weight_forces.h"
#include "pier/calc/beam/model_cap_beam.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

int CalcBeamShoeForces(CTarvoPCalc& model, int caseIndex, int side, int part, double x, double& S, double& M) {
    S = M = 0.0;
    CForceList F;
    const int loadType = part == 0 ? CShoeLoadInfo::kDeadLoad : CShoeLoadInfo::kLiveLoad;
    if (AddBeamBearingLoads(CapBeamModelOf(model), caseIndex, side, 0, loadType, x, F) == 0) return 0;
    S = BeamCaseForce(F);
    M = F.m_dM;
    return 1;
}

void PutBeamSelfWeightSolids(CTarvoPCalc& model, int side, int kind, double x, int coefficientIndex, CForceList& F) {
    BeamWeightTable blocks;
    CalcBeamSelfWeightForces(CapBeamModelOf(model), side, kind, x, F, coefficientIndex, &blocks);
    ResetShapes(model);
    int slot = 0;
    for (const BeamWeightBlock& b : blocks) {
        const auto& d = b.dims;
        CForceTotal solid = b.kind == ShapeKind::Prismoid
                                ? MakeSolid(ShapeKind::Prismoid, d[0], d[3], d[1], d[4], d[2], b.arm, b.arm)
                                : MakeSolid(ShapeKind::Box, d[0], d[1], d[2], 0.0, 0.0, b.arm, b.arm);
        solid.m_dV = b.W;
        solid.m_dH = b.H;
        solid.m_dMx = b.momentW;
        solid.m_dMy = b.momentH;
        slot = PutShape(model, slot, solid);
    }
}

namespace {

const CPierBeamShearPosition* ShearPositionOf(const CTarvoPCalc& model, int side, int direction, int index) {
    return model.GetBeamInfo().GetShearPosition(side, direction, index);
}

}  // namespace

int HasBeamDiagonalRebar(const CTarvoPCalc& model, int side, int direction, int index) {
    const CPierBeamShearPosition* position = ShearPositionOf(model, side, direction, index);
    return position != nullptr && position->m_bShearRebar != 0 ? 1 : 0;
}

int HasBeamDiagonalRebarResult(const CTarvoPCalc& model, int side, int direction, int index) {
    const CPierBeamShearPosition* position = ShearPositionOf(model, side, direction, index);
    if (position == nullptr) return 0;
    return position->m_bShearRebar != 0 || position->GetShearBars().m_dRequiredArea > 0.0 ? 1 : 0;
}

}  // namespace pier::calc
