#pragma once
// The bearing-capacity factors of a direct foundation as functions of the ground's shear
// resistance angle φ (degrees), the load inclination tanθ = |ΣH/ΣV| and, on a slope, the slope
// angle β (degrees). Nq comes from a closed formula; Nc, Nγ and the slope factor Nγ' are read off
// digitised design graphs by interpolation on a logarithmic scale. A point outside a graph gives 0
// (the factor is not available); arguments beyond a graph are taken at its last grid line with a
// warning that the user can switch off for the rest of the run.

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <string>

// Which graphs a calculation reads: 0 the new graph values, 1 the older ones.
class CBCFactor : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CBCFactor(std::int32_t graphSet = 0) : m_nGraphSet(graphSet) {}

    // Nc on a slope of angle β (the β = 0 graph of the older values with secondTable or the old
    // set); rounded to 2 decimals, 0 outside the graph. tanθ beyond the graph warns.
    double GetNc(double beta, double phi, double tanTheta, int secondTable) const;
    // Nc as the abutment reads it: the β = 0 graph by the graph set alone, and tanθ beyond 1.8 held
    // at the graph's last column without a warning.
    double ReadNcGraph(double beta, double phi, double tanTheta) const;
    // Nγ on level ground; rounded to 2 decimals, 0 outside the graph or above tanθ = 1.
    double GetNgamma(double phi, double tanTheta) const;

    std::int32_t m_nGraphSet = 0;
};

// Nγ' of the slope graphs; rounded to 2 decimals.
double GetSlopeNgamma(double beta, double phi, double tanTheta);
// Nq under an inclined load; rounded to 2 decimals. When the inclination reaches φ it is available
// only on a ground with cohesion c, φ <= 30 and x/c <= 4 up to the graph's limit; else 0.
double CalcNq(double phi, double c, double x, double tanTheta);
// The ratio of the β = 0 graph at φ, interpolated.
double GetGammaBeta0Ratio(double phi);
// "旧ｸﾞﾗﾌ値" for a non-zero flag, else "新ｸﾞﾗﾌ値".
std::string BearingGraphSetName(int flag);
inline std::string GetBearingGraphSetName(int flag) { return BearingGraphSetName(flag); }

// The warnings are Yes/No boxes with the warning icon and the running program's title as caption.
// The four warnings the user may silence for the rest of the run (β, φ, tanθ, β = 0 ratio's φ);
// the tests put them back.
void ResetBearingFactorWarnings();

