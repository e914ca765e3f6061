#include "pier/calc/beam/beam_shear_layout.h"

#include "common/model/text/design_rounding.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <cmath>
#include <memory>

namespace pier::calc {

namespace beam_layout {

constexpr double kTolerance = 0.0001;

bool HasBearings(const CShoeLoadPositionArr* line) { return line != nullptr && line->GetCount() > 0; }

}  // namespace beam_layout

int AddBeamShearPosition(CPierBeamInfo& beam, int side, int kind, double x, double f, int line, int bearing) {
    using beam_layout::kTolerance;
    CPierBeamShearRoot* root = beam.GetShearRoot(side, kind);
    if (root == nullptr) {
        beam.SetShearDone(0);
        return 0;
    }
    const bool recordsBearing = line == 0 || line == 1;
    std::ptrdiff_t insertAt = -1;
    for (std::size_t i = 0; i < root->GetCount(); ++i) {
        CPierBeamShearPosition* existing = root->GetItem(static_cast<std::ptrdiff_t>(i));
        if (std::fabs(existing->m_dDistance - x) < kTolerance) {
            if (recordsBearing) existing->m_nBearing[static_cast<std::size_t>(line)] = bearing;
            return 1;
        }
        if (insertAt < 0 && existing->m_dDistance < x) insertAt = static_cast<std::ptrdiff_t>(i);
    }
    auto position = std::make_unique<CPierBeamShearPosition>();
    position->m_dDistance = x;
    position->m_bWithinHalfH = x - f <= -kTolerance ? 1 : 0;
    position->m_nBearing = {-1, -1};
    if (recordsBearing) position->m_nBearing[static_cast<std::size_t>(line)] = bearing;
    root->InsertPosition(insertAt, std::move(position));
    return 1;
}

int SetBeamShearPositions(const CapBeamModel& model) {
    using beam_layout::kTolerance;
    CPierBeamInfo& beam = model.beam;
    beam.SetShearDone(0);
    const double x0 = beam.m_dSupportOffset;
    const bool withinHalfH = beam.m_bHalfHShear != 0;
    const bool line0 = beam_layout::HasBearings(model.bearings[0]);
    const bool line1 = beam_layout::HasBearings(model.bearings[1]);
    for (int kind = 0; kind < 2; ++kind) {
        for (int side = 0; side < 2; ++side) {
            if (beam.GetMomentRootValue(side) < kTolerance) continue;
            const double L = model.BeamLength(side);
            const double s = CapBeamModel::SideSign(side);
            const double f = x0 + RoundDesignValue(model.pier.GetTaperedSizeAt(side, x0) / 2.0, 3);
            if (kind == 0 && L - f > kTolerance && AddBeamShearPosition(beam, side, kind, f, f, -1, -1) == 0) return 0;
            if ((kind == 1 || withinHalfH) && AddBeamShearPosition(beam, side, kind, x0, f, -1, -1) == 0) return 0;
            for (int line = 0; line < 2; ++line) {
                if (!(line == 0 ? line0 : line1)) continue;
                const CShoeLoadPositionArr& bearings = *model.bearings[static_cast<std::size_t>(line)];
                const auto n = static_cast<std::ptrdiff_t>(bearings.GetCount());
                for (std::ptrdiff_t step = 0; step < n; ++step) {
                    const std::ptrdiff_t k = side == 1 ? n - 1 - step : step;
                    CShoeLoadPosition position;
                    bearings.GetPosition(k, position);
                    const double w = position.m_dX * s;
                    const bool beyondSupport = w - x0 > kTolerance && L - w > -kTolerance;
                    const bool checked = kind == 1 || withinHalfH || w - f > -kTolerance;
                    if (!beyondSupport || !checked) continue;
                    if (AddBeamShearPosition(beam, side, kind, w, f, line, static_cast<int>(k)) == 0) return 0;
                }
            }
        }
    }
    return 1;
}

int GetBeamShearPositionSwitch(const CPierBeamInfo& beam, int side, int kind, int index) {
    const CPierBeamShearPosition* position = beam.GetShearPosition(side, kind, index);
    return position != nullptr ? position->m_bShearRebar : 0;
}

int HasBeamShearBarValue(const CPierBeamInfo& beam, int side, int kind, int index) {
    const CPierBeamShearPosition* position = beam.GetShearPosition(side, kind, index);
    if (position == nullptr || position->m_bShearRebar == 0) return 0;
    return position->GetShearBars().m_dAreaByForce > 0.0 ? 1 : 0;
}

int GetBearingLineSides(const CapBeamModel& model, int& first, int& second) {
    first = second = -1;
    int count = 0;
    for (int line = 0; line < 2; ++line) {
        if (!beam_layout::HasBearings(model.bearings[static_cast<std::size_t>(line)])) continue;
        if (count == 0) first = line;
        second = line;
        ++count;
    }
    return count;
}

}  // namespace pier::calc
