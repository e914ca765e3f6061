/*
 * Computes kH and from it β, and where the rule has one the loading width BH, for the three spring
 * states of a piece. One switch selects the rule, and the unit factors are applied here, so the
 * formula functions see consistent units. Only kH and E0 are reduced for state 2; β follows from
 * the kH already reduced.
 */
#include "common/pile/analysis/subgrade/subgrade_reaction.h"

#include <cmath>
#include <limits>

namespace pile_analysis {

double CharacteristicBeta(double kh, double diameter, double ei, double factor) {
    if (!(ei > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    // The factor turns the mixed units of kH, D and EI into β⁴ per metre to the fourth power.
    const double q = kh * diameter / (4.0 * ei) * factor;
    return q > 0.0 ? std::pow(q, 0.25) : 0.0;
}

double KhPerLayerClosedForm(double alphaE0, double diameterMetres, double fourEI) {
    if (!(alphaE0 > 0.0)) return 0.0;
    // Putting BH = √(D/β) and β = (kH·D/(4EI))^(1/4) into the formula leaves kH^(3/32) on the
    // right-hand side. Collecting it gives kH^(29/32), and raising both sides to 32/29 produces
    // these exponents without iteration.
    return std::pow(alphaE0, 32.0 / 29.0) * std::pow(diameterMetres, -9.0 / 29.0) * std::pow(fourEI, -3.0 / 29.0) *
           std::pow(0.3, -8.0 / 29.0);
}

double KhFromLoadingWidth(double alphaE0, double bh, double d0) {
    return alphaE0 * std::pow(bh / d0, -0.75) / d0;
}

std::array<PieceStateSprings, 3> ComputePieceSprings(const PieceSoil& soil, const PieceSpringOptions& options) {
    const SubgradeUnits& u = options.units;
    std::array<PieceStateSprings, 3> out{};
    // E0 of a state: reduced in state 2 unless the factor goes to kH alone; kH of state 2 is
    // reduced unless the factor goes to E0 alone.
    auto e0Of = [&](int s) { return s == 2 && options.reductionTarget != 1 ? soil.e0 * soil.reduction : soil.e0; };
    // With target 2 both reductions act: under the rule LoadingWidth a factor of 0.5 leaves a
    // quarter of kH. Under PerLayer the part on E0 enters with the power 32/29.
    auto reduceKh = [&](int s, double kh) { return s == 2 && options.reductionTarget != 0 ? kh * soil.reduction : kh; };
    for (int s = 0; s < 3; ++s) {
        PieceStateSprings& v = out[static_cast<std::size_t>(s)];
        switch (options.rule) {
            case KhRule::Entered:
                // The entered value of each state is used as it is; neither the reduction factor
                // nor α acts on it, and BH stays 0.
                v.kh = soil.enteredKh[static_cast<std::size_t>(s)];
                v.beta = CharacteristicBeta(v.kh, soil.diameter, soil.ei, u.ei * u.enteredKh);
                break;
            case KhRule::OldEdition: {
                const double d = soil.diameter / u.diameter;
                // This rule takes α of state 0 for all three states, so they differ only through
                // the reduction in state 2.
                v.kh = reduceKh(s, options.alpha[0] * std::pow(d, -0.75) * e0Of(s) * u.e0 /
                                       std::sqrt(options.oldKhWidth / u.diameter));
                v.beta = CharacteristicBeta(v.kh, soil.diameter, soil.ei, u.ei);
                break;
            }
            case KhRule::PerLayer: {
                const double alphaE0 = options.alpha[static_cast<std::size_t>(s)] * e0Of(s) * u.e0;
                v.kh = reduceKh(s, KhPerLayerClosedForm(alphaE0, soil.diameter / u.diameter, 4.0 * soil.ei / u.fourEI));
                v.beta = CharacteristicBeta(v.kh, soil.diameter, soil.ei, u.ei);
                // BH comes from the β of the reduced kH. A β of NaN fails the comparison and gives
                // BH 0, while β itself stays NaN for the caller to detect.
                v.bh = v.beta > 0.0 ? std::sqrt(soil.diameter / u.diameter / v.beta) * u.loadingWidth : 0.0;
                break;
            }
            case KhRule::LoadingWidth: {
                // The loading width is in the length unit of the search (m, or cm), d0 likewise; the
                // coefficient is per metre: (BH/d0)^(−3/4)/0.3.
                const double c = std::pow(options.loadingWidth / u.d0, -0.75) / 0.3;
                v.kh = reduceKh(s, options.alpha[static_cast<std::size_t>(s)] * e0Of(s) * u.e0 * c);
                v.beta = CharacteristicBeta(v.kh, soil.diameter, soil.ei, u.ei);
                v.bh = options.loadingWidth;
                break;
            }
        }
    }
    return out;
}

}  // namespace pile_analysis
