#pragma once
// The abutment's earth-pressure coefficient sheets and their pages:
//
//   CPSheetColumnEpInfoCalcKA     128 "橋台背面土圧の設定"  一般 (CPPageColumnEpCommon), 常時, 地震時
//   CPSheetColumnLV2EpInfoCalcKA  128                     一般 (CPPageColumnEpCommon), 地震時
//   CPSheetTarvoEpInfoCalcKA      129 "段差背面土圧の設定"  一般 (CPPageTarvoEpCommon), 常時, 地震時
//   CPSheetSafetyLV2EpInfoCalcKA  129                     一般 (CPPageTarvoEpCommon), 地震時
//   CPSheetEpInfoCalcKA           151 "土圧の設定"          一般 (CPPageColumnEpCommon), 常時, 地震時
//
// "常時" is CPPageEpInfo; "地震時" is a second CPPageEpInfo below the edition index 4 and CPPageEpH14EQ
// from it. Width 530; editable: OK and Cancel centred; read-only: "閉じる" alone, right-aligned.

#include <string>
#include <vector>

namespace abutment::ui {

struct AbutEpSheetPage {
    std::string className;
    std::string tabCaption;
};

struct AbutEpSheetLayout {
    std::string caption;
    std::vector<AbutEpSheetPage> pages;  // in tab order
    bool columnCommonPage = false;       // the abutment's CPPageColumnEpCommon
    bool passesMemberKind = false;       // the common page (and for the parapet the state pages) get it
    bool surchargeEditable = false;      // the level-1 sheets of caption 128 and 129
};

// The sheet of that class name at the design-code edition index; an unknown name has no pages.
AbutEpSheetLayout AbutEpSheetLayoutOf(const std::string& className, int edition);

struct AbutEpSheetButtons {
    int width = 530;
    const char* okCaption = nullptr;  // null: its own
    bool cancelShown = true;
    int placement = 0;                // 0 centred, 2 right-aligned
};
AbutEpSheetButtons AbutEpSheetButtonsOf(bool editable);

}  // namespace abutment::ui
