#pragma once
// The quantity items of the pier as the quantity-calculation form and the cost form list them, one
// grid row each from row 2 on: concrete, formwork, reinforcement of beam, column and footing, the
// shoring of the hollow part, the excavation and the piles (the scaffolding item has no row). Units
// are those of the gravitational system whatever the document's: reinforcement in "tf".

#include <array>
#include <functional>
#include <string>
#include "pier/ui/forms/grid_cells.h"

namespace pier {
class CTarvoVolume;
class CTarvoPCalc;
}  // namespace pier

namespace pier::ui {


struct QuantityItem {
    int item;         // cost item index of the quantity record (GetFormworkName)
    const char* group;  // column 0
    int unitKind;     // CUnitLabel kind
    enum class When { Always, CircularColumn, HollowColumn, Piles } when;
};

inline constexpr int kFirstItemRow = 2;
inline constexpr int kQuantityItemCount = 12;
const std::array<QuantityItem, kQuantityItemCount>& QuantityItems();

// Column 1: the item's word, "中空部" for the shoring.
std::string QuantityItemWord(const QuantityItem& item);
// The plain unit text of the gravitational system ("m3", "m2", "tf", "空m3", "m").
std::string QuantityUnitText(const QuantityItem& item);
// The quantity of the item in the record.
double QuantityOf(const CTarvoVolume& volume, const QuantityItem& item);

// Whether the item applies: the body options' circular and hollow column and the record's pile flag.
struct QuantityConditions {
    bool circular = false;
    bool hollow = false;
    bool piles = false;
};
QuantityConditions QuantityConditionsOf(const CTarvoPCalc& model);
bool Applies(const QuantityItem& item, const QuantityConditions& conditions);

// Each item row in order with whether its values show: the quantities are calculated (bit 0x2000)
// and the item applies.
void ForEachQuantityRow(const CTarvoPCalc& model,
                        const std::function<void(int row, const QuantityItem& item, bool shown)>& visit);

// Columns 0 and 1 of every item row (left-aligned, rows marked for merging) and the unit in
// `unitColumn` (centred).
void WriteQuantityItemRows(GridCells& grid, int unitColumn);

}  // namespace pier::ui
