#pragma once
// What the abutment's load and condition forms do with their settings dialogs: hand the dialog a
// copy of the model's block, and on OK copy it back, mark the document modified and invalidate the
// results that depend on it. On Cancel nothing changes. Each returns true after OK.

#include "common/model/loads/calc_case_root.h"
#include "common/model/soil/water_level_info.h"
#include "common/ui/forms/form_opener.h"

#include "common/model/loads/anyload_info.h"
#include "common/ui/dialogs/loads/anyload_blocks.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment_loads {

// The dialogs by class name and caption string, as the forms ask for them.
inline constexpr forms::DialogKey kSeismicSheet{"CDataHSCPropSheet", 125};
inline constexpr forms::DialogKey kWaterLevelSheet{"CDataWaterLevelPropSheet", 127};
inline constexpr forms::DialogKey kCalcCaseList{"CCalcCaseListDlg", 245};
inline constexpr forms::DialogKey kAnyloadList{"CAnyloadListDlg", 270};
inline constexpr forms::DialogKey kAssignAnyload{"CAssignAnyloadDlg", 292};
inline constexpr forms::DialogKey kSuperloadSheet{"CDataSuperloadPropSheet", 133};

// The six seismic coefficients of each direction (bridge axis, across), in the model's pair order:
// wall, footing, supporting ground, surcharge soil, backfill, soil behind the step.
struct SeismicCoefficientBlock {
    std::array<std::array<double, 6>, 2> directions{};
};
// The water-level records of the ordinary and the seismic state.
struct WaterLevelBlock {
    std::array<CWaterLevelInfo, 2> states;
};

// The load cases of each direction (bridge axis, across), as copies of the model's cases
// (CTarvoCalcCaseInfo), in their order.
struct CalcCaseBlock {
    std::array<CCalcCaseRootBase, 2> directions;
};

// "荷重ケースの設定": OK replaces both lists of cases wholesale by the block's, in order (a case keeps
// its arbitrary-load assignments and its superstructure reactions as the dialog handed them back),
// and clears 0x7EF.
bool EditCalcCases(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// The arbitrary loads, each numbered with its position in the model's list (m_nReserved; a load
// the dialog adds comes back numbered -1), and the unit system they are shown in.
using load_dialogs::AnyloadListBlock;

// "任意荷重の設定": OK replaces the model's loads by the block's, in order, and clears 0x7EF. The
// numbers the loads come back with are left in the block for the form, which re-points the load
// cases' assignments by them.
bool EditAnyloads(forms::FormOpener& opener, abutment::CTamsoloDoc& document, AnyloadListBlock& block);
// The loads (numbered by position) and, per direction page, its tab caption, case count and the
// copies of its cases whose assignments the dialog edits.
using load_dialogs::AssignAnyloadBlock;

// "任意荷重の割当": without an arbitrary load only "任意荷重が設定されていません" shows (no dialog).
// OK writes every load back over the model's load of its position, each with its position as its
// number, copies every case over the model's case of its direction and position (the counts stay),
// and clears 0x7EF.
bool EditAnyloadAssignments(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// Per direction page (bridge axis, across): the input method (0 "V-H-M", 1 "V-X-H-Y"), the action
// positions X and Y (m), the unit system, the abutment-side flag (1 for the start-side abutment) and
// copies of the direction's cases, whose reactions the sheet edits.
struct SuperloadBlock {
    struct Page {
        std::int32_t method = 0;
        double x = 0.0;
        double y = 0.0;
        std::int32_t unitSystem = 1;
        std::int32_t abutmentSide = 0;
        CCalcCaseRootBase cases;
    };
    std::array<Page, 2> pages;
};

// "上部工反力の設定": OK stores each direction's method, X and Y in the model (its other values kept),
// copies every case over the model's case of its direction and position (the counts stay) and
// clears 0x7EF.
bool EditSuperloads(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "水平震度の設定": OK writes both directions and clears 0x7EF.
bool EditSeismicCoefficients(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "水位の設定": OK writes both states and clears 0x7EC (the parapet's results stay valid).
bool EditWaterLevel(forms::FormOpener& opener, abutment::CTamsoloDoc& document);

}  // namespace abutment_loads
