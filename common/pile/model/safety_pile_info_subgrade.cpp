// The soil along the pile as the level-1 analysis sees it: the soil-cement strength of a steel-pipe
// soil-cement pile, the pieces of pile with one section and one soil each, and their horizontal
// subgrade reaction coefficients kH and characteristic values β of the three spring states.

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/pile/analysis/subgrade/loading_width.h"
#include "common/pile/analysis/subgrade/subgrade_reaction.h"
#include "common/pile/model/pile_piece_diameter.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "common/pile/stability/e0_alpha.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace pile_analysis;

namespace {

// Also the tolerance when depths are compared with boundaries. Depths come from summed
// thicknesses, so a rounding error must not put a piece into the stratum or segment above its own.
constexpr double kThinnestPiece = 0.0001;  // m
// The first depth of the loading-width search below the strata without E0, m.
constexpr double kSearchOffset = 0.01;
// The first depth of the bracketing when soil with E0 starts at the ground, m.
constexpr double kBracketStartAtGround = 0.00001;

}  // namespace

// States 1 and 2 share one α; state 0 has its own.
double CSafetyPileInfo::GetAlpha(int state) const { return GetE0Alpha(state == 0 ? 0 : 1, m_e0Method); }

// Sets the strength on the first segment, and leaves it untouched unless that segment is a
// soil-cement pile and m_computeKv is 1. By layer, the strength is the mean of the sand and clay
// values weighted by thickness within the embedment. With 4 m of sand at 1.0 over clay at 0.75 and
// 10 m embedded, it is (4 × 1.0 + 6 × 0.75) / 10 = 0.85.
void CSafetyPileInfo::SetSoilCementStrength() {
    if (m_segments.empty() || m_computeKv != 1) return;
    auto* segment = dynamic_cast<CPileSpSoilCement*>(m_segments.front().get());
    if (segment == nullptr || segment->GetKind() != kPileSoilCement) return;
    double strength = m_soilCementStrength;
    if (m_soilCementByLayer != 0) {
        double depth = 0.0;
        double sum = 0.0;
        for (std::size_t i = 0; i < m_strata.size() && depth < m_embedmentLength; ++i) {
            const CStratumInfo& stratum = *m_strata[i];
            const bool last = i + 1 == m_strata.size();
            // The last stratum is stretched or cut to the embedment length whatever its thickness,
            // so the weights add up to the whole embedment.
            const double bottom = last ? m_embedmentLength : std::min(depth + stratum.m_dThickness, m_embedmentLength);
            sum += (bottom - depth) * (stratum.m_nCohesive != 0 ? m_soilCementStrengthClay : m_soilCementStrengthSand);
            depth = bottom;
        }
        // Without strata or embedment there is nothing to average, and the strength becomes 0
        // instead of a division by zero.
        strength = depth > 0.0 ? sum / depth : 0.0;
    }
    segment->SetStrength(strength);
}

