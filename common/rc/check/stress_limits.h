#pragma once
// Whether a stress of an allowable-stress check lies within its allowable. Stresses in N/mm² or
// kgf/cm²; σc positive in compression, σs and σs' positive in tension. A stress or an allowable
// that is not a number fails, so that a failed or overflowing solution never reads as satisfied.

#include <cmath>

inline bool StressWithin(double stress, double allowable) {
    return std::isfinite(stress) && std::isfinite(allowable) && stress <= allowable;
}

// Compression bars are held to σsa' by the size of their (negative) stress; compression bars that
// end up in tension are held to the tension allowable σsa.
inline bool CompressionBarsWithin(double sigmaSC, double sigmaSa, double sigmaSaC) {
    return sigmaSC > 0.0 ? StressWithin(sigmaSC, sigmaSa) : StressWithin(std::fabs(sigmaSC), sigmaSaC);
}
