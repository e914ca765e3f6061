#pragma once
// What the footing forms hand to the sheets and dialogs they open or embed, by class name and
// template or caption id, and what they take back after OK. A modal sheet or dialog registers under
// its class name (ZW_REGISTER_DIALOG, ../view/dialog_opener.h), an embedded one with
// ZW_REGISTER_EMBEDDED_SHEET (../view/embedded_sheets.h); each takes its block as the type below.
// Index 0 of every per-direction array is the bridge axis ("橋軸方向"), index 1 the direction across
// it ("橋軸直角方向"); index k of a per-section array is section k, "A-A断面" to "D-D断面".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/rc/positions/check_position_root.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/sheets/inertia/inertia_host_page.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// --- Check positions ---

// "曲げﾓｰﾒﾝﾄに対する照査" (CPSheetMomentPos, caption string 174): the check positions of the level-1
// bending check (mode 0), of the level-1 and of the level-2 shear check (mode 1), four pages of
// dialog 402. "曲げﾓｰﾒﾝﾄに対する照査" (CPSheetEqMoment, caption string 176): the level-2 bending check,
// four pages of dialog 460. The pages run the checks on the document's model themselves.
inline constexpr forms::DialogKey kMomentPosSheet{"CPSheetMomentPos", 174};
inline constexpr forms::DialogKey kEqMomentSheet{"CPSheetEqMoment", 176};
struct CheckPositionPage {
    std::string caption;  // "A-A断面" .. "D-D断面"
    std::int32_t section = 0;
    std::int32_t direction = 0;  // of the section: 0 for A-A and B-B, 1 for C-C and D-D
    // The names of the level-1 load cases of the direction, in order; none on the level-2 bending
    // pages.
    std::vector<std::string> caseNames;
    // Copies of the model's lists of the section, [0] upper bars ("上側鉄筋"), [1] lower bars
    // ("下側鉄筋"), each with the section's overhang (m_dOverhang) and half the column width
    // (m_dFaceOffset). After OK the edited lists; a list the page dropped (null) leaves the model's
    // as it is.
    std::array<std::unique_ptr<CCheckPositionRoot>, 2> roots;
    // Bending: 1 when "上側引張時の部材幅の取扱" is "柱幅＋有効高".
    std::int32_t memberWidthFlag = 0;
    // Shear: 1 when "せん断ｽﾊﾟﾝによる補正" is on under edition index 2 or older.
    std::int32_t shearSpanFlag = 0;
    // Shear, per side: 1 when a bending check exists from which the shear check takes its bars.
    std::array<std::int32_t, 2> bendingReferences{};
    // Pile foundation: 1, and the pile drawing of the section's direction.
    std::int32_t pileFoundation = 0;
    CPileDrawElementRoot pileElements;
};
struct CheckPositionSheetBlock {
    CVelquinDoc* document = nullptr;
    std::int32_t mode = 0;    // 0 bending, 1 shear
    std::int32_t level1 = 1;  // 1 level 1, 0 level 2
    std::array<CheckPositionPage, 4> pages;
};

// "版としての照査" (CSlabCheckDlg, dialog 331): copies of the four slab records of a pile footing;
// after OK the checked records.
inline constexpr forms::DialogKey kSlabCheckDialog{"CSlabCheckDlg", 331};
struct SlabCheckBlock {
    CVelquinDoc* document = nullptr;
    std::array<std::unique_ptr<CFootingSlabRoot>, 4> slabs;
};

// --- Options ---

// "ｵﾌﾟｼｮﾝ" (CPSheetFootingOption, caption string 172): a copy of the footing options, of which the
// four pages edit the level-1 settings, and whether the foundation is direct. After OK the copy
// holds the edited settings.
inline constexpr forms::DialogKey kFootingOptionSheet{"CPSheetFootingOption", 172};
struct FootingOptionSheetBlock {
    CFootingOption options;
    std::int32_t directFoundation = 1;
};

// "ｵﾌﾟｼｮﾝ" (CPSheetFootingOptionLV2, caption string 172): the footing options with the level-2
// settings, the level-2 case settings (ground-motion types and soil-constant reduction, CEqCaseRoot)
// and the inertia direction ("計算対象とする慣性力方向": of the case settings on a pile foundation,
// option 16 on a direct one). After OK all of them as edited.
inline constexpr forms::DialogKey kFootingOptionLv2Sheet{"CPSheetFootingOptionLV2", 172};
struct FootingOptionLv2SheetBlock {
    CFootingOption options;
    std::int32_t directFoundation = 1;
    std::int32_t inertiaDirection = 0;
    std::int32_t motionRule = 0;  // 0 both types, 1 type I only, 2 type II only
    std::int32_t soilRule = 1;    // 0 both, 1 not reduced only, 2 reduced only
};

// --- Level-2 superstructure inertia data ---

// "上部構造の慣性力ﾃﾞｰﾀ" (CPSheetFootingEqInfo2, caption string 132; pier/ui/sheets/inertia): per
// direction page the two inertia records of the footing's sides and how the page shows them (the
// weights excluded on piles, khcF entered, khcG asked for, the ground-motion types, the dead-load
// case needed) with the names of the direction's load cases. After OK the edited records.
inline constexpr forms::DialogKey kFootingEqInfoSheet{"CPSheetFootingEqInfo2", 132};
struct FootingInertiaSheetBlock {
    std::array<InertiaPageInputs, 2> pages;
};

// --- Level-2 foundation reactions ---

// "レベル2地震時の基礎反力" (caption string 86): embedded in the forms read-only (CPSheetLV2FoundReact,
// pages of dialog 693; CPSheetLV2FoundReactH14, pages of dialog 2228) and edited in the dialogs of
// the forms' settings buttons (CLV2FoundReactDlg 307, CLV2FoundReactH14Dlg 554), whose own sheet
// takes the same pages. Per direction page clones of the direction's level-2 cases in case order;
// after OK of a dialog the model takes the pages' case objects over, in their order.
inline constexpr forms::DialogKey kFoundReactDisplay{"CPSheetLV2FoundReact", 86};
inline constexpr forms::DialogKey kFoundReactH14Display{"CPSheetLV2FoundReactH14", 86};
inline constexpr forms::DialogKey kFoundReactDialog{"CLV2FoundReactDlg", 307};
inline constexpr forms::DialogKey kFoundReactH14Dialog{"CLV2FoundReactH14Dlg", 554};
struct FoundReactionPage {
    std::string caption;
    std::int32_t direction = 0;
    std::int32_t editable = 0;
    std::vector<std::unique_ptr<CTarvoSafetyLV2Base>> cases;
};
struct FoundReactionSheetBlock {
    std::array<FoundReactionPage, 2> pages;
};

}  // namespace pier::ui
