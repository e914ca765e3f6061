#pragma once
// What the material forms of the members (cap beam, column, footing) hand to the material dialogs:
// a copy of the member's material with the program's unit system and edition; after OK the form
// takes the edited material back. The dialogs register under these class names
// (view/material_dialogs.cpp).

#include <cstdint>

#include "common/rc/materials/rc_material.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui {

inline constexpr forms::DialogKey kConcreteAllowDialog{"CConcreteAllowDlg", 400};    // "ｺﾝｸﾘｰﾄの許容応力度"
inline constexpr forms::DialogKey kSteelBarAllowDialog{"CSteelBarAllowDlg", 448};    // "鉄筋の許容応力度"
inline constexpr forms::DialogKey kSectionConstantDialog{"CSectionConstantDlg", 401};  // "断面定数"

struct MaterialBlock {
    CRcMaterial material;
    std::int32_t unitSystem = 1;
    std::int32_t edition = 4;
};

}  // namespace pier::ui
