/*
 * Lets the shared cost grid work on the pier's quantity record. One item index links everything:
 * it selects the quantity, the unit price and the amount in the record, and each row of the grid
 * description carries it. A typed price goes into the record, which then recalculates its costs,
 * so the next reads of the amount and total are up to date.
 */
#include "pier/ui/dialogs/quantities/pier_cost_grid.h"

#include "common/model/text/unit_label.h"
#include "pier/model/structure/tarvo_volume.h"

namespace pier::ui {

namespace {

// Guards the price and amount arrays, which are indexed directly by the item.
bool ValidItem(int item) { return item >= 0 && item < CTarvoVolume::kItemCount; }

// Unit kinds of CUnitLabel.
constexpr int kLengthKind = 12;   // m
constexpr int kAreaKind = 13;     // m2
constexpr int kVolumeKind = 14;   // m3
constexpr int kForceKind = 17;    // tf
constexpr int kHollowKind = 44;   // 空m3

}  // namespace

// The first items are the concrete of each part, with the item as the part index. The
// reinforcement starts at item 6, so item 7 reads part 7 - 6 = 1. Item 9 has no case and falls to
// the default of 0.
double CostItemQuantity(const CTarvoVolume& volume, int item) {
    if (item >= 0 && item < CTarvoVolume::kPartCount) return volume.m_dQuantity[CTarvoVolume::kConcrete][item];
    switch (item) {
    case 3: return volume.m_dNormalFormworkTotal;
    case 4: return volume.m_dCircularFormworkTotal;
    case 5: return volume.m_dHollowFormworkTotal;
    case 6:
    case 7:
    case 8: return volume.m_dQuantity[CTarvoVolume::kRebar][item - 6];
    case CTarvoVolume::kShoringItem: return volume.m_dHollowShoring;
    case CTarvoVolume::kExcavationItem: return volume.m_dExcavation;
    case CTarvoVolume::kPileItem: return volume.m_dPileTotalLength;
    default: return 0.0;
    }
}

double TarvoVolumeCostData::Quantity(int item) const { return CostItemQuantity(m_volume, item); }

// An index outside the items reads as 0 instead of reaching past the array.
double TarvoVolumeCostData::UnitPrice(int item) const { return ValidItem(item) ? m_volume.m_dUnitPrice[item] : 0.0; }

double TarvoVolumeCostData::Cost(int item) const { return ValidItem(item) ? m_volume.m_dAmount[item] : 0.0; }

double TarvoVolumeCostData::TotalCost() const { return m_volume.m_dTotalCost; }

void TarvoVolumeCostData::PriceItem(int item, double price) {
    if (!ValidItem(item)) return;
    m_volume.m_dUnitPrice[item] = price;
    // Amounts and total are stored values, so without this call they would still reflect the old
    // price.
    m_volume.CalcCost();
}

CostGridSpec PierCostGrid(bool rectangularColumn, bool hollowColumn, bool piles) {
    CUnitLabel units(0, 1);
    // One flag fills both of the row's last two fields, so a row that does not apply cannot be
    // edited either. With a rectangular column, for example, item 4 is off in both respects.
    const auto row = [&](int item, const char* group, const char* part, int unitKind, bool applies) {
        return CostRow{item, group, part, units.GetPlainText(unitKind), applies, applies};
    };
    CostGridSpec setup;
    // The pile row must stay last, because the exception after the list reaches it through back().
    setup.rows = {
        row(0, "ｺﾝｸﾘｰﾄ", GetFormworkName(0), kVolumeKind, true),
        row(1, "ｺﾝｸﾘｰﾄ", GetFormworkName(1), kVolumeKind, true),
        row(2, "ｺﾝｸﾘｰﾄ", GetFormworkName(2), kVolumeKind, true),
        row(3, "型枠", GetFormworkName(3), kAreaKind, true),
        row(4, "型枠", GetFormworkName(4), kAreaKind, !rectangularColumn),
        row(5, "型枠", GetFormworkName(5), kAreaKind, hollowColumn),
        row(6, "鉄筋", GetFormworkName(6), kForceKind, true),
        row(7, "鉄筋", GetFormworkName(7), kForceKind, true),
        row(8, "鉄筋", GetFormworkName(8), kForceKind, true),
        row(CTarvoVolume::kShoringItem, GetFormworkName(10), "中空部", kHollowKind, hollowColumn),
        row(CTarvoVolume::kExcavationItem, GetFormworkName(11), GetFormworkName(11), kVolumeKind, true),
        row(CTarvoVolume::kPileItem, GetFormworkName(12), GetFormworkName(12), kLengthKind, piles),
    };
    // A price for the piles may be typed before there are any.
    setup.rows.back().editable = true;
    setup.colWidths = {700, 1000, 1000, 700, 1000, 800, 1000};
    // Quantities get one decimal and money none, both right-aligned in 20 characters: 1234.56
    // prints as 1234.6 here and as 1235 in the money format.
    setup.quantityFormat = "%20.1f";
    setup.moneyFormat = "%20.0f";
    return setup;
}

}  // namespace pier::ui
