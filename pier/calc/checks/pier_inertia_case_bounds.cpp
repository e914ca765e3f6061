/*
 * Lists the dead-load case numbers held by the superstructure's inertia records, so that an index
 * pointing at no case can be told from a usable one. The column's two records come first, one a
 * direction, then the footing's four by direction and side when its check applies. AddCase turns
 * each stored index into the sheet's number and pairs it with the case count of that direction.
 */
#include "pier/calc/checks/pier_inertia_case_bounds.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier::calc {

namespace {

void AddCase(const CEqLV2SuperStructWeightInfo& record, const CTarvoPCalc& model, int direction,
             const std::string& name, std::vector<input_bounds::BoundedValue>& out) {
    // With 3 cases the range is 0 to 3: a stored 2 reads as 3 and fits, a stored 3 reads as 4 and
    // does not. With no cases only −1 (none) fits.
    const double cases = static_cast<double>(model.GetCalcCaseCount(direction));
    // Stored from 0 with −1 for none; the sheet shows it from 1 with 0 for none.
    out.push_back({name, static_cast<double>(record.m_nDeadLoadCase) + 1.0, input_bounds::Range{0.0, cases, false, false, true},
                   ""});
}

}  // namespace

void AddPierInertiaCaseNumbers(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const std::string prefix = "任意死荷重を計算する荷重ｹｰｽ ";
    for (int d = 0; d < 2; ++d)
        AddCase(model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(d)], model, d,
                prefix + "柱 " + GetDirectionName(d, 1), out);
    if (NeedsFootingLevel2Check(model, 0) == 0) return;
    for (int d = 0; d < 2; ++d)
        for (int side = 0; side < 2; ++side)
            AddCase(model.GetLevel2SuperWeight(d, side), model, d,
                    prefix + "底版 " + GetDirectionName(d, 1) + "(" + GetSideName(d, side) + ")", out);
}

}  // namespace pier::calc
