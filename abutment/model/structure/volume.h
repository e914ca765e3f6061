#pragma once
// Quantities and approximate construction cost of the abutment: what the quantity calculation
// stores (concrete, formwork and reinforcement by member part, the excavation), a unit price per
// cost item in yen, and the cost of each item and the total in thousand yen.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

namespace abutment {

class CTarvoVolume : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kValueCount = 10;
    static constexpr int kItemCount = 11;
    static constexpr int kRowCount = 5;
    static constexpr int kPartCount = 3;  // 0 "梁部", 1 "竪壁部", 2 "底版部"
    // Quantity values: the inputs of the quantity data ("数量計算ﾃﾞｰﾀ") in the dialog's order, then
    // the excavation and the total cost.
    static constexpr int kSlopeAngleValue = 0;        // "斜面の勾配 α", degrees
    static constexpr int kExcavationDepthValue = 1;   // H from the underside at the wall centre, m
    static constexpr int kExcavationMarginValue = 2;  // "掘削余裕幅 ｄ", m
    static constexpr int kExcavationSlopeValue = 3;   // n of "掘削勾配(1:n)"
    static constexpr int kWallRebarRateValue = 4;     // rebar per m3 of wall concrete
    static constexpr int kFootingRebarRateValue = 5;  // rebar per m3 of footing concrete
    static constexpr int kFirstQuantityValue = 6;  // the values from here on are results
    static constexpr int kExcavationValue = 8;  // "掘削", m3
    static constexpr int kTotalCostValue = 9;   // total approximate cost, thousand yen
    // The calculation bits of the model root (CTarvoACalc::kQuantities and kCost) whose results the
    // record holds.
    static constexpr std::int32_t kQuantityResults = 0x800;
    static constexpr std::int32_t kCostResults = 0x1000;
    // Rows of the per-part quantities.
    static constexpr int kConcreteRow = 1;  // m3
    static constexpr int kFormworkRow = 2;  // m2
    static constexpr int kRebarRow = 4;
    static constexpr int kWallPart = 1;
    static constexpr int kFootingPart = 2;
    // Cost items that CalcCost prices.
    static constexpr int kConcreteWallItem = 1;
    static constexpr int kConcreteFootingItem = 2;
    static constexpr int kFormworkItem = 3;
    static constexpr int kRebarWallItem = 6;
    static constexpr int kRebarFootingItem = 7;
    static constexpr int kExcavationItem = 10;

    // Version, flag, the ten values, the per-part quantities column by column (each part's five
    // rows), then eleven pairs (unit price, cost); both directions alike.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CTarvoVolume& other) { *this = other; }
    // The costs of items 1, 2, 3, 6, 7 and 10 and the total from the quantities and unit prices,
    // each product rounded to thousand yen on its own; the other items keep their costs.
    void CalcCost();
    // The formwork cost of part kWallPart or kFootingPart as CalcCost adds it into the formwork item:
    // area × unit price × 0.001 rounded half up to whole thousand yen.
    double FormworkPartCost(int part) const;

    std::int32_t m_nVersion = 0;
    std::int32_t m_nFlag = 1;  // an option of the quantity data, stored and copied
    std::array<double, kValueCount> m_dValues{};
    std::array<std::array<double, kPartCount>, kRowCount> m_dQuantity{};  // [row][part]
    std::array<double, kItemCount> m_dUnitPrice{};  // yen per unit
    std::array<double, kItemCount> m_dCost{};       // thousand yen
};

}  // namespace abutment
