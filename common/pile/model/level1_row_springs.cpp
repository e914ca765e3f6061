#include "common/pile/model/level1_row_springs.h"

#include "common/model/units.h"
#include "common/pile/analysis/loads/lateral_flow_load.h"
#include "common/pile/model/safety_pile_info.h"

#include <cmath>

namespace pile_analysis {

std::vector<TransferPiece> RowPieces(const CSafetyPileInfo& model, int state, double khFactor) {
    // N·mm² → kN·m², kgf·cm² → tf·m².
    const double eiScale = IsSI() ? 1e-9 : 1e-7;
    const bool composite = model.HasCompositeStiffness() != 0;
    const double betaFactor = khFactor > 0.0 ? std::pow(khFactor, 0.25) : 0.0;
    std::vector<TransferPiece> pieces;
    double top = 0.0;
    for (std::size_t i = 0; i < model.GetFormedStratumCount(); ++i) {
        const CFormedStratumInfo& formed = *model.GetFormedStratum(static_cast<std::ptrdiff_t>(i));
        TransferPiece piece;
        piece.top = top;
        piece.length = formed.m_dThickness;
        // β grows with the fourth root of kH.
        piece.beta = formed.m_states[static_cast<std::size_t>(state)].beta * betaFactor;
        piece.ei = (formed.m_dE * formed.m_dI + (composite ? formed.m_dSecondE * formed.m_dSecondI : 0.0)) * eiScale;
        if (!std::isfinite(piece.beta) || !std::isfinite(piece.ei) || !(piece.ei > 0.0)) return {};
        pieces.push_back(piece);
        top += piece.length;
    }
    return pieces;
}

PieceLoad LateralFlowPieceLoad(const CAbutLateralFlowInfo& flow, int force, double inclination) {
    const double cosTheta = std::cos(inclination);
    return [&flow, force, cosTheta](double top, double beta, double length, double ei, Vector4& out) {
        return LateralFlowLoadVector(flow, force, top, beta, length, ei, cosTheta, out);
    };
}

bool BuildRowPile(const std::vector<TransferPiece>& pieces, int tipCondition, int headCondition, RowPile& out) {
    out.pieces = pieces;
    if (pieces.empty() || !GetTipRows(tipCondition, out.tip)) return false;
    if (!TransferOfPile(out.pieces, nullptr, out.transfer)) return false;
    return HeadSpringsFromTransfer(out.transfer.t, out.tip, headCondition, out.k);
}

bool FixedHeadOfForce(const RowPile& pile, const PieceLoad& load, Vector4& p, double& hf, double& mf) {
    PileTransfer loaded;
    if (!TransferOfPile(pile.pieces, &load, loaded)) return false;
    p = loaded.p;
    return FixedHeadForces(loaded.t, p, pile.tip, hf, mf);
}

}  // namespace pile_analysis
