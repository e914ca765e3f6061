#include "pier/report/tables/stability/stability_tables.h"

#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/report_queries.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier {

int StabilityTables::PrintStabilityAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    const bool bearing = direct.m_bBearingCapacityCheck != 0;
    const bool stepped = direct.m_bStepSurfaceCheck != 0;
    auto table = NewTable(4 + (bearing ? 1 : 0) + (stepped ? 1 : 0), 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", 0x411);
    table->SetCell(0, 1, GetLoadStateName(0, 1), 0x112);
    table->SetCell(0, 3, GetLoadStateName(1, 1), 0x112);
    std::vector<const char*> labels = {"許容地盤反力度", "せん断抵抗の安全率", "合力の偏心作用位置"};
    if (bearing) labels.push_back("極限支持力の安全率");
    if (stepped) labels.push_back("段切り面の安全率");
    for (std::size_t i = 0; i < labels.size(); ++i) table->SetCell(1 + static_cast<int>(i), 0, labels[i], cell::kLeftMiddle);
    const CTarvoSafetyDirectAllow* records[] = {&direct.m_ordinaryAllow, &direct.m_seismicAllow};
    for (int state = 0; state < 2; ++state) {
        const CTarvoSafetyDirectAllow& allow = *records[state];
        const int c = 1 + 2 * state;
        table->SetCell(1, c, Number(IsSi() ? "%8.0f" : "%8.1f", allow.m_dQa), 0x914);
        table->SetCell(1, c + 1, UnitText(30), cell::kLeftMiddle);
        table->SetCell(2, c, Number("%10.1f", allow.m_dFs), 0x112);
        table->SetCell(3, c, report::FormatText("B / %s", Number("%10.1f", allow.m_dEccentricityDivisor).c_str()), 0x112);
        int r = 4;
        if (bearing) table->SetCell(r++, c, Number("%10.1f", allow.m_dFq), 0x112);
        if (stepped) table->SetCell(r, c, Number("%10.1f", allow.m_dFc), 0x112);
    }
    FitColumn(*surface, *table, 0);
    const int values = std::max(ColumnTextWidth(*surface, *table, 1), ColumnTextWidth(*surface, *table, 3));
    const int units = std::max(ColumnTextWidth(*surface, *table, 2), ColumnTextWidth(*surface, *table, 4));
    for (int c : {1, 3}) table->SetColumnWidth(c, values + Mm(2.0));
    for (int c : {2, 4}) table->SetColumnWidth(c, units + Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int StabilityTables::PrintEmbedmentSlopeTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    const bool sloped = direct.m_nSlopeCapacityMethod != 0;
    auto table = NewTable(sloped ? 5 : 3, 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", 0x511);
    table->SetCell(0, 2, "単位", cell::kDefault);
    table->SetCell(0, 3, GetDirectionName(0, 0), cell::kDefault);
    table->SetCell(0, 4, GetDirectionName(1, 0), cell::kDefault);
    const std::string metre = UnitText(12);
    const struct {
        const char* label;
        const char* symbol;
        std::string unit;
    } rows[] = {{"上載土への根入れ深さ", "@RD[ｈ][1]", metre},
                {"支持地盤への根入れ深さ", "@RD[ｈ][2]", metre},
                {"斜面の傾斜角", "β", UnitText(41)},
                {"斜面上の前面余裕幅", "ｂ", metre}};
    const int rowCount = sloped ? 4 : 2;
    for (int i = 0; i < rowCount; ++i) {
        table->SetCell(1 + i, 0, rows[i].label, 0x911);
        table->SetCell(1 + i, 1, rows[i].symbol, cell::kLeftMiddle);
        table->SetCell(1 + i, 2, rows[i].unit, cell::kDefault);
    }
    for (int d = 0; d < 2; ++d) {
        const CTarvoSafetySlopeBase& slope = direct.m_slopes[static_cast<std::size_t>(d)];
        table->SetCell(1, 3 + d, Number("%8.3f", slope.m_dH1), cell::kRightMiddle);
        table->SetCell(2, 3 + d, Number("%8.3f", slope.m_dH2), cell::kRightMiddle);
        if (!sloped) continue;
        if (calc::HasSlopeInDirection(Model(), d) != 0) {
            table->SetCell(3, 3 + d, Number("%8.2f", slope.m_dBeta), cell::kRightMiddle);
            table->SetCell(4, 3 + d, Number("%8.3f", slope.m_dB), cell::kRightMiddle);
        } else {
            table->SetCell(3, 3 + d, "-", cell::kDefault);
            table->SetCell(4, 3 + d, "-", cell::kDefault);
        }
    }
    // The 2 mm rule, then the least widths: labels 40 mm, units 10 mm, values 20 mm.
    table->SetColumnWidth(0, std::max(ColumnTextWidth(*surface, *table, 0) + Mm(2.0), Mm(40.0)));
    FitColumn(*surface, *table, 1);
    table->SetColumnWidth(2, std::max(ColumnTextWidth(*surface, *table, 2) + Mm(2.0), Mm(10.0)));
    const int values = std::max(ColumnTextWidth(*surface, *table, 3), ColumnTextWidth(*surface, *table, 4));
    for (int c : {3, 4}) table->SetColumnWidth(c, std::max(values + Mm(2.0), Mm(20.0)));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
