/*
 * Turns a sheet's class name and edition index into its caption, pages and flags, and the editable
 * flag into its button row. Both functions start from the struct's defaults and keep no state
 * between calls.
 */
#include "abutment/ui/dialogs/earth/abut_ep_sheet_layout.h"

namespace abutment::ui {

AbutEpSheetLayout AbutEpSheetLayoutOf(const std::string& className, int edition) {
    AbutEpSheetLayout layout;
    const bool column = className == "CPSheetColumnEpInfoCalcKA" || className == "CPSheetColumnLV2EpInfoCalcKA";
    const bool step = className == "CPSheetTarvoEpInfoCalcKA" || className == "CPSheetSafetyLV2EpInfoCalcKA";
    const bool parapet = className == "CPSheetEpInfoCalcKA";
    // An unknown name returns the defaults: no pages, an empty caption and all flags false.
    if (!column && !step && !parapet) return layout;
    const bool level2 = className == "CPSheetColumnLV2EpInfoCalcKA" || className == "CPSheetSafetyLV2EpInfoCalcKA";
    layout.caption = parapet ? "土圧の設定" : column ? "橋台背面土圧の設定" : "段差背面土圧の設定";
    layout.columnCommonPage = !step;
    layout.pages.push_back({step ? "CPPageTarvoEpCommon" : "CPPageColumnEpCommon", "一般"});
    // The order of the pushes is the tab order. CPSheetColumnLV2EpInfoCalcKA at edition 3 skips
    // this page and gets 一般, then 地震時 as CPPageEpInfo.
    if (!level2) layout.pages.push_back({"CPPageEpInfo", "常時"});
    layout.pages.push_back({edition >= 4 ? "CPPageEpH14EQ" : "CPPageEpInfo", "地震時"});
    // The level-2 sheet of caption 128 keeps the member kind to itself.
    layout.passesMemberKind = !step && !level2;
    layout.surchargeEditable = !parapet && !level2;
    return layout;
}

AbutEpSheetButtons AbutEpSheetButtonsOf(bool editable) {
    AbutEpSheetButtons buttons;
    if (!editable) {
        buttons.okCaption = "閉じる";
        buttons.cancelShown = false;
        buttons.placement = 2;
    }
    return buttons;
}

}  // namespace abutment::ui
