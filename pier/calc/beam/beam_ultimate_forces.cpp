#include "pier/calc/beam/beam_ultimate_forces.h"

#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "pier/calc/beam/beam_weight_forces.h"
#include "pier/model/beam/pier_beam_info.h"

#include <cmath>
#include <memory>

namespace pier::calc {

namespace beam_ultimate {

constexpr double kTolerance = 0.0001;

// Fills one level-2 result at x for the ground-motion type of designed beam i.
template <class Result>
int FillResult(const CapBeamModel& model, int side, double x, int type, Result& result, std::array<int, 2>& counts,
               bool moment) {
    result.m_nMotionType = type;
    CForceList weight;
    CalcBeamSelfWeightForces(model, side, 1, x, weight, type);
    CForceList bearings;
    SumBearingLoadsBeyond(model, type, side, x, bearings, counts);
    // The weight's inertia acts with the bearings' reactions.
    const double governing = moment ? bearings.m_dM : BeamCaseForce(bearings);
    if (governing < 0.0) {
        BeamCaseForce(weight) = -BeamCaseForce(weight);
        weight.m_dM = -weight.m_dM;
    }
    if (std::fabs(weight.m_dV) >= kTolerance && AddBeamForceElement(result, 1, BeamCaseForce(weight), weight.m_dM, 1) == 0)
        return 0;
    if (AddBeamForceElement(result, 0, BeamCaseForce(bearings), bearings.m_dM, 1) == 0) return 0;
    result.m_dMoment = std::fabs(weight.m_dM + bearings.m_dM);
    result.m_dShear = std::fabs(BeamCaseForce(weight) + BeamCaseForce(bearings));
    return 1;
}

template <class Holder, class Result>
int Build(const CapBeamModel& model, int side, double x, Holder& holder, bool moment) {
    holder.DeleteLevel2Results();
    std::array<int, 2> counts{};
    for (int i = 0; i < model.beam.GetSeismicMotionCount(); ++i) {
        auto result = std::make_unique<Result>();
        if (FillResult(model, side, x, model.beam.GetSeismicMotionType(i), *result, counts, moment) == 0) return 0;
        if (holder.AddLevel2Result(std::move(result)) == 0) return 0;
    }
    for (int line = 0; line < 2; ++line) holder.SetBearingCount(line, counts[static_cast<std::size_t>(line)]);
    return 1;
}

}  // namespace beam_ultimate

int SumBearingLoadsBeyond(const CapBeamModel& model, int type, int side, double x, CForceList& F,
                          std::array<int, 2>& counts) {
    using beam_ultimate::kTolerance;
    F.Clear();
    const CPierBeamYieldInfo& yield = model.beam.m_yieldInfo;
    const double tip = model.BeamLength(side);
    const int nF = ForceDecimals();
    for (int line = 0; line < 2; ++line) {
        int counted = 0;
        const auto n = static_cast<std::ptrdiff_t>(yield.GetReactionCount(line));
        for (std::ptrdiff_t step = 0; step < n; ++step) {
            const std::ptrdiff_t k = side == 1 ? n - 1 - step : step;
            const CPierBeamSuperloadForYieldData& bearing = *yield.GetPosition(line, k);
            const double g = side == 1 ? bearing.m_dPosition : -bearing.m_dPosition;
            if (g - x <= -kTolerance) break;
            if (g - tip > kTolerance) continue;
            const double P = bearing.m_dReaction[type == 1 ? 1 : 0];
            BeamCaseForce(F) += P;
            F.m_dM += RoundDesignValue(P * (g - x), nF);
            ++counted;
        }
        counts[static_cast<std::size_t>(line)] = counted;
    }
    return 1;
}

int BuildBeamUltimateForces(const CapBeamModel& model, int side, double x, CPierBeamMomentRoot& root) {
    return beam_ultimate::Build<CPierBeamMomentRoot, CPierBeamUltimetMomentResult>(model, side, x, root, true);
}

int BuildBeamUltimateForces(const CapBeamModel& model, int side, double x, CPierBeamShearPosition& position) {
    return beam_ultimate::Build<CPierBeamShearPosition, CPierBeamUltimetShearResult>(model, side, x, position, false);
}

int CalcBeamUltimateResults(const CapBeamModel& model) {
    CPierBeamInfo& beam = model.beam;
    if (beam.IsMomentDone() == 0 && beam.IsShearDone() == 0) return 1;
    if (beam.m_bLevel2 == 0) return 1;
    for (int side = 0; side < 2; ++side) {
        CPierBeamMomentRoot* momentRoot = beam.GetMomentRoot(side, 1);
        if (momentRoot != nullptr && beam.GetCheckFlag(side, 1) != 0) {
            if (BuildBeamUltimateForces(model, side, beam.m_dSupportOffset, *momentRoot) == 0) return 0;
            if (beam.CalcLevel2Moment(*momentRoot) == 0) return 0;
        }
        CPierBeamShearRoot* shearRoot = beam.GetShearRoot(side, 1);
        if (shearRoot == nullptr || momentRoot == nullptr || beam.GetShearCheckFlag(side, 1) == 0) continue;
        for (std::size_t j = 0; j < shearRoot->GetCount(); ++j) {
            CPierBeamShearPosition& position = *shearRoot->GetItem(static_cast<std::ptrdiff_t>(j));
            if (BuildBeamUltimateForces(model, side, position.m_dDistance, position) == 0) return 0;
            if (beam.CalcLevel2Shear(momentRoot->GetBentBars(), position) == 0) return 0;
        }
    }
    return 1;
}

}  // namespace pier::calc
