#pragma once
// The pile-head results of one pile row for one load case: per head condition (0 rigid, 1 hinged)
// one result for each group of the row's piles that behave alike (all of them without lateral flow;
// with it, the piles that meet the same lateral-flow force).

#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CPileColumnResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Where the named values stand in m_dValues (value n of the result at index n − 1).
    enum Value {
        kAxialForce = 0,        // along the pile axis
        kNormalForce = 1,       // at right angles to the pile axis
        kHeadMoment = 2,
        kVerticalReaction = 3,
        kHorizontalReaction = 4,
        kMaxMoment = 5,         // the largest moment below the pile head
        kMaxMomentDepth = 6,
        kMaxShear = 7,          // the largest shear below the pile head
        kMaxShearDepth = 8,
        kMomentAtMaxShear = 9,  // the moment at the depth of the largest shear
        // Horizontal displacements, mm: at the pile head, at the protrusion, at the design ground.
        kHeadDisplacement = 10,
        kProtrusionDisplacement = 11,
        kGroundDisplacement = 12,
    };
    static constexpr std::size_t kValueCount = 14;

    // int32 version (written as 1), the fourteen values, then from version 1 on the force index,
    // the first force and the pile count (an older result reads -1, 0, 0).
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CPileColumnResult> Clone() const { return std::make_unique<CPileColumnResult>(*this); }

    std::int32_t m_nVersion = 1;
    std::array<double, kValueCount> m_dValues{};
    std::int32_t m_nForceIndex = -1;  // the lateral-flow force its piles meet; -1 without lateral flow
    std::int32_t m_nFirstForce = 0;   // the first force index at which such a pile stands
    std::int32_t m_nPileCount = 0;    // piles of the row it stands for
};

class CPileColumnResultRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using ResultList = std::vector<std::unique_ptr<CPileColumnResult>>;

    CPileColumnResultRoot() = default;
    CPileColumnResultRoot(const CPileColumnResultRoot&) = delete;
    CPileColumnResultRoot& operator=(const CPileColumnResultRoot&) = delete;

    // int32 version (written as 0), the row position, then the condition-0 and condition-1 lists as
    // object lists.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileColumnResultRoot& other);
    std::unique_ptr<CPileColumnResultRoot> Clone() const;

    // Null unless condition is 0 or 1 and index lies in its list.
    CPileColumnResult* GetResult(int condition, std::ptrdiff_t index) const;
    std::size_t GetResultCount(int condition) const;
    // Appends to the list of condition 0 or 1 (ignored otherwise).
    void AddResult(int condition, std::unique_ptr<CPileColumnResult> result);
    void ClearResults();

    std::int32_t m_nVersion = 0;
    double m_dPosition = 0.0;  // coordinate of the row in the arrangement

private:
    std::array<ResultList, 2> m_results;
};
