// The self weight of the abutment's body: the wall part, the footing part and the deduction under
// the underside steps, each built as blocks and summed with its concrete's unit weight and seismic
// coefficient of the direction.

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/model/root/tarvo_acalc.h"

#include <array>

namespace abutment::calc {

namespace {

struct Weighting {
    double unitWeight;
    double kh;
};

Weighting ConcreteOf(const CTarvoACalc& model, CTarvoACalc::UnitWeightIndex weight, CTarvoACalc::SeismicPairIndex pair,
                     int direction) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetUnitWeights(weights);
    model.GetSeismicCoefficients(kh);
    // Coefficients lie in pairs, and any nonzero direction takes the second entry: pair 1 with
    // direction 1 reads 1 * 2 + 1 = 3.
    return {weights[static_cast<std::size_t>(weight)],
            kh[static_cast<std::size_t>(pair) * 2 + (direction != 0 ? 1 : 0)]};
}

}  // namespace

void CalcWallWeightForces(CTarvoACalc& model, int direction, CForceList& out, double bottomLevel, int wallDesign) {
    BuildWallBlocks(model, direction, -1.0, bottomLevel, wallDesign);
    const Weighting w = ConcreteOf(model, CTarvoACalc::kWeightWallConcrete, CTarvoACalc::kPairWallConcrete, direction);
    // The full-depth sum would replace the depths of the wall's records with the footing width.
    SumBodyBlocks(model, w.unitWeight, w.kh, out);
}

void CalcFootingPartWeight(CTarvoACalc& model, int direction, CForceList& out) {
    // Start record 0 clears the records; with raise 0, cap -1 becomes the footing thickness, and
    // end -1 the footing length.
    BuildFootingTopBlocks(model, direction, 0, 0.0, -1.0, 0.0, 0.0, -1.0);
    const Weighting w =
        ConcreteOf(model, CTarvoACalc::kWeightFootingConcrete, CTarvoACalc::kPairFootingConcrete, direction);
    SumBodyBlocksFullDepth(model, w.unitWeight, w.kh, out);
}

void CalcFootingDeductionWeight(CTarvoACalc& model, int direction, CForceList& out) {
    // farEnd 1 measures levers from the low end, the origin the footing part uses, so the moments
    // can be subtracted.
    BuildStepUndersideBlocks(model, direction, 1, -1.0, -1.0);
    const Weighting w =
        ConcreteOf(model, CTarvoACalc::kWeightFootingConcrete, CTarvoACalc::kPairFootingConcrete, direction);
    SumBodyBlocksFullDepth(model, w.unitWeight, w.kh, out);
}

void CalcFootingWeightForces(CTarvoACalc& model, int direction, CForceList& out) {
    // A separate list, because summing clears the one it is given. The footing part is summed
    // before the deduction overwrites the shared records.
    CForceList deduction;
    CalcFootingPartWeight(model, direction, out);
    CalcFootingDeductionWeight(model, direction, deduction);
    out.Subtract(deduction);
}

void CalcBodyWeightForces(CTarvoACalc& model, int direction, CForceList& out) {
    CForceList footing;
    // This sum clears out, so it runs before the footing is added. Afterwards the records hold the
    // deduction's blocks, not the wall's.
    CalcWallWeightForces(model, direction, out, 0.0, 0);
    CalcFootingWeightForces(model, direction, footing);
    out.Add(footing);
}

}  // namespace abutment::calc
