#pragma once
// The transfer of a whole pile, piece by piece from the head: the product T = T_n × … × T_1 and the
// lateral-load vector carried alongside (p := T_piece·p + the piece's increment), down to the tip or
// to a depth inside a piece, where that piece is cut. The state at depth z is T(z)·x0 − p(z).

#include "common/pile/analysis/transfer/transfer_matrix.h"

#include <functional>
#include <vector>

namespace pile_analysis {

// One piece of the pile below the head.
struct TransferPiece {
    double top = 0.0;     // depth of its top below the pile head, m
    double length = 0.0;  // m
    double beta = 0.0;    // 1/m; 0 without soil
    double ei = 0.0;      // kN·m² or tf·m²
};

// The increment that the lateral load adds over the top `length` of a piece (its top depth, β and EI
// given); out is zero without a load there. False when the load cannot be had.
using PieceLoad = std::function<bool(double top, double beta, double length, double ei, Vector4& out)>;

struct PileTransfer {
    Matrix4 t = IdentityMatrix4();
    Vector4 p{};
};

// The transfer from the head to `depth` (the whole pile for a depth at or below its end); without a
// load (null) p stays zero. False when a piece's matrix or load is not finite or the load fails.
bool TransferToDepth(const std::vector<TransferPiece>& pieces, double depth, const PieceLoad* load, PileTransfer& out);
bool TransferOfPile(const std::vector<TransferPiece>& pieces, const PieceLoad* load, PileTransfer& out);

// The state (y, θ, M, S) at the depth for the head state x0.
bool StateAtDepth(const std::vector<TransferPiece>& pieces, const PieceLoad* load, const Vector4& x0, double depth,
                  Vector4& state);

}  // namespace pile_analysis
