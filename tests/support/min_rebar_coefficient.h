#pragma once
// The coefficient c of the concrete's flexural tensile strength σbt = c·σck^(2/3) that a member's
// minimum-rebar check takes, by the member's minimum-rebar standard and the edition and unit system
// in force (g_CodeEdition, g_UnitSystem): the figure a reader of either program's report works the
// printed σbt from.

#include "common/model/globals.h"

namespace test_support {

inline double SigmaBtCoefficient(int standard) {
    const bool si = g_UnitSystem != 0;
    switch (standard) {
    case 1:
    case 2: return si ? 0.46 : 1.0;
    case 3: return si ? 0.42 : 0.9;
    case 4: return si ? 0.23 : 0.5;
    default:
        if (g_CodeEdition == 0) return si ? 0.46 : 1.0;
        if (g_CodeEdition <= 2) return si ? 0.42 : 0.9;
        return si ? 0.23 : 0.5;
    }
}

}  // namespace test_support
