/*
 * Describes the footing once for both excavation questions: each caller fills its own line, from
 * the soil block or the quantity record, and runs CalcExcavation on the same footing. The last
 * argument is 0 for the surcharge check and 1 for the quantities. The model is only read.
 */
#include "abutment/calc/quantities/excavation_footing.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/volume.h"
#include "common/model/geometry/footing_plan.h"

namespace abutment::calc {

ExcavationFooting AbutmentExcavationFooting(const CTarvoACalc& model) {
    namespace P = StepProfile;
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    ExcavationFooting footing;
    footing.L = shape.m_dLength;
    footing.B = shape.m_dWidth;
    footing.b1 = shape.m_dBottom[P::S1];
    footing.c1 = shape.m_dBottom[P::B1];
    footing.g1 = shape.m_dBottom[P::H1];
    footing.twoSteps = model.GetStepCountOption() == 1;
    // With one step b2, c2 and g2 keep their initial values, and twoSteps says so.
    if (footing.twoSteps) {
        footing.b2 = shape.m_dBottom[P::S2];
        footing.c2 = shape.m_dBottom[P::B2];
        footing.g2 = shape.m_dBottom[P::H2];
    }
    const int d = model.GetStepDirection();
    // With length 6, offset 0.5 and sign -1 the centre lies at 3 - 0.5 = 2.5 on the profile.
    footing.columnCentre = BodyCentreOnProfile(shape.m_dLength, model.GetStepSign(d), model.GetWallOffset(d));
    footing.pileFoundation = model.GetFoundationType() == 1;
    return footing;
}

double CheckSurchargeExcavationLine(const CTarvoACalc& model) {
    ExcavationLine line;
    line.angle = model.GetSoilBlock().m_dThetaD;
    line.depth = model.GetSoilBlock().m_dHd;
    // Only the value is passed on; a message in the result is dropped.
    return CalcExcavation(AbutmentExcavationFooting(model), line, 0).value;
}

ExcavationResult CalcFootingExcavation(const CTarvoACalc& model) {
    const CTarvoVolume& volume = model.GetVolume();
    ExcavationLine line;
    line.angle = volume.m_dValues[CTarvoVolume::kSlopeAngleValue];
    line.depth = volume.m_dValues[CTarvoVolume::kExcavationDepthValue];
    line.margin = volume.m_dValues[CTarvoVolume::kExcavationMarginValue];
    line.wallSlope = volume.m_dValues[CTarvoVolume::kExcavationSlopeValue];
    // The whole result is returned because CalcQuantities shows its message when the value is
    // negative.
    return ::CalcExcavation(AbutmentExcavationFooting(model), line, 1);
}

}  // namespace abutment::calc
