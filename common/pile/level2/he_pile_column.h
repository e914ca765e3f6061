#pragma once
// One pile row of a level-2 case of the pile-foundation program's analysis, with its members (the
// pieces of pile between two points, from the pile head down) and the values of the diagram of
// bending moment and horizontal subgrade reaction that the row scan derives.

#include "common/pile/level2/he_pile_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CHePileMemberInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 3), eight int32, twelve doubles, from version 1 a double and an
    // int32, from version 2 a double, from version 3 a double (else a copy of the top ratio).
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 3;
    std::int32_t m_nPlastic = 0;  // counts as plastic in the row scan
    std::int32_t m_nMark = 0;     // marks its row
    std::array<std::int32_t, 3> m_nSettings{};
    // Where its moment-curvature curve stands in the direction's root: list, holder, curve.
    std::int32_t m_nCurveList = 0;
    std::int32_t m_nCurveObject = 0;
    std::int32_t m_nCurveIndex = 0;
    double m_dLength = 0.0;
    std::array<double, 2> m_dValues11{};
    double m_dMomentFactor = 0.0;  // multiplied by an end moment in the row scan
    double m_dTopRatio = 0.0;
    double m_dBottomRatio = 0.0;
    double m_dValue16 = 0.0;
    double m_dBottomMoment = 0.0;
    double m_dValue18 = 0.0;
    double m_dMemberMoment = 0.0;
    std::array<double, 2> m_dValues20{};
    double m_dValue22 = 0.0;
    std::int32_t m_nSetting23 = 0;
    double m_dValue24 = 0.0;
    double m_dValue25 = 0.0;
};

// A record that the analysis names in its documents without any content: its Serialize reads and
// writes nothing.
class CHeMakingMemberInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive&) override {}

    std::array<std::int32_t, 3> m_nIndexes{-1, -1, -1};
    std::int32_t m_nValue = 0;
    std::array<double, 2> m_dValues{};
};

class CHePileColumnInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using MemberList = std::vector<std::unique_ptr<CHePileMemberInfo>>;

    CHePileColumnInfo() = default;
    CHePileColumnInfo(const CHePileColumnInfo&) = delete;
    CHePileColumnInfo& operator=(const CHePileColumnInfo&) = delete;

    // int32 version (written as 3), six int32, thirteen doubles, from version 2 three doubles (else
    // 0), from version 1 the two points, four doubles and the row mark (else their initial values),
    // from version 3 three doubles (else 0), the springs, then the members as an object list.
    void Serialize(platform::Archive& ar) override;

    CHePileMemberInfo* GetMember(std::ptrdiff_t index) const;
    std::size_t GetMemberCount() const { return m_members.size(); }
    void AddMember(std::unique_ptr<CHePileMemberInfo> member) {
        if (member) m_members.push_back(std::move(member));
    }
    void ClearMembers() { m_members.clear(); }

    std::int32_t m_nVersion = 3;
    std::int32_t m_nSetting2 = 0;
    std::int32_t m_nRowNumber = 0;  // reported with the largest pile-head moment
    std::int32_t m_nMark = 0;       // start value of the row mark in the row scan
    std::array<std::int32_t, 2> m_nSettings5{};
    std::int32_t m_nPileCount = 0;
    double m_dPosition = 0.0;
    std::array<double, 3> m_dValues9{};
    double m_dHeadMoment = 0.0;  // pile-head moment
    std::array<double, 2> m_dValues13{};
    double m_dHeadEndMoment = 0.0;  // end moment at the top of the first member
    double m_dValue16 = 0.0;
    double m_dAxialForce = 0.0;       // per pile
    double m_dHorizontalForce = 0.0;  // per pile
    std::array<double, 2> m_dValues19{};
    std::array<double, 3> m_dValues21{};
    // Results of the row scan.
    std::int32_t m_nReferencePoint = -1;
    std::int32_t m_nCriticalPoint = -1;
    double m_dLargestYield = 0.0;
    double m_dLargestMemberMoment = 0.0;
    double m_dLargestMomentDepth = 0.0;
    double m_dLargestEndRatio = 0.0;
    std::int32_t m_nRowMark = 0;
    std::array<double, 3> m_dValues31{};
    CHePileBaneBase m_springs;

private:
    MemberList m_members;
};
