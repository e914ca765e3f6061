#pragma once
// The abutment's approximate cost dialog "概算工費の計算" (417) on the cost grid both programs share
// (common/ui/dialogs/quantities/cost_calc_presenter.h): the abutment's items, wall and footing
// concrete, formwork, wall and footing reinforcement and the excavation, priced on a copy of the
// quantity record. Its opener runs only once the quantities are calculated.

#include "abutment/model/structure/volume.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kAbutmentCostCalcDialog{"CCostCalcDlg", 417};
inline constexpr const char* kQuantitiesFirstMessage = "先に数量計算を行ってください";
inline constexpr std::int32_t kQuantitiesDoneMask = 0x800;
inline constexpr std::int32_t kCostDoneMask = 0x1000;

// The quantity of a cost item as the grid shows it: the formwork of the wall and the footing
// together, the excavation; 0 for the items the abutment does not price.
double AbutmentCostItemQuantity(const CTarvoVolume& volume, int item);

class AbutmentVolumeCostData : public CostData {
public:
    explicit AbutmentVolumeCostData(CTarvoVolume& volume) : m_volume(volume) {}
    double Quantity(int item) const override { return AbutmentCostItemQuantity(m_volume, item); }
    double UnitPrice(int item) const override;
    double Cost(int item) const override;
    double TotalCost() const override { return m_volume.m_dValues[CTarvoVolume::kTotalCostValue]; }
    void PriceItem(int item, double price) override;

private:
    CTarvoVolume& m_volume;
};

// Rows 2 to 7 and the total in row 8; units in the gravitational unit system's plain texts (the
// reinforcement in tf).
CostGridSpec AbutmentCostGrid();

// "概算工費の計算": nothing but the message "先に数量計算を行ってください" until the quantities are
// calculated (0x800); on OK the record goes back and the cost counts as calculated (0x1000).
bool CalculateCost(forms::FormOpener& opener, abutment::CTamsoloDoc& document);

}  // namespace abutment::ui
