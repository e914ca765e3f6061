/*
 * Stores the quantity record and prices its items. CalcCost turns quantities and unit prices into
 * item costs and their total, so it has to run again after either changes; Serialize stores the
 * costs as they stand.
 */
#include "abutment/model/structure/volume.h"

#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTarvoVolume, platform::PersistentObject, 0)

void CTarvoVolume::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nFlag);
    // The quantities are the quantity calculation's results, the costs and the total the cost
    // calculation's: a number of either that is not finite names its own results when it is saved.
    using Group = platform::Archive::ResultGroup;
    for (int value = 0; value < kValueCount; ++value) {
        // The total is tested first because its position 9 also passes the test for quantities:
        // values 0 to 5 get group 0, 6 to 8 the quantity group, 9 the cost group.
        const Group group(ar, value == kTotalCostValue ? kCostResults : value >= kFirstQuantityValue ? kQuantityResults : 0);
        ar.Transfer(m_dValues[static_cast<std::size_t>(value)]);
    }
    {
        const Group quantities(ar, kQuantityResults);
        // Part is the outer loop, so the stream runs across the array's [row][part] order.
        for (int part = 0; part < kPartCount; ++part) {
            for (auto& row : m_dQuantity) ar.Transfer(row[static_cast<std::size_t>(part)]);
        }
    }
    for (int item = 0; item < kItemCount; ++item) {
        ar.Transfer(m_dUnitPrice[static_cast<std::size_t>(item)]);
        // Opened after the unit price, which is an input and must not be named as a cost result.
        const Group cost(ar, kCostResults);
        ar.Transfer(m_dCost[static_cast<std::size_t>(item)]);
    }
}

double CTarvoVolume::FormworkPartCost(int part) const {
    if (part < 0 || part >= kPartCount) return 0.0;
    return RoundDesignValue(m_dUnitPrice[kFormworkItem] * m_dQuantity[kFormworkRow][part] * 0.001, 0);
}

void CTarvoVolume::CalcCost() {
    // Yen to thousand yen, rounded to whole thousands.
    auto cost = [](double price, double quantity) { return RoundDesignValue(price * quantity * 0.001, 0); };
    const auto& q = m_dQuantity;
    auto& c = m_dCost;
    const auto& p = m_dUnitPrice;
    c[kConcreteWallItem] = cost(p[kConcreteWallItem], q[kConcreteRow][kWallPart]);
    c[kConcreteFootingItem] = cost(p[kConcreteFootingItem], q[kConcreteRow][kFootingPart]);
    // Each part is rounded before the sum: 1.4 and 1.4 thousand yen give 1 + 1 = 2, while rounding
    // their sum of 2.8 would give 3.
    c[kFormworkItem] = FormworkPartCost(kWallPart) + FormworkPartCost(kFootingPart);
    c[kRebarWallItem] = cost(p[kRebarWallItem], q[kRebarRow][kWallPart]);
    c[kRebarFootingItem] = cost(p[kRebarFootingItem], q[kRebarRow][kFootingPart]);
    c[kExcavationItem] = RoundDesignValue(m_dValues[kExcavationValue] * p[kExcavationItem] * 0.001, 0);
    // Adds the costs already rounded, so the total agrees with the item figures.
    m_dValues[kTotalCostValue] = c[kExcavationItem] + c[kRebarFootingItem] + c[kRebarWallItem] + c[kFormworkItem] +
                                 c[kConcreteFootingItem] + c[kConcreteWallItem];
}

}  // namespace abutment
