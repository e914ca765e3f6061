#pragma once
// Factors between the two unit systems of a design, read from the program-wide setting: SI (kN, m,
// N/mm², mm) or gravitational units (tf, m, kgf/cm², cm).

#include "common/model/globals.h"

inline bool IsSI() { return g_UnitSystem == 1; }

// Section lengths per metre: mm in SI, cm in gravitational units.
inline double LengthPerMetre() { return IsSI() ? 1000.0 : 100.0; }

// Section moments per member moment: N·mm per kN·m in SI, kgf·cm per tf·m in gravitational units.
inline double MomentFactor() { return IsSI() ? 1000000.0 : 100000.0; }

// Decimals to which forces and moments are kept: 0.1 kN (kN·m) in SI, 0.01 tf (tf·m) otherwise.
inline int ForceDecimals() { return IsSI() ? 1 : 2; }
