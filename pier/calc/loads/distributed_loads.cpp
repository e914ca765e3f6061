/*
 * Finds the vertical force and moment of a linearly varying load on the footing. The load is
 * clipped to the footing, taken over the full width across, and reduced by the part over the
 * column unless it acts there too. A circular column is integrated in closed form, any other shape
 * as a rectangle by the shared linear-load routine. Clipping to a level serves loads along the
 * column height.
 */
#include "pier/calc/loads/distributed_loads.h"

#include "common/model/loads/anyload_info.h"
#include "pier/calc/calc_rounding.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

int ClipLoadToFooting(const CTarvoPCalc& model, int direction, LinearLoad& load) {
    const double length = model.GetFootingLength(direction);
    const double offset = model.GetColumnOffset(direction);
    // The limits are seen from the column centre: length 6 and offset 0.5 give -3.5 to 2.5.
    return ClipLinearLoad(load, -(offset + length / 2.0), length / 2.0 - offset);
}

int ClipLoadToLevel(const CTarvoPCalc& model, LinearLoad& load, double level) {
    // Levels count from the footing underside but load positions from its top, so the thickness is
    // subtracted.
    return ClipLinearLoadFrom(load, level - model.GetFootingThickness());
}

ForcePair CalcColumnFootprintLoad(const CTarvoPCalc& model, int direction, const LinearLoad& load) {
    ForcePair out;
    if (!(load.l > 0.0)) return out;
    const CTarvoStructPier& pier = model.GetStructPier();
    // Rewrites the intensity as w + u * x about the column centre: x1 = 1, l = 2, q1 = 10, q2 = 20
    // give u = 5 and w = 5. The length check above protects the division.
    const double u = (load.q2 - load.q1) / load.l;
    const double w = load.q1 - load.x1 * u;
    if (pier.m_nColumnShape == 1) {
        const double r = RoundLength(pier.m_dB3 / 2.0);
        if (!(r > 0.0)) return out;
        // Clamping keeps the acos arguments within -1 to 1, and a load wholly beside the circle
        // collapses to a = b and yields 0.
        const double a = std::clamp(load.x1, -r, r), b = std::clamp(load.x1 + load.l, -r, r);
        // The load times the chord width over the circle from its edge at -R up to the chord at φ
        // (x = -R cos φ), and its moment about the centre.
        const auto area = [&](double phi) {
            const double s = std::sin(phi), c = std::cos(phi);
            return r * r * (w * (phi - s * c) - 2.0 / 3.0 * u * r * s * s * s);
        };
        const auto moment = [&](double phi) {
            const double s = std::sin(phi), c = std::cos(phi);
            return RoundForce(2.0 * r * r * r * (r * u * (phi - s * c * (c * c - s * s)) / 8.0 - s * s * s * w / 3.0));
        };
        // The angle runs from 0 at -r to pi at r; a uniform load w over the whole circle thus
        // gives pi * r * r * w.
        const double phiA = std::acos(-a / r), phiB = std::acos(-b / r);
        out.v = RoundForce(area(phiB) - area(phiA));
        out.mx = RoundForce(moment(phiB) - moment(phiA));
        return out;
    }
    const double halfWidth = (direction == 0 ? pier.m_dB3 : pier.m_dL3) / 2.0;
    const double across = direction == 0 ? pier.m_dL3 : pier.m_dB3;
    return LinearLoadPartForce(load, -halfWidth, halfWidth, across);
}

ForcePair CalcFootingDistributedLoad(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, double factor) {
    ForcePair out;
    LinearLoad l{load.m_dValues[3], load.m_dValues[4] - load.m_dValues[3], load.m_dValues[1] * factor,
                 load.m_dValues[2] * factor};
    if (!(l.l > 0.0001) || !(std::fabs(l.q1) >= 0.0001 || std::fabs(l.q2) >= 0.0001)) return out;
    if (ClipLoadToFooting(model, direction, l) == 0) return out;
    out = LinearLoadForce(l, model.GetFootingLength(direction == 0 ? 1 : 0));
    if (load.m_nOnColumnPart == 0) {
        // Passes the clipped load, so only the column area that the load really covers is
        // subtracted.
        const ForcePair footprint = CalcColumnFootprintLoad(model, direction, l);
        out.v -= footprint.v;
        out.mx -= footprint.mx;
    }
    return out;
}

}  // namespace pier::calc
