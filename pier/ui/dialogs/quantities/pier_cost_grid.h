#pragma once
// The pier's approximate cost grid (common/ui/dialogs/quantities/cost_calc_presenter.h) over its
// quantity record: the thirteen cost items of CTarvoVolume (the scaffolding, item 9, has no row),
// their quantities, and which rows apply to the column's shape and the foundation.

#include "common/ui/dialogs/quantities/cost_calc_presenter.h"

namespace pier {
class CTarvoVolume;
}

namespace pier::ui {

// The quantity that cost item 0 to 12 prices: concrete, formwork, reinforcement by part, the hollow
// part's shoring, the excavation, the total pile length; 0 for the scaffolding and any other index.
double CostItemQuantity(const CTarvoVolume& volume, int item);

// The record as the cost grid reads and prices it (in place: the opener's copy).
class TarvoVolumeCostData : public CostData {
public:
    explicit TarvoVolumeCostData(CTarvoVolume& volume) : m_volume(volume) {}
    double Quantity(int item) const override;
    double UnitPrice(int item) const override;
    double Cost(int item) const override;
    double TotalCost() const override;
    void PriceItem(int item, double price) override;

private:
    CTarvoVolume& m_volume;
};

// Rows 2 to 13 and the total in row 14. "円形型枠" applies to a circular column, "中空部型枠" and the
// shoring to a hollow one (neither may then be priced otherwise); "杭" shows its values only on
// piles, but its price may always be typed. Units in the gravitational unit system's plain texts
// whatever the unit system (the reinforcement in tf).
CostGridSpec PierCostGrid(bool rectangularColumn, bool hollowColumn, bool piles);

}  // namespace pier::ui
