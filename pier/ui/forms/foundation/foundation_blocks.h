#pragma once
// What the foundation-type and pile-reaction forms hand to the dialogs and sheets they open or
// embed, by class name and template or caption id (ZW_REGISTER_DIALOG, ../view/dialog_opener.h;
// ZW_REGISTER_EMBEDDED_SHEET, ../view/embedded_sheets.h). Index 0 of the per-direction arrays is the
// bridge axis ("橋軸方向"), index 1 the direction across it ("橋軸直角方向").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/model/loads/calc_case_root.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/forms/form_opener.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// "基礎の形式" (CFoundationTypeDlg, pier/ui/dialogs/structure): a PickerValues whose value is the
// foundation type, 0 "直接基礎", 1 "杭基礎".
inline constexpr DialogKey kFoundationTypeDialog{"CFoundationTypeDlg", 651};

// "杭反力" (CPSheetPileReact, caption string 168): embedded read-only in the pile-reaction form, and
// editable in "杭反力の設定" (CPileReactDlg, dialog 264), which embeds a sheet of its own on the same
// block. Level 1 lists the stability results of the load cases, level 2 the level-2 cases; per page
// copies of the direction's records in order. The dialog's check boxes set the two settings of both
// pages; after its OK the block holds the settings and the edited records.
inline constexpr DialogKey kPileReactSheet{"CPSheetPileReact", 168};
inline constexpr DialogKey kPileReactDialog{"CPileReactDlg", 264};
struct PileReactPage {
    std::string caption;
    std::int32_t level2 = 0;          // 1: the level-2 cases
    std::int32_t direction = 0;
    std::int32_t editable = 0;
    std::int32_t pileHeadForces = 1;  // "杭頭作用力の取扱": 1 "全ての作用力を使用する", 0 "鉛直反力のみ"
    std::int32_t sameRow = 1;         // "同一列の杭反力の取扱": 1 "同じ杭反力とする", 0 "異なる杭反力とする"
    // Level 1: copies of the direction's load cases, whose names the rows show (loaded at the
    // first fill only).
    CCalcCaseRootBase cases;
    std::vector<std::unique_ptr<CTarvoSafetyPileResult>> results;        // level 1
    std::vector<std::unique_ptr<CTarvoSafetyLV2PileResult>> eqResults;  // level 2
};
struct PileReactSheetBlock {
    CVelquinDoc* document = nullptr;
    std::int32_t level2 = 0;
    std::int32_t pileHeadForces = 1;
    std::int32_t sameRow = 1;
    std::array<PileReactPage, 2> pages;
};

}  // namespace pier::ui
