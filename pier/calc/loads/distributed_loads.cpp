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
    const double g = -(offset + length / 2.0), h = length / 2.0 - offset;
    const LinearLoad given = load;
    if (given.x1 < g) {
        load.x1 = g;
        load.q1 = RoundIntensity(given.q1 + (given.q2 - given.q1) / given.l * (g - given.x1));
    }
    if (given.x1 + given.l > h) {
        load.q2 = RoundIntensity(given.q1 + (given.q2 - given.q1) / given.l * (h - given.x1));
        load.l = h - load.x1;
    } else {
        load.l = given.x1 + given.l - load.x1;
    }
    return (load.l > 0.0 && (load.q1 != 0.0 || load.q2 != 0.0)) ? 1 : 0;
}

int ClipLoadToLevel(const CTarvoPCalc& model, LinearLoad& load, double level) {
    const double t = level - model.GetFootingThickness();
    if (load.x1 < t) {
        load.q1 = RoundIntensity(load.q1 + (t - load.x1) * (load.q2 - load.q1) / load.l);
        load.l = load.x1 + load.l - t;
        load.x1 = t;
    }
    return load.l > 0.0 ? 1 : 0;
}

ForcePair CalcColumnFootprintLoad(const CTarvoPCalc& model, int direction, const LinearLoad& load) {
    ForcePair out;
    if (!(load.l > 0.0)) return out;
    const CTarvoStructPier& pier = model.GetStructPier();
    const double u = (load.q2 - load.q1) / load.l;
    const double w = load.q1 - load.x1 * u;
    const auto q = [&](double x) { return u * x + w; };
    if (pier.m_nColumnShape == 1) {
        const double r = RoundLength(pier.m_dB3 / 2.0);
        if (!(r > 0.0)) return out;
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
        const double phiA = std::acos(-a / r), phiB = std::acos(-b / r);
        out.v = RoundForce(area(phiB) - area(phiA));
        out.mx = RoundForce(moment(phiB) - moment(phiA));
        return out;
    }
    const double halfWidth = (direction == 0 ? pier.m_dB3 : pier.m_dL3) / 2.0;
    const double across = direction == 0 ? pier.m_dL3 : pier.m_dB3;
    const double a = std::max(load.x1, -halfWidth), b = std::min(load.x1 + load.l, halfWidth);
    const double l = b - a;
    if (!(l > 0.0)) return out;
    const double q1 = RoundIntensity(q(a)), q2 = RoundIntensity(q(b));
    out.v = RoundForce((q1 + q2) * across * l / 2.0);
    const double lever = RoundLength(q1 + q2 != 0.0 ? a + (q1 + 2.0 * q2) / (q1 + q2) * l / 3.0 : a + l / 2.0);
    out.mx = RoundForce(out.v * lever);
    return out;
}

ForcePair CalcFootingDistributedLoad(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, double factor) {
    ForcePair out;
    LinearLoad l{load.m_dValues[3], load.m_dValues[4] - load.m_dValues[3], load.m_dValues[1] * factor,
                 load.m_dValues[2] * factor};
    if (!(l.l > 0.0001) || !(std::fabs(l.q1) >= 0.0001 || std::fabs(l.q2) >= 0.0001)) return out;
    if (ClipLoadToFooting(model, direction, l) == 0) return out;
    const double width = model.GetFootingLength(direction == 0 ? 1 : 0);
    out.v = RoundForce(l.l * (width * (l.q1 + l.q2)) / 2.0);
    const double lever = RoundLength(std::fabs(l.q1 + l.q2) > 0.0001 ? l.x1 + l.l * (l.q1 + 2.0 * l.q2) / (l.q1 + l.q2) / 3.0
                                                                       : l.x1 + l.l / 2.0);
    out.mx = RoundForce(lever * out.v);
    if (load.m_nOnColumnPart == 0) {
        const ForcePair footprint = CalcColumnFootprintLoad(model, direction, l);
        out.v -= footprint.v;
        out.mx -= footprint.mx;
    }
    return out;
}

}  // namespace pier::calc
