#pragma once
// The pile of one row as the level-1 analysis of the model sees it: its pieces with β of a spring
// state (scaled by the row's factors), the transfer from head to tip with the lateral-flow load of
// one force, the pile-head springs of both head conditions and the forces that hold a fixed head
// against that load.

#include "common/pile/analysis/foundation/foundation_stiffness.h"
#include "common/pile/analysis/transfer/pile_transfer.h"

#include <array>
#include <vector>

class CAbutLateralFlowInfo;
class CSafetyPileInfo;

namespace pile_analysis {

// The pieces of the model's pile for a spring state, kH multiplied by kHFactor; EI in kN·m² or
// tf·m². Empty when a piece's values are not finite.
std::vector<TransferPiece> RowPieces(const CSafetyPileInfo& model, int state, double khFactor);

// The lateral-flow load of force `force` on the pieces of a pile inclined by θ (radians).
PieceLoad LateralFlowPieceLoad(const CAbutLateralFlowInfo& flow, int force, double inclination);

struct RowPile {
    std::vector<TransferPiece> pieces;
    TipRows tip;
    PileTransfer transfer;       // without a lateral load
    std::array<double, 4> k{};  // K1..K4 of the head condition
};

// Transfer and springs of the pile for a head condition; false when the tip condition or the head
// condition is unknown, or a value is not finite.
bool BuildRowPile(const std::vector<TransferPiece>& pieces, int tipCondition, int headCondition, RowPile& out);

// The fixed-head shear and moment and the load vector p of a lateral-flow force on that pile.
bool FixedHeadOfForce(const RowPile& pile, const PieceLoad& load, Vector4& p, double& hf, double& mf);

}  // namespace pile_analysis
