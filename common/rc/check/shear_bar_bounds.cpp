#include "common/rc/check/shear_bar_bounds.h"

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/section/bar_layer_bounds.h"

namespace shear_bar_bounds {

using input_bounds::BoundedValue;
using input_bounds::Range;

Range StirrupSpacingRange(int unitSystem) {
    return Range{0.0, unitSystem == 1 ? 10000.0 : 1000.0, true, false, false};
}

Range AreaWithinSpacingRange(int unitSystem) {
    const Range bar = bar_layer_bounds::BarAreaRange(unitSystem);
    return Range{0.0, kStirrupSets.upper * bar.upper, true, false, false};
}

Range BarAreaRange(int unitSystem) {
    Range bar = bar_layer_bounds::BarAreaRange(unitSystem);
    bar.namesBelow = false;
    return bar;
}

void AddStirrups(const CRcShearStArrInfo& bars, const std::string& name, int unitSystem, bool every,
                 std::vector<BoundedValue>& out) {
    const bool si = unitSystem == 1;
    const auto add = [&](const char* what, double value, const Range& range, const char* unit) {
        if (!every && range.Holds(value)) return;
        out.push_back({name + " " + what, value, range, unit});
    };
    add("組数", static_cast<double>(bars.m_nSets), kStirrupSets, "");
    add("間隔", bars.m_dSpacing, StirrupSpacingRange(unitSystem), si ? "mm" : "cm");
    add("鉄筋1本の断面積", bars.m_dBarArea, BarAreaRange(unitSystem), si ? "mm2" : "cm2");
    add("Aw", bars.m_dAw, AreaWithinSpacingRange(unitSystem), si ? "mm2" : "cm2");
}

void AddHoopsAndTies(const CRcShearConfinedArrInfo& ties, const std::string& name, int unitSystem,
                     std::vector<BoundedValue>& out) {
    const char* length = unitSystem == 1 ? "mm" : "cm";
    const char* area = unitSystem == 1 ? "mm2" : "cm2";
    const Range areas = AreaWithinSpacingRange(unitSystem);
    out.push_back({name + " 帯鉄筋 本数", static_cast<double>(ties.m_nSets), kTieCount, ""});
    out.push_back({name + " 帯鉄筋 間隔", ties.m_dSpacing, kTieLength, length});
    out.push_back({name + " Aw", ties.m_dAw, areas, area});
    out.push_back({name + " 横拘束筋 本数", static_cast<double>(ties.m_nTieSets), kTieCount, ""});
    out.push_back({name + " 横拘束筋 間隔", ties.m_dTieSpacing, kTieLength, length});
    out.push_back({name + " 横拘束筋 有効長 d", ties.m_dTieLength, kTieLength, length});
    out.push_back({name + " Ah", ties.m_dTieBarArea, areas, area});
}

}  // namespace shear_bar_bounds
