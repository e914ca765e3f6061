/*
 * Builds the unit-price table, a header row and one row for each cost item, from the model's
 * volume record. A null surface returns the height before any cell is filled, so a caller can
 * measure first; with a surface the table is drawn at the position, which stays unchanged.
 */
#include "pier/report/tables/cost/cost_tables.h"

#include "common/report/table/print_table.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

int CostTables::PrintCostUnitPriceTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const CTarvoVolume& volume = Model().GetVolume();
    const bool piles = volume.m_bPile != 0;
    auto table = NewTable(piles ? 13 : 12, 3, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    // Item, unit kind (gravitational units) and the index of its price.
    const struct {
        const char* item;
        int unit;
        int price;
    } items[] = {{"ｺﾝｸﾘｰﾄ(梁部)", 48, 0}, {"ｺﾝｸﾘｰﾄ(柱部)", 48, 1}, {"ｺﾝｸﾘｰﾄ(底版部)", 48, 2}, {"普通型枠", 49, 3},
                 {"円形型枠", 49, 4},     {"中空部型枠", 49, 5},   {"鉄筋(梁部)", 51, 6},     {"鉄筋(柱部)", 51, 7},
                 {"鉄筋(底版部)", 51, 8}, {"支保工(中空部)", 52, CTarvoVolume::kShoringItem},
                 {"掘削", 48, CTarvoVolume::kExcavationItem}, {"杭", 50, CTarvoVolume::kPileItem}};
    table->SetCell(0, 0, "項  目", cell::kDefault);
    table->SetCell(0, 1, "単位", cell::kDefault);
    table->SetCell(0, 2, "単　価", cell::kDefault);
    // The pile entry stands last in items, so shortening the loop to 11 is enough to drop it. With
    // the header row this gives the 13 or 12 rows requested above; a new item must change both
    // counts and stay ahead of the pile.
    const int count = piles ? 12 : 11;
    for (int i = 0; i < count; ++i) {
        table->SetCell(1 + i, 0, items[i].item, cell::kLeftMiddle);
        table->SetCell(1 + i, 1, UnitText(items[i].unit, 0), cell::kDefault);
        table->SetCell(1 + i, 2, Number("%20.0f", volume.m_dUnitPrice[static_cast<std::size_t>(items[i].price)]),
                       cell::kRightMiddle);
    }
    FitColumn(*surface, *table, 0);
    FitColumn(*surface, *table, 1);
    FitColumn(*surface, *table, 2, 8 * Blank());
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
