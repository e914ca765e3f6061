#include "common/model/text/design_rounding.h"

#include <cmath>
#include <iterator>

namespace {

// The powers of ten that a double holds exactly. std::pow gives these same values (its error stays
// below one unit in the last place, so an exact result comes back exact) at many times the cost,
// and the calculations round every force and intensity they store.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double PowerOfTen(int n) {
    if (n >= 0 && n < static_cast<int>(std::size(kExactPowersOfTen))) return kExactPowersOfTen[n];
    return std::pow(10.0, n);
}

}  // namespace

double RoundDesignValue(double x, int n) {
    if (!std::isfinite(x)) return x;
    const double scale = PowerOfTen(n);
    const double scaled = std::fabs(x) * scale + 0.000001;
    // n so large that 10^n overflows, or |x| × 10^n does: x has no digits left to round off.
    if (!std::isfinite(scaled)) return x;
    // n so small that 10^n is zero: every value rounds to zero.
    if (scale == 0.0) return 0.0;
    // nearbyint in the default rounding mode rounds as printf("%.0f") does: exactly, halves to even.
    const double magnitude = std::nearbyint(scaled) / scale;
    if (magnitude == 0.0) return 0.0;
    return x < 0.0 ? -magnitude : magnitude;
}
