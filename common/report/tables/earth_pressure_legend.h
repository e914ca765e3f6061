#pragma once
// The legend under an earth-pressure formula, as both programs print it after "ここで、": symbol,
// ":", the description running over the empty columns after it, and the unit; the row of "土の単位重量"
// carries the heads "一般" and "水中", and the row after it the ordinary and the submerged unit
// weights. Each program sizes the seven columns its own way (the abutment lines its legends up
// with the soil table below them) and says how its colon and the run-on's last empty cell stand.

#include "common/model/soil/earth_press_info.h"
#include "common/report/table/print_table.h"

#include <functional>
#include <string>
#include <vector>

namespace report {

struct EarthPressureLegendRow {
    EarthPressureLegendRow(std::string s, std::string d, int u, std::string v = {})
        : symbol(std::move(s)), description(std::move(d)), unit(u), value(std::move(v)) {}
    std::string symbol;
    std::string description;
    int unit = 0;        // a unit kind, 0 none
    std::string value;   // printed in the value column when not empty
};

inline constexpr const char* kUnitWeightDescription = "土の単位重量";

// The rows of the coefficient legend: pA (pP), KA (KP), γ with its weights, X and q (`q` the
// surcharge's value, "" none). `passive`: 0 active, else passive.
std::vector<EarthPressureLegendRow> EarthPressureCoefficientLegendRows(int passive, const std::string& q = {});

// The cell words of a program's legend.
struct EarthPressureLegendCells {
    int colon;        // the ":" column
    int lastRunOn;    // column 4 of a described row, where the description's run ends
};

// Fills a table of rows.size() rows and 7 columns. `unitText` names a unit kind; `weightFormat`
// prints the unit weights.
void FillEarthPressureLegend(CPrintTable& table, const std::vector<EarthPressureLegendRow>& rows,
                             const CEarthPressInfo& record, const char* weightFormat,
                             const std::function<std::string(int)>& unitText, EarthPressureLegendCells cells);

}  // namespace report
