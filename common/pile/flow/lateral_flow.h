#pragma once
// The lateral movement of the ground against the piles: the data of the examination, per pile row
// the pressure distribution on its piles (linear from the top to the middle value over the upper
// interval, then to the bottom value over the lower interval), and groups of rows whose forces are
// equal.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CLateralFlowForce : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 2), same-as, pile count, position, top, middle and bottom
    // pressures, the loading width from version 1 on and the resultant from version 2 on (else 0).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CLateralFlowForce& other) { *this = other; }
    std::unique_ptr<CLateralFlowForce> Clone() const { return std::make_unique<CLateralFlowForce>(*this); }
    // The force of the whole distribution over intervals of thickness t1 and t2.
    void UpdateResultant(double upperThickness, double lowerThickness);

    std::int32_t m_nVersion = 2;
    std::int32_t m_nSameAs = -1;  // the first earlier force with the same pressures, or -1
    std::int32_t m_nPileCount = 0;
    double m_dPosition = 0.0;
    double m_dTop = 0.0;
    double m_dMiddle = 0.0;
    double m_dBottom = 0.0;
    double m_dLoadingWidth = 0.0;
    double m_dResultant = 0.0;
};

class CLateralFlowForceGroup : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 0), int32 count, then the entries. A count that is negative or that
    // the bytes left cannot hold is a damaged document.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CLateralFlowForceGroup> Clone() const { return std::make_unique<CLateralFlowForceGroup>(*this); }
    // n entries of 0 (none for n ≤ 0); returns 1.
    int SetCount(std::int32_t n);
    std::int32_t GetCount() const { return static_cast<std::int32_t>(m_entries.size()); }

    std::int32_t m_nVersion = 0;
    std::vector<std::int32_t> m_entries;  // indices of forces
};

class CAbutLateralFlowInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using ForceList = std::vector<std::unique_ptr<CLateralFlowForce>>;
    using GroupList = std::vector<std::unique_ptr<CLateralFlowForceGroup>>;
    static constexpr double kDepthTolerance = 0.0001;

    CAbutLateralFlowInfo() = default;
    CAbutLateralFlowInfo(const CAbutLateralFlowInfo&) = delete;
    CAbutLateralFlowInfo& operator=(const CAbutLateralFlowInfo&) = delete;

    // int32 version (written as 3), six int32, sixteen doubles, the layer thickness from version 1
    // and the pressure intensity from version 2 (else 0), an int32, the forces, and from version 3
    // the groups. A group entry that names no force, or a same-as index that names no earlier
    // force, is a damaged document.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CAbutLateralFlowInfo& other);

    // n ≤ 0 deletes every force; fewer deletes from the end; more appends clones of the last force
    // (new forces into an empty list).
    void SetForceCount(std::int32_t n);
    // Replaces the groups by n groups of one entry 0; 0 when a group cannot be made.
    int ResetGroups(std::int32_t n);
    // Elements by index; null, 0 or -1 outside the lists.
    CLateralFlowForce* GetForce(std::ptrdiff_t row) const;
    std::size_t GetForceCount() const { return m_forces.size(); }
    CLateralFlowForceGroup* GetGroup(std::ptrdiff_t index) const;
    std::size_t GetGroupCount() const { return m_groups.size(); }
    std::int32_t GetGroupSize(std::ptrdiff_t index) const;
    std::int32_t GetGroupEntry(std::ptrdiff_t index, std::ptrdiff_t k) const;
    // The pressure of row's force at a depth; 0 above the distribution, below it, or for a row
    // without a force.
    double GetPressureAtDepth(std::ptrdiff_t row, double depth) const;

    std::int32_t m_nVersion = 3;
    std::int32_t m_nExamined = 0;
    std::int32_t m_nSetting3 = 0;
    std::int32_t m_nResult = 0;
    std::int32_t m_nSetting5 = 0;
    std::int32_t m_nForcesEntered = 0;
    std::int32_t m_nSeismicCaseSetting = 0;
    std::array<double, 3> m_dValues8{};   // fields 8-10; the third a factor of the pressure intensity
    double m_dValue11 = 0.0;              // the other factor of the pressure intensity
    std::array<double, 2> m_dValues12{};  // fields 12-13
    double m_dFootingWidth = 0.0;
    std::array<double, 6> m_dValues15{};  // fields 15-20
    double m_dTopDepth = 0.0;
    double m_dUpperThickness = 0.0;
    double m_dLowerThickness = 0.0;
    double m_dLayerThickness = 0.0;
    double m_dPressureIntensity = 0.0;
    std::int32_t m_nSetting26 = 0;

private:
    void CheckLoadedIndexes() const;

    ForceList m_forces;
    GroupList m_groups;
};
