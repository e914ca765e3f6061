#pragma once
// The material forms of the abutment's members (parapet, wall, footing) open the material dialogs
// both programs share, on the abutment's templates: "ｺﾝｸﾘｰﾄの許容応力度" (368), "鉄筋の許容応力度"
// (369) and "断面定数" (370), each on a copy of the member's material with the document's unit system
// and design-code edition. OK copies the material back, marks the document modified and clears the
// member's results: parapet 0x3, wall 0xC, footing 0x1E0 (material_fields.h).

#include "common/rc/materials/rc_material.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kAbutmentConcreteAllowDialog{"CConcreteAllowDlg", 368};
inline constexpr forms::DialogKey kAbutmentSteelBarAllowDialog{"CSteelBarAllowDlg", 369};
inline constexpr forms::DialogKey kAbutmentSectionConstantDialog{"CSectionConstantDlg", 370};

// What a material dialog edits.
struct MemberMaterialBlock {
    CRcMaterial material;
    std::int32_t unitSystem = 1;
    std::int32_t edition = 4;
};

enum class MaterialMember { Parapet, Wall, Footing };
enum class MaterialDialog { Concrete, SteelBar, SectionConstant };

const forms::DialogKey& MaterialDialogKey(MaterialDialog dialog);
std::int32_t MaterialClearMask(MaterialMember member);

bool EditMemberMaterial(forms::FormOpener& opener, abutment::CTamsoloDoc& document, MaterialMember member,
                        MaterialDialog dialog);

}  // namespace abutment::ui
