/*
 * Lists two kinds of stored value whose upper limit is not a constant but is worked out at the
 * time of the call: the case number from the model's present case lists, and the hoop bar's area
 * from the loaded steel-bar table. Each range is therefore built here, next to its value.
 */
#include "abutment/calc/checks/abutment_stored_index_bounds.h"

#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/shear_bar_bounds.h"
#include "common/rc/materials/largest_bar.h"

#include <string>

namespace abutment::calc {

void AddFootingLevel2CaseNumbers(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const char* const directions[] = {"橋軸方向", "橋軸直角方向"};
    for (int d = 0; d < 2; ++d) {
        const CHorizontEnduranceData& data = model.GetHorizontEnduranceInfo().m_data[static_cast<std::size_t>(d)];
        // The limit follows the present list. With 4 cases, a stored −1 is listed as 0 and a
        // stored 3 as 4, both inside; after one case is deleted the limit is 3, and that 4 is
        // outside.
        const double cases = static_cast<double>(model.GetCalcCases().GetCalcCaseCount(d));
        // The stored index counts from 0 with −1 for none; the dialog shows it from 1 with 0 for none.
        out.push_back({std::string("任意死荷重を計算する荷重ｹｰｽ ") + directions[d],
                       static_cast<double>(data.m_nCaseIndex) + 1.0, input_bounds::Range{0.0, cases, false, false, true},
                       ""});
    }
}

void AddWallHoopBarAreas(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    // Without a table (not loaded) the widest bar any section layer may hold.
    const double largest = SteelBarTableLargestBarArea();
    // Both ends are included, so an area of 0 and the table's largest bar itself both pass.
    const input_bounds::Range area{0.0, largest > 0.0 ? largest : shear_bar_bounds::BarAreaRange(g_UnitSystem).upper,
                                   false, false, true};
    const CAbutTWallInfo& wall = model.GetWallInfo();
    for (std::size_t i = 0; i < wall.GetShearBarRangeCount(); ++i) {
        const CRcShearStArrInfo* range = wall.GetShearBarRange(static_cast<std::ptrdiff_t>(i));
        // A missing range is skipped without renumbering, so No. stays the range's position in the
        // wall's list.
        if (range == nullptr) continue;
        out.push_back({"竪壁 帯鉄筋 No." + std::to_string(i + 1) + " 鉄筋1本の断面積", range->m_dBarArea, area,
                       g_UnitSystem == 1 ? "mm2" : "cm2"});
    }
}

}  // namespace abutment::calc
