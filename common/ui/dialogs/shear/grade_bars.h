#pragma once
// The bar sizes of a steel grade as the bar drop-down lists of the reinforcement dialogs offer them:
// in the table's order, converted to the unit system current when they are read (areas mm² or cm²).

#include <string>
#include <vector>

struct GradeBar {
    std::string name;
    double area = 0.0;  // one bar
};

// Every bar of the grade, stopping at the first that cannot be read; empty for an unknown grade.
std::vector<GradeBar> GradeBars(const std::string& grade);
// The bar's place in the list; -1 when no bar has that name.
int FindGradeBar(const std::vector<GradeBar>& bars, const std::string& name);
