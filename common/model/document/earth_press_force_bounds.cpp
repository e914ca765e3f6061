/*
 * Flattens the entered earth-pressure table into named, bounded values at the end of the caller's
 * list. The table kind selects labels, unit and force range together, while the heights share one
 * range in both tables.
 */
#include "common/model/document/earth_press_force_bounds.h"

#include "common/model/soil/earth_press_info.h"

#include <cstddef>

namespace earth_press_force_bounds {

void AddEnteredForces(const CEarthPressInfo& record, Table table, bool level2, const std::string& item, int unitSystem,
                      std::vector<input_bounds::BoundedValue>& out) {
    const bool column = table == Table::ColumnForces;
    const std::string force = unitSystem == 1 ? "kN" : "tf";
    const std::string unit = column ? force : force + "/m";
    const input_bounds::Range& range = column ? kColumnForce : kLineForce;
    // Two situations by two buoyancy cases by three values give 12 entries; the column's H makes
    // 13.
    for (int situation = 0; situation < 2; ++situation) {
        // The table's columns: the situation (ordinary or type I, seismic or type II), each with
        // buoyancy ignored and considered, as the record keeps the entered active pressures.
        const CEpInputInfo& input = record.m_input.at(static_cast<std::size_t>(CEarthPressInfo::KindOf(0, situation)));
        // The level changes only the heading. Situation 0 reads the same kind of record entry
        // whether it is called ordinary or type I.
        const char* heading = situation == 0 ? (level2 ? "ﾀｲﾌﾟⅠ地震動" : "常時") : (level2 ? "ﾀｲﾌﾟⅡ地震動" : "地震時");
        for (std::size_t buoyancy = 0; buoyancy < 2; ++buoyancy) {
            const std::string name = item + " " + heading + (buoyancy == 0 ? " 浮力無視 " : " 浮力考慮 ");
            out.push_back({name + (column ? "Pv" : "pv"), input.m_dPv[buoyancy], range, unit});
            out.push_back({name + (column ? "Ph" : "ph"), input.m_dPh[buoyancy], range, unit});
            out.push_back({name + "y", input.m_dY[buoyancy], kHeight, "m"});
        }
    }
    // H belongs to the record as a whole, so it is added once, after the loops.
    if (column) out.push_back({item + " 土圧作用上端高 H", record.m_dH, kHeight, "m"});
}

}  // namespace earth_press_force_bounds
