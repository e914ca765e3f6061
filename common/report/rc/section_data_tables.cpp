/*
 * Writes the data of a check section into the cells of tables that the caller has created. The
 * three methods don't depend on each other and share no state, so a page can call those it needs
 * in any order. None of them adds rows, so the table must already be large enough. The drawing
 * surface serves FillMemberTable alone, to measure texts for the column widths.
 */
#include "common/report/rc/section_data_tables.h"

#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace report {

// The rows are gathered in a list first, so the optional area row just extends it and one loop
// writes four or five rows alike. H, B and d are read from the position, while ratio and usedArea
// are printed as the caller gives them.
void SectionDataTables::FillMemberTable(graphics::DrawingSurface& surface, CPrintTable& table,
                                        const CRcPosition& position, double ratio,
                                        std::optional<double> usedArea) const {
    struct MemberRow {
        const char* caption;
        const char* symbol;
        std::string value;
        int unit;
    };
    std::vector<MemberRow> rows = {
        {"部材高", "Ｈ", Number("%10.1f", position.m_dH), 4},
        {"部材幅", "Ｂ", Number("%10.1f", position.m_dB), 4},
        {"有効高", "ｄ", Number("%10.1f", position.m_dD), 4},
        {"鉄筋比", "ｐ", Number("%10.3f", ratio), 45},
    };
    // An area of 0.0 still counts as given and prints its row; an empty optional leaves the row
    // out.
    if (usedArea) rows.push_back({"使用鉄筋量", "@RD[Ａ][s]", Number(IsSi() ? "%10.1f" : "%10.3f", *usedArea), 5});
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const MemberRow& row = rows[static_cast<std::size_t>(r)];
        table.SetCell(r, 0, row.caption, cell::kLeftMiddle);
        table.SetCell(r, 1, row.symbol, cell::kLeftMiddle);
        table.SetCell(r, 2, "=", cell::kDefault);
        table.SetCell(r, 3, row.value, cell::kRightMiddle);
        table.SetCell(r, 4, UnitText(row.unit), cell::kLeftMiddle);
    }
    // The widths come last because they are measured from the cell texts written above.
    FitColumn(surface, table, 0);
    table.SetColumnWidth(1, std::max(ColumnTextWidth(surface, table, 1), TextWidth(surface, "tanβ")) + Mm(2.0));
    table.SetColumnWidth(2, TextWidth(surface, "=") + Mm(2.0));
    table.SetColumnWidth(3, std::max(ColumnTextWidth(surface, table, 3), TextWidth(surface, "888888.8")) + Mm(4.0));
    FitColumn(surface, table, 4);
}

void SectionDataTables::FillBarLayerRows(CPrintTable& table, const CRcBase& bars, int layerCount) const {
    for (int k = 0; k < layerCount; ++k) {
        // k is both the layer number and the table row: if the second of three layers is missing,
        // row 1 stays blank and the third layer still stands in row 2.
        const CRcSteelBarInfo* layer = bars.GetBarLayer(0, k);
        if (layer == nullptr) continue;
        const double real = layer->GetRealCount();
        // A real count of 12.5 prints as "12.5"; 12.0000001 is within the tolerance and 0 counts
        // as not given, so both print the whole number from GetBarCount().
        const bool realCount = real > 0.0 && std::fabs(real - std::round(real)) > 1e-6;
        table.SetCell(k, 0, "@RD[d][o]", cell::kLeftMiddle);
        table.SetCell(k, 1, "=", cell::kDefault);
        table.SetCell(k, 2, Number("%10.1f", layer->GetCover()), cell::kRightMiddle);
        table.SetCell(k, 3, UnitText(4), cell::kLeftMiddle);
        table.SetCell(k, 4, layer->GetBarName(), cell::kLeftMiddle);
        table.SetCell(k, 5, "-", cell::kDefault);
        table.SetCell(k, 6, realCount ? Number("%10.1f", real) : FormatText("%d", layer->GetBarCount()),
                      cell::kRightMiddle);
        table.SetCell(k, 7, UnitText(46), cell::kLeftMiddle);
        table.SetCell(k, 8, "＠", cell::kDefault);
        table.SetCell(k, 9, Number("%10.1f", layer->GetSpacing()), cell::kRightMiddle);
        table.SetCell(k, 10, UnitText(1), cell::kLeftMiddle);
    }
}

void SectionDataTables::FillSlopeRows(CPrintTable& table, double upper, double lower) const {
    table.SetCell(0, 0, "引張鋼材が部材軸方向となす角度", cell::kLeftMiddle);
    table.SetCell(0, 1, "tanγ", cell::kLeftMiddle);
    table.SetCell(1, 0, "部材の圧縮縁が部材軸方向となす角度", cell::kLeftMiddle);
    table.SetCell(1, 1, "tanβ", cell::kLeftMiddle);
    const double slopes[2] = {upper, lower};
    for (int r = 0; r < 2; ++r) {
        table.SetCell(r, 2, "=", cell::kDefault);
        table.SetCell(r, 3, Number("%10.3f", slopes[r]), cell::kRightMiddle);
        table.SetCell(r, 4, "", cell::kLeftMiddle);
    }
}

}  // namespace report
