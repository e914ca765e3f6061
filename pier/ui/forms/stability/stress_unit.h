#pragma once
// The unit of the ground's stresses and cohesions on the stability forms: unit text 30 of the unit
// system in force, as caption markup ("tf/@RU[m][2]", "kN/@RU[m][2]").

#include <string>

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"

namespace pier::ui {

inline std::string StressUnitText() {
    constexpr int kStressUnit = 30;
    return CUnitLabel(g_UnitSystem).GetText(kStressUnit);
}

}  // namespace pier::ui
