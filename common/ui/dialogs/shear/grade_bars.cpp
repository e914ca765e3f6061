/*
 * Reads a steel grade's bars from the table into a list and finds a bar there by its exact name.
 */
#include "common/ui/dialogs/shear/grade_bars.h"

#include "common/rc/materials/steel_bar_table.h"

std::vector<GradeBar> GradeBars(const std::string& grade) {
    std::vector<GradeBar> bars;
    CSteelBar bar;
    for (int i = 0; SteelBarTableGetBar(grade, i, bar) != 0; ++i) bars.push_back({bar.m_strName, bar.m_dArea});
    return bars;
}

int FindGradeBar(const std::vector<GradeBar>& bars, const std::string& name) {
    // The search runs from the front, so the first of several equal names wins.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
