#include "common/rc/level2/level2_factors.h"

#include "common/model/text/design_rounding.h"
#include "common/model/globals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
double TypeICoefficient(int ground, double T) {
    switch (ground) {
        case 1:
            if (T < 0.18) return std::max(1.51 * std::pow(T, 1.0 / 3.0), 0.7);
            return T <= 1.6 ? 0.85 : 1.16 * std::pow(T, -2.0 / 3.0);
        case 2:
            if (T < 0.29) return std::max(1.51 * std::pow(T, 1.0 / 3.0), 0.7);
            return T <= 2.0 ? 1.0 : 1.59 * std::pow(T, -2.0 / 3.0);
        default:
            return T <= 1.4 ? 0.7 : 0.876 * std::pow(T, -2.0 / 3.0);
    }
}

double TypeIICoefficient(int ground, double T) {
    switch (ground) {
        case 1:
            if (T < 0.4) return 3.22 * std::pow(T, 2.0 / 3.0);
            return T <= 1.2 ? 1.75 : 2.23 * std::pow(T, -4.0 / 3.0);
        case 2:
            if (T < 0.5) return 2.38 * std::pow(T, 2.0 / 3.0);
            return T <= 1.5 ? 1.5 : 2.57 * std::pow(T, -4.0 / 3.0);
        default:
            if (T < 0.3) return 4.46 * std::pow(T, 2.0 / 3.0);
            return T <= 0.7 ? 2.0 : 1.24 * std::pow(T, -4.0 / 3.0);
    }
}
}  // namespace

double StandardSeismicCoefficient(int typeII, int ground, double T) {
    // A negative period would take real powers of a negative number: no coefficient exists.
    if (!std::isfinite(T) || T < 0.0) return std::numeric_limits<double>::quiet_NaN();
    return typeII ? TypeIICoefficient(ground, T) : TypeICoefficient(ground, T);
}

double StandardSeismicCoefficientTypeI(int ground, double T) {
    return RoundDesignValue(StandardSeismicCoefficient(0, ground, T), 2);
}

double VibrationFactorCr(int ground, double T) { return StandardSeismicCoefficientTypeI(ground, T); }

double ZoneFactor(int zone) {
    switch (zone) {
        case 0: return 1.0;
        case 1: return 0.85;
        default: return 0.7;
    }
}

double ImportanceFactor(int secondGrade) { return secondGrade ? 0.8 : 1.0; }

double DuctilitySafetyFactor(int classB, int typeII) {
    if (g_CodeEdition < 3) return 1.5;
    if (classB) return typeII ? 1.5 : 3.0;
    return typeII ? 1.2 : 2.4;
}

double CyclicLoadingFactor(int type) {
    switch (type) {
        case 0: return 0.6;
        case 1: return 0.8;
        default: return 1.0;
    }
}
