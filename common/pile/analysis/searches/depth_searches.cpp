/*
 * Samples the state along the pile through a callback and keeps the depth of the largest absolute
 * moment or shear. Both searches walk the pile on a coarse grid first; the moment search then
 * halves between two samples, the shear search walks again around its best depth. Either stops at
 * the first state that the callback cannot deliver.
 */
#include "common/pile/analysis/searches/depth_searches.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>

namespace pile_analysis {

namespace {

constexpr double kZeroShear = 0.0001;
constexpr double kShortestBracket = 0.0001;
// Halvings of a bracket of at most 0.5 m down to 0.0001 m take 13; the bound only guards.
constexpr int kMaxHalvings = 64;

// Depths from `from` to `to` in steps of `step`, the last one ending at `to`.
template <class Visit>
bool WalkDepths(double from, double to, double step, Visit visit) {
    // Taking off 1e-9 keeps rounding noise from adding a sliver of a step: 10 m in steps of 0.4 m
    // stays at 25 steps even if the quotient comes out a hair above 25.
    const auto count = platform::CeilToInteger<long>((to - from) / step - 1e-9);
    for (long i = 0; i <= count; ++i) {
        const double z = i == count ? to : from + static_cast<double>(i) * step;
        if (!visit(z)) return false;
    }
    return true;
}

}  // namespace

bool FindLargestMoment(const DepthState& stateAt, double pileLength, DepthValues& out) {
    out = DepthValues{};
    if (!(pileLength > 0.0)) return true;
    const double step = std::min(0.04 * pileLength, 0.5);
    bool found = false;
    DepthValues best;
    auto consider = [&](double z, const Vector4& state) {
        // The strict comparison keeps the shallowest of equal moments.
        if (!found || std::fabs(state[2]) > std::fabs(best.state[2])) {
            best = {z, state};
            found = true;
        }
    };
    bool havePrevious = false;
    double previousDepth = 0.0;
    Vector4 previous{};
    const bool walked = WalkDepths(0.0, pileLength, step, [&](double z) {
        Vector4 state;
        if (!stateAt(z, state)) return false;
        if (std::fabs(state[3]) < kZeroShear) {
            consider(z, state);
        } else if (havePrevious && std::fabs(previous[3]) >= kZeroShear && (state[3] < 0.0) != (previous[3] < 0.0)) {
            double lo = previousDepth, hi = z;
            double slo = previous[3];
            Vector4 mid{};
            double zm = 0.5 * (lo + hi);
            for (int i = 0; i < kMaxHalvings; ++i) {
                zm = 0.5 * (lo + hi);
                if (!stateAt(zm, mid)) return false;
                // Leaving here, before the bracket moves, keeps zm and mid a matching pair for the
                // call of consider.
                if (std::fabs(mid[3]) < kZeroShear || hi - lo < kShortestBracket) break;
                // The half that still holds the change of sign is kept: slo always has the sign of
                // the shear at lo.
                if ((mid[3] < 0.0) == (slo < 0.0)) {
                    lo = zm;
                    slo = mid[3];
                } else {
                    hi = zm;
                }
            }
            consider(zm, mid);
        }
        havePrevious = true;
        previousDepth = z;
        previous = state;
        return true;
    });
    if (!walked) return false;
    if (!found) return true;
    out.depth = best.depth;
    return stateAt(best.depth, out.state);
}

bool FindLargestShear(const DepthState& stateAt, double pileLength, DepthValues& out) {
    out = DepthValues{};
    double step = std::min(0.05 * pileLength, 0.2);
    const double bound = std::min(0.01 * pileLength, 0.01);
    // A length that is zero, negative or NaN ends here with the state at the head, before it can
    // reach the division by the step.
    if (!(pileLength > 0.0) || !(step > bound)) return stateAt(0.0, out.state);
    // Starting below zero lets the first sample win even when its shear is 0.
    double best = -1.0;
    double bestDepth = 0.0;
    auto scan = [&](double from, double to, double h) {
        return WalkDepths(from, to, h, [&](double z) {
            Vector4 state;
            if (!stateAt(z, state)) return false;
            if (std::fabs(state[3]) > best) {
                best = std::fabs(state[3]);
                bestDepth = z;
            }
            return true;
        });
    };
    if (!scan(0.0, pileLength, step)) return false;
    // Each rescan shortens the step five times, so the refinement ends.
    while (step * 0.2 > bound) {
        // The window spans two old steps upwards and one downwards, cut at the pile ends. As best
        // is kept between scans, a rescan can only raise it.
        const double from = std::max(bestDepth - 2.0 * step, 0.0);
        const double to = std::min(bestDepth + step, pileLength);
        step *= 0.2;
        if (!scan(from, to, step)) return false;
    }
    out.depth = bestDepth;
    return stateAt(bestDepth, out.state);
}

}  // namespace pile_analysis
