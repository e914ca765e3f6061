/*
 * Holds the one list of quantity items that the quantity and cost grids share, with the lookups
 * from an item to its word, unit and value. ForEachQuantityRow joins the list with the calculation
 * state and the conditions of the structure, and leaves the writing of cells to the caller's
 * function. The order of the list is the order of the rows, so the fixed texts and the values
 * agree as long as both come from here.
 */
#include "pier/ui/forms/quantities/quantity_items.h"

#include "common/model/text/unit_label.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier::ui {

namespace {

constexpr int kCubicMetre = 14, kSquareMetre = 13, kForce = 17, kVoidCubicMetre = 44, kMetre = 12;

}  // namespace

const std::array<QuantityItem, kQuantityItemCount>& QuantityItems() {
    using W = QuantityItem::When;
    // The position sets the grid row: the first entry is in row 2 and the piles, the twelfth, in
    // row 13. The leading number is the index in the quantity record and the key of the switch in
    // QuantityOf, so a new entry needs a case there and a larger kQuantityItemCount.
    static constexpr std::array<QuantityItem, kQuantityItemCount> kItems{{
        {0, "ｺﾝｸﾘｰﾄ", kCubicMetre, W::Always},
        {1, "ｺﾝｸﾘｰﾄ", kCubicMetre, W::Always},
        {2, "ｺﾝｸﾘｰﾄ", kCubicMetre, W::Always},
        {3, "型枠", kSquareMetre, W::Always},
        {4, "型枠", kSquareMetre, W::CircularColumn},
        {5, "型枠", kSquareMetre, W::HollowColumn},
        {6, "鉄筋", kForce, W::Always},
        {7, "鉄筋", kForce, W::Always},
        {8, "鉄筋", kForce, W::Always},
        {CTarvoVolume::kShoringItem, "支保工", kVoidCubicMetre, W::HollowColumn},
        {CTarvoVolume::kExcavationItem, "掘削", kCubicMetre, W::Always},
        {CTarvoVolume::kPileItem, "杭", kMetre, W::Piles},
    }};
    return kItems;
}

std::string QuantityItemWord(const QuantityItem& item) {
    return item.item == CTarvoVolume::kShoringItem ? "中空部" : GetFormworkName(item.item);
}

std::string QuantityUnitText(const QuantityItem& item) { return CUnitLabel(0, 1).GetPlainText(item.unitKind); }

// Formwork comes from totals over the whole pier, concrete and reinforcement from the entry of one
// part. An index without a case gives 0.
double QuantityOf(const CTarvoVolume& volume, const QuantityItem& item) {
    switch (item.item) {
    case 0:
    case 1:
    case 2: return volume.m_dQuantity[CTarvoVolume::kConcrete][static_cast<std::size_t>(item.item)];
    case 3: return volume.m_dNormalFormworkTotal;
    case 4: return volume.m_dCircularFormworkTotal;
    case 5: return volume.m_dHollowFormworkTotal;
    case 6:
    case 7:
    // Items 6, 7 and 8 map to parts 0, 1 and 2 of the reinforcement.
    case 8: return volume.m_dQuantity[CTarvoVolume::kRebar][static_cast<std::size_t>(item.item - 6)];
    case CTarvoVolume::kShoringItem: return volume.m_dHollowShoring;
    case CTarvoVolume::kExcavationItem: return volume.m_dExcavation;
    case CTarvoVolume::kPileItem: return volume.m_dPileTotalLength;
    default: return 0.0;
    }
}

QuantityConditions QuantityConditionsOf(const CTarvoPCalc& model) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    // The order must match the fields of QuantityConditions: circular, hollow, piles.
    return {body.m_nColumnShape == 1, body.m_bHollow == 1, model.GetVolume().m_bPile != 0};
}

bool Applies(const QuantityItem& item, const QuantityConditions& c) {
    switch (item.when) {
    case QuantityItem::When::CircularColumn: return c.circular;
    case QuantityItem::When::HollowColumn: return c.hollow;
    case QuantityItem::When::Piles: return c.piles;
    default: return true;
    }
}

void ForEachQuantityRow(const CTarvoPCalc& model,
                        const std::function<void(int row, const QuantityItem& item, bool shown)>& visit) {
    const bool done = model.IsCalcDone(CalcBit::Volume, 0) != 0;
    const QuantityConditions conditions = QuantityConditionsOf(model);
    int row = kFirstItemRow;
    // The row advances for hidden items too, so circular formwork keeps row 6 whether it shows or
    // not. The visitor is called for them with shown false, which lets it overwrite an old value
    // with "-".
    for (const QuantityItem& item : QuantityItems()) visit(row++, item, done && Applies(item, conditions));
}

void WriteQuantityItemRows(GridCells& grid, int unitColumn) {
    int row = kFirstItemRow;
    for (const QuantityItem& item : QuantityItems()) {
        grid.SetMergeRow(row, true);
        grid.SetGridCell(row, 0, item.group, kAlignLeft);
        grid.SetGridCell(row, 1, QuantityItemWord(item), kAlignLeft);
        grid.SetGridCell(row, unitColumn, QuantityUnitText(item), kAlignCentre);
        ++row;
    }
}

}  // namespace pier::ui
