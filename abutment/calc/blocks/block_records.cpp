/*
 * Fills, copies, counts and sums the block records held in the model. A builder chains
 * PutBodyBlock calls, each returned index feeding the next; a sum then weighs the records and
 * writes weights and moments back into them. The records are shared, so one region must be summed
 * before the next is built.
 */
#include "abutment/calc/blocks/block_records.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/tolerances.h"
#include "common/model/forces/solid_primitives.h"

#include <cmath>

namespace abutment::calc {

CForceTotal MakeBlock(int type, double a, double b, double c, double x, double y, int partMarker) {
    CForceTotal block;
    block.m_nShapeKind = type;
    block.m_nAttribute = partMarker;
    block.m_dDimensions[BlockDim::A] = a;
    block.m_dDimensions[BlockDim::B] = b;
    block.m_dDimensions[BlockDim::C] = c;
    block.m_dX = x;
    block.m_dY = y;
    return block;
}

void ClearBodyBlocks(CTarvoACalc& model) { model.GetBodyBlocks().fill(CForceTotal{}); }

int CountBodyBlocks(const CTarvoACalc& model) {
    int count = 0;
    // MakeBlock leaves m_dV at 0, so a freshly built record is not counted until a sum has weighed
    // it.
    for (const CForceTotal& block : model.GetBodyBlocks())
        if (block.m_nShapeKind != BlockType::Empty && std::fabs(block.m_dV) > tolerance::kFineLoad) ++count;
    return count;
}

bool CopyBodyBlock(const CTarvoACalc& model, int index, CForceTotal& out) {
    if (index < 0 || index >= kBodyBlockCount) return false;
    out = model.GetBodyBlocks()[static_cast<std::size_t>(index)];
    return true;
}

int PutBodyBlock(CTarvoACalc& model, int index, const CForceTotal& block) {
    // With all ten records used, index 10 comes back as 10, so a builder's further blocks are
    // dropped.
    if (index < 0 || index >= kBodyBlockCount) return index;
    model.GetBodyBlocks()[static_cast<std::size_t>(index)] = block;
    return index + 1;
}

void SetBodyBlockDepth(CTarvoACalc& model, double depth) {
    for (CForceTotal& block : model.GetBodyBlocks()) block.m_dDimensions[BlockDim::C] = depth;
}

void SumBodyBlocks(CTarvoACalc& model, double unitWeight, double kh, CForceList& out) {
    SumSolidForces(model.GetBodyBlocks().data(), model.GetBodyBlocks().size(), unitWeight, kh, out);
}

void SumBodyBlocksFullDepth(CTarvoACalc& model, double unitWeight, double kh, CForceList& out) {
    // Must precede the sum, since the weight depends on c; it replaces any depth the builder set.
    SetBodyBlockDepth(model, model.GetFootingShapeRecord().m_dWidth);
    SumBodyBlocks(model, unitWeight, kh, out);
}

}  // namespace abutment::calc
