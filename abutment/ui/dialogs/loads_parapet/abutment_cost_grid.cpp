#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

namespace {

bool AbutmentCostItemInRange(int item) { return item >= 0 && item < CTarvoVolume::kItemCount; }

}  // namespace

double AbutmentCostItemQuantity(const CTarvoVolume& volume, int item) {
    const auto& q = volume.m_dQuantity;
    switch (item) {
    case CTarvoVolume::kConcreteWallItem:
        return q[CTarvoVolume::kConcreteRow][CTarvoVolume::kWallPart];
    case CTarvoVolume::kConcreteFootingItem:
        return q[CTarvoVolume::kConcreteRow][CTarvoVolume::kFootingPart];
    case CTarvoVolume::kFormworkItem:
        return q[CTarvoVolume::kFormworkRow][CTarvoVolume::kWallPart] +
               q[CTarvoVolume::kFormworkRow][CTarvoVolume::kFootingPart];
    case CTarvoVolume::kRebarWallItem:
        return q[CTarvoVolume::kRebarRow][CTarvoVolume::kWallPart];
    case CTarvoVolume::kRebarFootingItem:
        return q[CTarvoVolume::kRebarRow][CTarvoVolume::kFootingPart];
    case CTarvoVolume::kExcavationItem:
        return volume.m_dValues[CTarvoVolume::kExcavationValue];
    default:
        return 0.0;
    }
}

double AbutmentVolumeCostData::UnitPrice(int item) const {
    return AbutmentCostItemInRange(item) ? m_volume.m_dUnitPrice[static_cast<std::size_t>(item)] : 0.0;
}

double AbutmentVolumeCostData::Cost(int item) const {
    return AbutmentCostItemInRange(item) ? m_volume.m_dCost[static_cast<std::size_t>(item)] : 0.0;
}

void AbutmentVolumeCostData::PriceItem(int item, double price) {
    if (!AbutmentCostItemInRange(item)) return;
    m_volume.m_dUnitPrice[static_cast<std::size_t>(item)] = price;
    m_volume.CalcCost();
}

CostGridSpec AbutmentCostGrid() {
    CostGridSpec grid;
    grid.rows = {{CTarvoVolume::kConcreteWallItem, "ｺﾝｸﾘｰﾄ", "竪壁部", "m3"},
                 {CTarvoVolume::kConcreteFootingItem, "ｺﾝｸﾘｰﾄ", "底版部", "m3"},
                 {CTarvoVolume::kFormworkItem, "型枠", "普通型枠", "m2"},
                 {CTarvoVolume::kRebarWallItem, "鉄筋", "竪壁部", "tf"},
                 {CTarvoVolume::kRebarFootingItem, "鉄筋", "底版部", "tf"},
                 {CTarvoVolume::kExcavationItem, "掘削", "掘削", "m3"}};
    // Column 5 as the pier's, 800 twips: "円/m3" is cut at 700 in the desktop's font.
    grid.colWidths = {700, 1000, 1000, 700, 1000, 800, 1000};
    grid.quantityFormat = "%10.1f";
    grid.moneyFormat = "%10.0f";
    return grid;
}

bool CalculateCost(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    if (model.IsCalcDone(kQuantitiesDoneMask, 0) == 0) {
        platform::ShowMessage(kQuantitiesFirstMessage, platform::MessageIcon::Warning);
        return false;
    }
    // The grid is where the unit prices are entered: it opens on a stored price beyond its range so
    // that the engineer can mend it, but on nothing else that no dialog accepts.
    if (!input_bounds::CheckWithinDialogs(calc::AbutmentInputValuesBesidesPrices(model),
                                          input_bounds::When::Calculating))
        return false;
    CTarvoVolume copy;
    copy.Copy(model.GetVolume());
    if (forms::OpenDialog(opener, kAbutmentCostCalcDialog, copy) != forms::kIdOk) return false;
    model.GetVolume().Copy(copy);
    document.SetModifiedFlag(true);
    // A price still beyond the range prices nothing: the prices are kept as entered, the cost is
    // not calculated and holds no amount.
    if (!calc::CheckAbutmentInput(model, input_bounds::When::Calculating)) {
        model.ClearCalcDone(kCostDoneMask);
        model.GetVolume().m_dCost.fill(0.0);
        model.GetVolume().m_dValues[CTarvoVolume::kTotalCostValue] = 0.0;
        return true;
    }
    model.SetCalcDone(kCostDoneMask, 1);
    return true;
}

}  // namespace abutment::ui
