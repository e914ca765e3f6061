#pragma once
// What the load-case, arbitrary-load and superstructure-reaction forms hand to the dialogs they
// open. Load cases go as copies (clones) in a case list per direction, index 0 the bridge axis;
// arbitrary loads as copies in the model's order.

#include <array>
#include <cstdint>
#include <string>

#include "common/ui/dialogs/loads/anyload_blocks.h"
#include "common/model/loads/calc_case_root.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui {

// "荷重ケースの設定": clones of every case of both directions; after OK the lists, in their order,
// are the new cases.
inline constexpr forms::DialogKey kCalcCaseListDialog{"CCalcCaseListDlg", 266};
struct CalcCaseListBlock {
    std::array<CCalcCaseRootBase, 2> cases;
};

// "任意荷重の割当" and "任意荷重の作成": the blocks both programs hand these dialogs.
inline constexpr forms::DialogKey kAssignAnyloadDialog{"CAssignAnyloadDlg", 320};
inline constexpr forms::DialogKey kAnyloadListDialog{"CAnyloadListDlg", 270};
using load_dialogs::AnyloadListBlock;
using load_dialogs::AssignAnyloadBlock;

// "上部工反力の設定" (CDataSuperloadPropSheet): per direction page the input method, the bearing
// coordinates, whether there is a single bearing, the case count and copies of the cases; after OK
// the method, the coordinates and the cases' reactions come back.
inline constexpr forms::DialogKey kSuperloadSheet{"CDataSuperloadPropSheet", 147};
struct SuperloadSheetBlock {
    struct Page {
        std::string caption;
        std::int32_t method = 0;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        std::int32_t singleBearing = 1;
        std::int32_t caseCount = 0;
        CCalcCaseRootBase cases;
    };
    std::array<Page, 2> pages;
};

}  // namespace pier::ui
