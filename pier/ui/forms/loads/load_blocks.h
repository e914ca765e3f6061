#pragma once
// What the load-case, arbitrary-load and superstructure-reaction forms hand to the dialogs they
// open. Load cases go as copies (clones) in a case list per direction, index 0 the bridge axis;
// arbitrary loads as copies in the model's order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_root.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui {

// "荷重ケースの設定": clones of every case of both directions; after OK the lists, in their order,
// are the new cases.
inline constexpr forms::DialogKey kCalcCaseListDialog{"CCalcCaseListDlg", 266};
struct CalcCaseListBlock {
    std::array<CCalcCaseRootBase, 2> cases;
};

// "任意荷重の割当": every arbitrary load, each copy carrying its position in its number
// (CAnyloadInfo::m_nReserved), and per direction page its caption, case count and copies of its
// cases; after OK the loads go back by position and the cases (their assignments edited) by index.
inline constexpr forms::DialogKey kAssignAnyloadDialog{"CAssignAnyloadDlg", 320};
struct AssignAnyloadBlock {
    struct Page {
        std::string caption;
        std::int32_t caseCount = 0;
        CCalcCaseRootBase cases;
    };
    std::vector<CAnyloadInfo> loads;
    std::array<Page, 2> pages;
};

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

// "任意荷重の作成": the unit system and a copy of every arbitrary load, each numbered with its
// position (m_nReserved); after OK the dialog's list in its new order, each load still carrying the
// number it came with (a new load: -1), which the form uses to re-point the cases' assignments.
inline constexpr forms::DialogKey kAnyloadListDialog{"CAnyloadListDlg", 270};
struct AnyloadListBlock {
    std::int32_t unitSystem = 1;
    std::vector<CAnyloadInfo> loads;
};

}  // namespace pier::ui
