#include "common/model/soil/earth_pressure_diagram.h"

#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

#include <algorithm>
#include <cmath>

namespace {

double RoundForce(double x) { return RoundDesignValue(x, ForceDecimals()); }
double RoundIntensity(double x) { return RoundDesignValue(x, IsSI() ? 2 : 3); }

}  // namespace

EpTrapezoidPart CalcEpTrapezoidPart(double pTop, double pBottom, double height, double bottomLevel) {
    const double sum = pTop + pBottom;
    const double arm = sum > 0.0 ? height / 3.0 * (pBottom + 2.0 * pTop) / sum : 0.0;
    return {RoundIntensity(sum * height / 2.0), RoundDesignValue(bottomLevel + arm, 3)};
}

double LimitPassiveEarthPressure(double sign, double givenMoment, double pressureMoment, CForceList& pressure,
                                 const CForceList& given, int withH, const PassiveLimitRule& rule) {
    double f = 2.0;
    if (givenMoment * (givenMoment + pressureMoment) < 0.0 && pressureMoment != 0.0)
        f = std::min(f, std::fabs(givenMoment / pressureMoment));
    const auto turned = [&rule](double e, double v) {
        return (e > 0.0001 && e + v < rule.positiveBound) || (e < -0.0001 && e + v > 0.0001);
    };
    if (pressure.m_dV != 0.0 && turned(given.m_dV, pressure.m_dV))
        f = std::min(f, std::fabs(given.m_dV / pressure.m_dV));
    const double h = sign * pressure.m_dH;
    if (withH != 0 && h != 0.0 && turned(given.m_dH, h)) f = std::min(f, std::fabs(given.m_dH / h));
    if (f >= 1.0) return rule.unlimitedGivesOne ? 1.0 : f;
    pressure.m_dV = RoundForce(pressure.m_dV * f);
    if (withH != 0) pressure.m_dH = RoundForce(pressure.m_dH * f);
    pressure.m_dMx = RoundForce(pressure.m_dMx * f);
    pressure.m_dMy = RoundForce(pressure.m_dMy * f);
    return f;
}
