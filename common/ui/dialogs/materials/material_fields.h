#pragma once
// What the material dialogs (concrete and rebar allowable stresses, section constants, the cap
// beam's dead-load rebar stress) share: the stress format of the unit system, the stress field's
// range (family B, 0 < value < 10000), the unit text of their captions, and the results that an
// opener clears after OK, per member.

#include "common/model/globals.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <string>

namespace materials {

// "%10.2f" in SI (N/mm²), "%10.1f" in gravitational units (kgf/cm²).
const char* StressFormat(std::int32_t unitSystem);
// The range of every stress edit.
inline constexpr fields::Range kStressRange{0.0, 10000.0, fields::kBothOpen};
// A stress edit: family B, both bounds open, 0 to 10000, in the editor's default format.
fields::FieldSpec StressFieldSpec(int id);
// The stress unit in the caption markup ("N/@RU[mm][2]" or "kgf/@RU[cm][2]"); inCaption wraps it as
// the captions at the top of the dialogs show it: "(単位：N/@RU[mm][2])".
std::string StressUnitMarkup(std::int32_t unitSystem, bool inCaption = false);

// The rules of the material (allowable stresses, moduli) read the program's unit system and
// edition: while one runs for a dialog they are the dialog's, and afterwards what they were.
class SettingsScope {
public:
    SettingsScope(std::int32_t unitSystem, std::int32_t edition) {
        g_UnitSystem = unitSystem;
        g_CodeEdition = edition;
    }
    ~SettingsScope() {
        g_UnitSystem = unitSystem_;
        g_CodeEdition = edition_;
    }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

private:
    std::int32_t unitSystem_ = g_UnitSystem;
    std::int32_t edition_ = g_CodeEdition;
};

// Results cleared when a member's material changes (OK of its concrete, rebar or section-constant
// dialog). The column clears its level-1 shear results too, since τa1, τc and τa2 change; so do the
// abutment's parapet (bending 0x1, shear 0x2) and wall (0x4, 0x8), whose shear results would
// otherwise stay marked done while the member's bending results, and with them the shear check's
// stored data, are emptied.
inline constexpr std::int32_t kPierBeamClearMask = 0x3;
inline constexpr std::int32_t kPierColumnClearMask = 0x1C;
inline constexpr std::int32_t kPierFootingClearMask = 0x3E0;
inline constexpr std::int32_t kAbutmentParapetClearMask = 0x3;
inline constexpr std::int32_t kAbutmentWallClearMask = 0xC;
inline constexpr std::int32_t kAbutmentFootingClearMask = 0x1E0;

}  // namespace materials
