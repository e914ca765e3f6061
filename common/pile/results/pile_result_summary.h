#pragma once
// The displacement of the footing origin for one load case, and the extreme pile-head values of
// one head condition over all rows with the rows (and results within them) where they occur.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

class CPileVariance : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    enum Value {
        kHorizontal = 0,          // of the footing origin, mm
        kVertical = 1,            // mm
        kRotation = 2,            // radians
        kAtProtrusion = 3,        // horizontal, at the depth of the protrusion length, mm
        kAtGroundSurface = 4,     // horizontal, at the design ground surface, mm
    };

    // int32 version (as held), then the five values.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 0;
    std::array<double, 5> m_dValues{};
};

class CSafetyPileResultByHead : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // One of the three groups that follow the row of the largest pile-head moment magnitude.
    struct Group {
        double first = 0.0;
        double second = 0.0;
        std::int32_t row = 0;
        double value = 0.0;
    };

    // int32 version (written as 1), the row and value of the largest axial reaction and the moment
    // there, the row and value of the smallest axial reaction and its three pairs (a1, b1, a2, b2,
    // a3, b3), the row of the largest value-3 magnitude, the three groups (double, double, int32,
    // double), six doubles, then from version 1 on the six result indexes (0 in older files).
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 1;
    std::int32_t m_nMaxAxialRow = 0;
    double m_dMaxAxial = 0.0;
    double m_dMomentAtMaxAxial = 0.0;
    std::int32_t m_nMinAxialRow = 0;
    double m_dMinAxial = 0.0;
    std::array<std::array<double, 2>, 3> m_dMinAxialPairs{};  // (a, b) pairs
    std::int32_t m_nMaxHeadMomentRow = 0;
    std::array<Group, 3> m_groups{};
    std::array<double, 6> m_dTrailing{};
    std::array<std::int32_t, 6> m_nResultIndexes{};
};
