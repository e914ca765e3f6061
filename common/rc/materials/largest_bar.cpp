#include "common/rc/materials/largest_bar.h"

#include "common/rc/materials/steel_bar_table.h"

#include <algorithm>
#include <string>

double SteelBarTableLargestBarArea() {
    if (theSteelBarTable.IsReady() == 0) return 0.0;
    // Walking a grade's bars selects its kind; the kind the program had chosen is put back.
    const int kind = theSteelBarTable.GetCurrentKind();
    double largest = 0.0;
    SteelGradePosition position = SteelBarTableFirstGrade();
    std::string grade;
    while (position) {
        SteelBarTableNextGradeName(position, grade);
        CSteelBar bar;
        for (int i = 0; SteelBarTableGetBar(grade, i, bar) != 0; ++i) largest = std::max(largest, bar.m_dArea);
    }
    theSteelBarTable.SetCurrentKind(kind);
    return largest;
}
