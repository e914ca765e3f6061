#pragma once
// What the footing forms hand to the footing sheets and to the slab check dialog through the opener
// seam (../../forms/view/dialog_opener.h), by class name and caption or template id, and what comes
// back after OK. The forms keep the model's side: they fill a block from the model, open the sheet
// and, on OK, store the block, mark the document modified and clear the results it invalidates.
// Index 0 of a per-direction array is the bridge axis, index k of a per-section array section k
// ("A-A断面" to "D-D断面").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/forms/form_opener.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// "ｵﾌﾟｼｮﾝ" (CPSheetFootingOption, caption string 172): a copy of the footing options, of which the
// four pages edit the level-1 settings, and whether the foundation is direct. After OK the copy
// holds the edited settings; the form then clears the footing results 0x3E0.
inline constexpr DialogKey kFootingOptionSheet{"CPSheetFootingOption", 172};
struct FootingOptionSheetBlock {
    CFootingOption options;
    std::int32_t directFoundation = 1;
};

// "ｵﾌﾟｼｮﾝ" (CPSheetFootingOptionLV2, caption string 172): the footing options with the level-2
// settings, the level-2 case settings (CEqCaseRoot) and the inertia direction (of the case settings
// on a pile foundation, option 16 on a direct one). After OK all of them as edited; the form clears
// 0x3C0 or 0x380 and builds the level-2 cases again.
inline constexpr DialogKey kFootingOptionLv2Sheet{"CPSheetFootingOptionLV2", 172};
struct FootingOptionLv2SheetBlock {
    CFootingOption options;
    std::int32_t directFoundation = 1;
    std::int32_t inertiaDirection = 0;
    std::int32_t motionRule = 0;  // 0 both types, 1 type I only, 2 type II only
    std::int32_t soilRule = 1;    // 0 both, 1 not reduced only, 2 reduced only
};

// "レベル2地震時の基礎反力" (caption string 86): per direction page the clones of the direction's
// level-2 cases in case order, shown read-only in the forms (CPSheetLV2FoundReact,
// CPSheetLV2FoundReactH14) and edited in the dialogs 307 and 554 (CLV2FoundReactDlg,
// CLV2FoundReactH14Dlg), which hand the block back with the pages' cases after OK; the form then
// replaces the model's level-2 cases by them, in their order.
inline constexpr DialogKey kFoundReactDisplay{"CPSheetLV2FoundReact", 86};
inline constexpr DialogKey kFoundReactH14Display{"CPSheetLV2FoundReactH14", 86};
inline constexpr DialogKey kFoundReactDialog{"CLV2FoundReactDlg", 307};
inline constexpr DialogKey kFoundReactH14Dialog{"CLV2FoundReactH14Dlg", 554};
struct FoundReactionPage {
    std::string caption;
    std::int32_t direction = 0;
    std::int32_t editable = 0;
    std::vector<std::unique_ptr<CTarvoSafetyLV2Base>> cases;
};
struct FoundReactionSheetBlock {
    std::array<FoundReactionPage, 2> pages;
};

// "版としての照査" (CSlabCheckDlg, dialog 331): copies of the four slab records; after OK the checked
// records, which the form stores.
inline constexpr DialogKey kSlabCheckDialog{"CSlabCheckDlg", 331};
struct SlabCheckBlock {
    CVelquinDoc* document = nullptr;
    std::array<std::unique_ptr<CFootingSlabRoot>, 4> slabs;
};

}  // namespace pier::ui
