/*
 * Chains the matrices of the pieces from the head downwards, carries the load vector along and
 * applies both to a head state. The pieces must be ordered from the top, since the walk ends at
 * the first one that starts at or below the depth.
 */
#include "common/pile/analysis/transfer/pile_transfer.h"

#include <limits>

namespace pile_analysis {

bool TransferToDepth(const std::vector<TransferPiece>& pieces, double depth, const PieceLoad* load, PileTransfer& out) {
    out = PileTransfer{};
    for (const TransferPiece& piece : pieces) {
        if (depth <= piece.top) break;
        // A piece from 2 m with a length of 3 m is cut to 2 m for a depth of 4 m.
        const double length = depth < piece.top + piece.length ? depth - piece.top : piece.length;
        const Matrix4 m = PieceTransferMatrix(piece.beta, length, piece.ei);
        if (!IsFinite(m)) return false;
        // The new piece multiplies from the left, because it acts on the state that leaves the
        // pieces above it.
        out.t = Multiply(m, out.t);
        if (load != nullptr && *load) {
            Vector4 increment{};
            if (!(*load)(piece.top, piece.beta, length, piece.ei, increment) || !IsFinite(increment)) return false;
            // The load gathered above is carried through the piece first; the increment already
            // refers to its lower end.
            out.p = Multiply(m, out.p);
            for (std::size_t i = 0; i < 4; ++i) out.p[i] += increment[i];
        }
    }
    // Products of finite matrices can still overflow, so the totals are tested again.
    return IsFinite(out.t) && IsFinite(out.p);
}

bool TransferOfPile(const std::vector<TransferPiece>& pieces, const PieceLoad* load, PileTransfer& out) {
    // An infinite depth lies below every piece, so none is cut.
    return TransferToDepth(pieces, std::numeric_limits<double>::infinity(), load, out);
}

bool StateAtDepth(const std::vector<TransferPiece>& pieces, const PieceLoad* load, const Vector4& x0, double depth,
                  Vector4& state) {
    PileTransfer transfer;
    if (!TransferToDepth(pieces, depth, load, transfer)) return false;
    state = Multiply(transfer.t, x0);
    for (std::size_t i = 0; i < 4; ++i) state[i] -= transfer.p[i];
    return IsFinite(state);
}

}  // namespace pile_analysis
