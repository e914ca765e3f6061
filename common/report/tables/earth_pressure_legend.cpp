/*
 * Builds the rows of an earth-pressure legend and sets them into the cells of a seven-column
 * table. The two functions are tied by the unit-weight description: the filler finds that row by
 * its text and spreads it over two table rows, taking both weights from the record instead of the
 * row list.
 */
#include "common/report/tables/earth_pressure_legend.h"

#include "common/model/text/text_format.h"
#include "common/report/text/report_text.h"

namespace report {

std::vector<EarthPressureLegendRow> EarthPressureCoefficientLegendRows(int passive, const std::string& q) {
    const char* suffix = passive != 0 ? "P" : "A";
    const char* word = passive != 0 ? "受働" : "主働";
    // The empty fourth row holds the place for the two weights; without it the filler would skip
    // the X row. Only q can carry a value.
    return {{FormatText("@RD[ｐ][%s]", suffix), FormatText("深さXにおける%s土圧強度", word), 30},
            {FormatText("@RD[Ｋ][%s]", suffix), FormatText("%s土圧係数", word), 0},
            {"γ", kUnitWeightDescription, 0},
            {"", "", 0},
            {"Ｘ", "深さ", 12},
            {"ｑ", "地表面載荷荷重", 30, q}};
}

void FillEarthPressureLegend(CPrintTable& table, const std::vector<EarthPressureLegendRow>& rows,
                             const CEarthPressInfo& record, const char* weightFormat,
                             const std::function<std::string(int)>& unitText, EarthPressureLegendCells cells) {
    const int count = static_cast<int>(rows.size());
    int gamma = 0;
    // The list must contain this description with one more row after it, since gamma otherwise
    // stays 0 and the first row is laid out as the unit weight.
    for (int r = 0; r < count; ++r)
        if (rows[static_cast<std::size_t>(r)].description == kUnitWeightDescription) gamma = r;
    const int runOn = cell::kLeftMiddle | cell::kMergeRight;
    for (int r = 0; r < count; ++r) {
        const EarthPressureLegendRow& row = rows[static_cast<std::size_t>(r)];
        // Texts in this row are not printed. In the coefficient legend gamma is 2, so row 3
        // receives the weights after the loop.
        if (r == gamma + 1) continue;
        table.SetCell(r, 0, row.symbol, cell::kLeftMiddle);
        table.SetCell(r, 1, ":", cells.colon);
        if (r == gamma) {
            table.SetCell(r, 2, row.description, cell::kLeftMiddle);
            continue;
        }
        table.SetCell(r, 2, row.description, runOn);
        table.SetCell(r, 3, "", runOn);
        table.SetCell(r, 4, "", cells.lastRunOn);
        if (!row.value.empty()) table.SetCell(r, 5, row.value, cell::kRightMiddle);
        table.SetCell(r, 6, row.unit != 0 ? unitText(row.unit) : "", cell::kLeftMiddle);
    }
    const std::string weightUnit = unitText(31);
    table.SetCell(gamma, 3, "一般", cell::kDefault | cell::kMergeRight);
    table.SetCell(gamma, 4, "", cell::kDefault);
    table.SetCell(gamma, 5, "水中", cell::kDefault | cell::kMergeRight);
    table.SetCell(gamma, 6, "", cell::kDefault);
    table.SetCell(gamma + 1, 3, FormatNumberTrimmed(weightFormat, record.m_dGamma), cell::kRightMiddle);
    table.SetCell(gamma + 1, 4, weightUnit, cell::kLeftMiddle);
    table.SetCell(gamma + 1, 5, FormatNumberTrimmed(weightFormat, record.m_dGammaSubmerged), cell::kRightMiddle);
    table.SetCell(gamma + 1, 6, weightUnit, cell::kLeftMiddle);
}

}  // namespace report
