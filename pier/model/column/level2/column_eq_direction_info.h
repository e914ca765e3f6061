#pragma once
// Everything of one direction of the column's level-2 check: per motion type the loads and factors
// (superstructure weight, eccentric moments, safety factor, height of the inertia force), the
// natural periods per side, the entered seismic coefficients, the damping values, the results
// [side][motion type] and the stress-strain records of the heights at which a column section
// begins.

#include "common/rc/level2/rc_segment_records.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/positions/column_position_base.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pier {

// The level-2 state values of the column section that begins at a height.
class CColumnStressStrainLineInfo : public CColumnPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    CColumnStressStrainLineInfo() = default;

    // The position, reserved int32, the stress data.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnPositionBase& other) override;

    std::int32_t m_nLineReserved = 0;
    CRcSegmentStressData m_stressData;
};

class CColumnEqDirectionInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CColumnEqDirectionInfo();
    ~CColumnEqDirectionInfo() override;
    CColumnEqDirectionInfo(const CColumnEqDirectionInfo&) = delete;
    CColumnEqDirectionInfo& operator=(const CColumnEqDirectionInfo&) = delete;

    // Version (written as 0), dead-load case; dead-load moment term, WP; per motion type α, Me,
    // Me total, reserved, WT, WU, h, extra weight, arbitrary dead load and its moment; T per side;
    // the four entered coefficients; damping constant and cD; the extra weight factor and the five
    // further values; the four results [0][0], [0][1], [1][0], [1][1]; the stress-strain records.
    void Serialize(platform::Archive& ar) override;
    // Every field, the four results and copies of the stress-strain records.
    void CopyFrom(const CColumnEqDirectionInfo& other);

    // ---- stress-strain records ----
    void RemoveAllItems() { m_lines.clear(); }
    std::size_t GetItemCount() const { return m_lines.size(); }
    // Null when i is out of range.
    CColumnStressStrainLineInfo* GetItem(std::ptrdiff_t i) const;
    // The first record whose height differs from y by less than 0.0001.
    CColumnStressStrainLineInfo* FindItemByHeight(double y) const;
    // Before the first record that stands higher; a record of equal height goes after the others.
    void AddItemSorted(std::unique_ptr<CColumnStressStrainLineInfo> record);

    // WT[t] = 0.3·WP + WU[t]; returns t. Nothing for a motion type other than 0 or 1.
    int UpdatePeriodWeight(int motionType);
    // cD from the damping constant h: 1.0 below 0.1, 0.9 below 0.12, 0.8 below 0.15, else 0.7.
    void UpdateDampingFactor();
    // Whether the result of the side and motion type is present; motion type −1 asks for type I
    // and, in editions above 2, type II as well (either present). 0 for indices out of range.
    int HasLevel2Result(int side, int motionType) const;
    // Sets cP of the result and its equivalent weight W = WU + extra weight × factor + cP·WP (+ the
    // step earth pressure's vertical force with withEarthPressure), rounded to 1 decimal in SI
    // units, else 2.
    void ComputeEquivalentWeight(int side, int motionType, int withEarthPressure);

    // The vertical force and the moment of the earth pressure behind the footing step at the column
    // base for a motion type (the record keeps them in its arbitrary-dead-load slots).
    double GetStepEarthPressureV(int motionType) const { return m_dArbitraryDeadLoad[static_cast<std::size_t>(motionType)]; }
    double GetStepEarthPressureM(int motionType) const { return m_dArbitraryDeadMoment[static_cast<std::size_t>(motionType)]; }
    void SetStepEarthPressure(int motionType, double V, double M) {
        m_dArbitraryDeadLoad[static_cast<std::size_t>(motionType)] = V;
        m_dArbitraryDeadMoment[static_cast<std::size_t>(motionType)] = M;
    }

    // The result of side and motion type; null for indices out of range.
    CColumnLevel2Result* GetLevel2Result(int side, int motionType);
    const CColumnLevel2Result* GetLevel2Result(int side, int motionType) const {
        return const_cast<CColumnEqDirectionInfo*>(this)->GetLevel2Result(side, motionType);
    }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nDeadLoadCase = 0;
    std::array<double, 2> m_dAlpha{2.4, 1.2};   // [type]
    std::array<double, 2> m_dMe{};               // eccentric moment at the top of the cap beam
    double m_dDeadLoadMomentTerm = 0.0;
    std::array<double, 2> m_dMeTotal{};
    std::array<double, 2> m_dReserved{};
    std::array<double, 2> m_dWT{};               // WU + 0.3·WP
    std::array<double, 2> m_dWU{};
    double m_dWP = 0.0;
    std::array<double, 2> m_dT{};                // [side], s
    std::array<std::array<double, 2>, 2> m_dKhInput{};  // [side][type]
    double m_dDamping = 0.0;                     // damping constant h
    double m_dCD = 1.0;
    std::array<double, 2> m_dHeight{};           // of the inertia force above the column base
    std::array<double, 2> m_dExtraWeight{};
    double m_dExtraWeightFactor = 0.0;
    std::array<double, 5> m_dFurther{};
    std::array<double, 2> m_dArbitraryDeadLoad{};    // step earth pressure's V at the base (GetStepEarthPressureV)
    std::array<double, 2> m_dArbitraryDeadMoment{};  // and its moment (GetStepEarthPressureM)
    std::array<std::array<CColumnLevel2Result, 2>, 2> m_results;  // [side][type]

private:
    std::vector<std::unique_ptr<CColumnStressStrainLineInfo>> m_lines;
};

}  // namespace pier
