#pragma once
// What a program's arbitrary-load forms hand to the two arbitrary-load dialogs through the dialog
// opener. The loads go as copies in the model's order, each numbered with its position
// (CAnyloadInfo::m_nReserved), so that the form can re-point the load cases' assignments by the
// numbers the loads come back with (a load the dialog adds comes back numbered -1).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_root.h"

namespace load_dialogs {

// "任意荷重の作成": the unit system the loads are shown in and a copy of every load; after OK the
// dialog's list in its new order.
struct AnyloadListBlock {
    std::int32_t unitSystem = 1;
    std::vector<CAnyloadInfo> loads;
};

// "任意荷重の割当": every load and, per direction page (bridge axis, across), its tab caption, case
// count and copies of its cases, whose assignments the dialog edits; after OK the loads go back by
// position and the cases by index.
struct AssignAnyloadBlock {
    struct Page {
        std::string caption;
        std::int32_t caseCount = 0;
        CCalcCaseRootBase cases;
    };
    std::vector<CAnyloadInfo> loads;
    std::array<Page, 2> pages;
};

}  // namespace load_dialogs