// Cuts the pile at the ground, the stratum boundaries and the segment starts, then gives each
// interval its soil and section. A 20 m pile protruding 2 m, with a 5 m stratum over the last one
// and a second segment from 10 m, is cut at 0, 2, 7, 10 and 20. A pile without length succeeds
// with no pieces; one with length but no segments fails. CalcSubgradeReaction works on this list,
// so it has to be built first.
int CSafetyPileInfo::BuildFormedStrata() {
    m_formedStrata.clear();
    if (!(m_pileLength > 0.0)) return 1;
    if (m_segments.empty()) return 0;
    const double diameterUnits = IsSI() ? 1.0 : 10.0;
    // A cast-in-place pile is not cut at its segments, and all its pieces take the section of the
    // first one.
    const bool uniformPile = m_segments.front()->GetKind() == kPileCastInPlaceRC;
    std::set<double> cuts{0.0, m_pileLength};
    // Boundaries at or beyond the pile's ends are ignored; the set sorts the others and merges
    // equal depths.
    auto cut = [&](double z) {
        if (z > 0.0 && z < m_pileLength) cuts.insert(z);
    };
    cut(m_protrusion);
    // Between the strata; the last stratum reaches to the pile's end.
    double bottom = m_protrusion;
    for (std::size_t i = 0; i + 1 < m_strata.size(); ++i) {
        bottom += m_strata[i]->m_dThickness;
        cut(bottom);
    }
    if (!uniformPile)
        for (const auto& segment : m_segments) cut(segment->m_dStartPosition);

    const std::vector<double> depths(cuts.begin(), cuts.end());
    for (std::size_t p = 0; p + 1 < depths.size(); ++p) {
        const double top = depths[p];
        const double thickness = depths[p + 1] - top;
        // A sliver is dropped, not joined to its neighbour, so the thicknesses may add up to
        // slightly less than the pile length.
        if (thickness < kThinnestPiece) continue;
        auto piece = std::make_unique<CFormedStratumInfo>();
        piece->m_dThickness = thickness;
        // The stratum holding the piece (the last one reaches to the pile's end), −1 above the ground.
        std::int32_t stratumIndex = -1;
        if (top >= m_protrusion - kThinnestPiece && !m_strata.empty()) {
            double stratumBottom = m_protrusion;
            // Preset to the last stratum, which stays when the piece begins below the sum of all
            // thicknesses.
            stratumIndex = static_cast<std::int32_t>(m_strata.size()) - 1;
            for (std::size_t i = 0; i < m_strata.size(); ++i) {
                stratumBottom += m_strata[i]->m_dThickness;
                // A piece that begins on a boundary belongs to the stratum below it, hence the
                // tolerance is subtracted.
                if (top < stratumBottom - kThinnestPiece) {
                    stratumIndex = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
        std::size_t segmentIndex = 0;
        if (!uniformPile)
            for (std::size_t i = 1; i < m_segments.size(); ++i)
                if (m_segments[i]->m_dStartPosition <= top + kThinnestPiece) segmentIndex = i;
        const CPileBase& segment = *m_segments[segmentIndex];
        piece->m_nStratum = stratumIndex;
        piece->m_nSegment = static_cast<std::int32_t>(segmentIndex);
        piece->m_dDiameter = SpringDiameter(segment, m_keepSteelDiameter != 1) / diameterUnits;
        piece->m_dE = segment.GetElasticModulus();
        piece->m_dI = segment.GetMomentOfInertia();
        piece->m_dSecondI = segment.GetColumnInertia();
        // A piece above the ground borrows the first stratum, but just to choose between the clay
        // and sand strengths below; its kH is not set from it.
        const CStratumInfo* soil = !m_strata.empty() ? m_strata[static_cast<std::size_t>(std::max(stratumIndex, 0))].get() : nullptr;
        const bool cohesive = soil != nullptr && soil->m_nCohesive != 0;
        piece->m_dSecondE = 500.0 * (cohesive ? m_soilCementStrengthClay : m_soilCementStrengthSand);
        if (stratumIndex >= 0) {
            // The stratum has two kH values for three states, so states 1 and 2 start from the
            // same one. CalcSubgradeReaction passes them on as the entered values.
            piece->m_states[0].kH = soil->m_dKH[0];
            piece->m_states[1].kH = soil->m_dKH[1];
            piece->m_states[2].kH = soil->m_dKH[1];
        }
        m_formedStrata.push_back(std::move(piece));
    }
    return 1;
}

// Computes kH, β and loading width for each formed piece and state. It returns 0 on failure, and
// nonConvergence is 1 just when the width search ran without settling. A failure inside the piece
// loop leaves the pieces before it already updated.
int CSafetyPileInfo::CalcSubgradeReaction(std::int32_t& nonConvergence) {
    nonConvergence = 0;
    if (m_segments.empty()) return 0;
    const bool si = IsSI();
    const SubgradeUnits units = SubgradeUnits::For(si);
    const double diameterUnits = si ? 1.0 : 10.0;
    const bool composite = HasCompositeStiffness() != 0;
    const bool designDiameterForPieces = m_segments.front()->GetKind() == kPileSoilCement;

    PieceSpringOptions options;
    options.units = units;
    options.alpha = {GetAlpha(0), GetAlpha(1), GetAlpha(2)};
    options.reductionTarget = m_reductionTarget;
    options.oldKhWidth = m_oldKhWidth;
    // The order decides: entered values win over the edition, and the edition wins over the
    // per-layer setting.
    if (m_khInputMode == 1)
        options.rule = KhRule::Entered;
    else if (g_CodeEdition == 0)
        options.rule = KhRule::OldEdition;
    else if (m_khPerLayer == 1)
        options.rule = KhRule::PerLayer;
    else
        options.rule = KhRule::LoadingWidth;

    // One width is searched for the whole pile before any piece is computed, because the pieces
    // share it. m_bh keeps its former value if the search fails.
    if (options.rule == KhRule::LoadingWidth) {
        const LoadingWidthOutcome outcome = FindLoadingWidth(options.loadingWidth);
        if (outcome != LoadingWidthOutcome::Converged) {
            nonConvergence = outcome == LoadingWidthOutcome::NotConverged ? 1 : 0;
            return 0;
        }
        m_bh = options.loadingWidth;
    }

    for (const auto& piece : m_formedStrata) {
        // Above the ground there is no soil spring: kH and β are zero, and just the common width
        // is kept.
        if (piece->m_nStratum < 0 || static_cast<std::size_t>(piece->m_nStratum) >= m_strata.size()) {
            for (auto& state : piece->m_states) state = {0.0, 0.0, options.rule == KhRule::LoadingWidth ? m_bh : 0.0};
            continue;
        }
        CStratumInfo& stratum = *m_strata[static_cast<std::size_t>(piece->m_nStratum)];
        PieceSoil soil;
        soil.e0 = stratum.m_dE0;
        soil.reduction = stratum.DEFactor(false, 0);
        soil.diameter = designDiameterForPieces ? m_designDiameter / diameterUnits : piece->m_dDiameter;
        // Bending stiffness of the piece; the second material counts only when the pile is treated
        // as composite.
        soil.ei = piece->m_dE * piece->m_dI + (composite ? piece->m_dSecondE * piece->m_dSecondI : 0.0);
        soil.enteredKh = {piece->m_states[0].kH, piece->m_states[1].kH, piece->m_states[2].kH};
        const auto springs = ComputePieceSprings(soil, options);
        for (std::size_t s = 0; s < 3; ++s) {
            // A piece without bending stiffness, or values that are not numbers, fail the analysis.
            if (!std::isfinite(springs[s].kh) || !std::isfinite(springs[s].beta) || !std::isfinite(springs[s].bh))
                return 0;
            piece->m_states[s] = {springs[s].kh, springs[s].beta, springs[s].bh};
        }
        // Derived kH goes back to the stratum, while entered kH is input and must not be
        // overwritten. Where a stratum holds several pieces, the values of the lowest remain.
        if (options.rule != KhRule::Entered) stratum.m_dKH = {springs[0].kh, springs[1].kh};
    }
    return 1;
}

// Seeks the width that agrees with the kH it produces, first by iteration and then, if that does
// not settle, by bracketing along the pile length.
pile_analysis::LoadingWidthOutcome CSafetyPileInfo::FindLoadingWidth(double& bh) {
    const bool si = IsSI();
    const SubgradeUnits units = SubgradeUnits::For(si);
    const double diameterUnits = si ? 1.0 : 10.0;
    const bool composite = HasCompositeStiffness() != 0;
    const bool designDiameter = UsesDesignDiameter() != 0;
    std::vector<SoilPiece> pieces;
    double softDepth = 0.0;  // m of the pieces below the ground above the first with E0
    bool supportFound = false;
    for (const auto& piece : m_formedStrata) {
        if (piece->m_nStratum < 0 || static_cast<std::size_t>(piece->m_nStratum) >= m_strata.size()) continue;
        const CStratumInfo& stratum = *m_strata[static_cast<std::size_t>(piece->m_nStratum)];
        pieces.push_back({piece->m_dThickness, piece->m_dDiameter, piece->m_dI, piece->m_dE, piece->m_dSecondI,
                          piece->m_dSecondE, stratum.m_dE0});
        // Once a piece with E0 is met, softDepth stops growing, even if soil without E0 follows
        // deeper down.
        if (!supportFound && stratum.m_dE0 > 0.0) supportFound = true;
        if (!supportFound) softDepth += piece->m_dThickness;
    }
    const double alpha = GetAlpha(0);
    // One step of the search: averages the soil down to depth x, takes kH from the guessed width
    // and returns the width that follows from it. It also writes the m_avg members and m_kh, which
    // therefore hold the values of the last depth evaluated.
    const LoadingWidthEvaluator evaluate = [&](double x, double guess, LoadingWidthPoint& out) {
        AveragedSoil soil;
        // Piece thicknesses are in metres, so x is converted first.
        if (!AverageSoilToDepth(pieces, x * units.metresPerX, soil)) return false;
        m_avgDiameter = soil.diameter;
        m_avgInertia = soil.inertia;
        m_avgModulus = soil.modulus;
        m_avgInertia2 = soil.inertia2;
        m_avgModulus2 = soil.modulus2;
        m_kh = KhFromLoadingWidth(alpha * soil.e0, guess, units.d0);
        const double diameter = designDiameter ? m_designDiameter / diameterUnits : soil.diameter;
        const double ei = soil.modulus * soil.inertia + (composite ? soil.modulus2 * soil.inertia2 : 0.0);
        out.bh = LoadingWidthFromKh(m_kh, diameter, ei, units);
        out.diameter = diameter * units.searchUnitsPerDiameterUnit;
        return true;
    };
    // The first diameter in the length unit of the search: mm → m, or mm → cm.
    const double d0 = (designDiameter ? m_designDiameter : m_diameter) * (si ? 0.001 : 0.1);
    // Depths of the search are in its own unit (m, or cm): the start below the soft strata is
    // converted like every other depth.
    const double x0 = softDepth > 0.0 ? (softDepth + kSearchOffset) / units.metresPerX : d0;
    LoadingWidthOutcome outcome = IterateLoadingWidth(evaluate, x0, d0, units.tolerance, bh);
    // Any other outcome is final, failure included; bracketing is tried just for a search that did
    // not settle.
    if (outcome != LoadingWidthOutcome::NotConverged) return outcome;
    // With 2 m of soil without E0 the bracketing starts at 2.01 m, which is 201 when the search
    // runs in cm.
    const double b0 = (softDepth > 0.0 ? softDepth + kSearchOffset : kBracketStartAtGround) / units.metresPerX;
    return BracketLoadingWidth(evaluate, b0, d0, m_pileLength / units.metresPerX, units.tolerance, bh);
}
