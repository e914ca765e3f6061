/*
 * Answers each block sum by running the model's own builders and summing what they leave in the
 * model. The block records are shared state that the next call overwrites, so each build must be
 * followed at once by its sum, and the model is held by a non-const reference.
 */
#include "abutment/calc/loads/model_block_forces.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/blocks/soil_blocks.h"

namespace abutment::calc {

// Levers from the low end of the step profile (reference 0), as the body's own weight takes them.
void ModelBlockForces::SumFootingTopBlocks(int direction, double level, double gamma, CForceList& out) {
    BuildFootingTopBlocks(model_, direction, 0, 0.0, level, 0.0, 0.0, -1.0);
    SumBodyBlocksFullDepth(model_, gamma, 0.0, out);
}

void ModelBlockForces::SumStepUndersideBlocks(int direction, double level, double gamma, CForceList& out) {
    BuildStepUndersideBlocks(model_, direction, 1, level, -1.0);
    SumBodyBlocksFullDepth(model_, gamma, 0.0, out);
}

void ModelBlockForces::SumWallBlocks(int direction, double level, double gamma, CForceList& out) {
    // Summed with the blocks' own depths, unlike the two footing sums, which take the full depth.
    BuildWallBlocks(model_, direction, level, 0.0, 0);
    SumBodyBlocks(model_, gamma, 0.0, out);
}

void ModelBlockForces::SumBackfillBlocks(int direction, double level, double gamma, CForceList& out) {
    BuildBackfillBlocks(model_, 0, direction, -1.0, level);
    SumBodyBlocks(model_, gamma, 0.0, out);
}

void ModelBlockForces::SumSurchargeGross(int direction, double level, double gamma, CForceList& out) {
    // This interface passes level before gamma, the surcharge functions take gamma before level.
    // Both are doubles, so a swap would compile unnoticed.
    CalcSurchargeGrossForces(model_, direction, gamma, level, out);
}

void ModelBlockForces::SumSurchargeFootingPart(int direction, double level, double gamma, CForceList& out) {
    CalcSurchargeFootingPart(model_, direction, gamma, level, out);
}

void ModelBlockForces::SumSurchargeOverWallAndBackfill(int direction, double level, double gamma, CForceList& out) {
    CalcSurchargeSoilForce(model_, 1, direction, -1.0, gamma, level, out);
}

}  // namespace abutment::calc
