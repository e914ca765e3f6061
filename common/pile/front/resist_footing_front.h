#pragma once
// The level-2 resistance of the soil in front of the footing as the pile-foundation program keeps
// it: the soil values, and per direction the coefficient, loading width, face width and two groups
// of up to four passive-earth-pressure entries.

#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

// A setting and four values.
class CPassiveEPFootingFrontInfo : public IntAndDoublesRecord<4> {
    ZW_DECLARE_PERSISTENT()

public:
    void CopyFrom(const CPassiveEPFootingFrontInfo& other) { *this = other; }
};

class CResistFootingFrontDirectInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kEntriesPerGroup = 4;

    // int32 version, kH, BH, a value, B, then the two entry counts and all four entries of group 0
    // and of group 1. A version-0 record holds one count n for both groups and n entries of each.
    // A count outside 0..4 is a damaged document. Written as version 1.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CResistFootingFrontDirectInfo& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    double m_dKH = 0.0;
    double m_dBH = 0.0;
    double m_dValue = 0.0;
    double m_dWidth = 0.0;  // B of the footing face in this direction
    std::array<std::int32_t, 2> m_nEntryCounts{};  // used entries of each group
    std::array<std::array<CPassiveEPFootingFrontInfo, kEntriesPerGroup>, 2> m_entries;
};

class CResistFootingFrontInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Where the named values stand among the fourteen doubles.
    enum Value {
        kValue = 0, kKH0 = 1, kAlpha = 2, kE0 = 3, kEmbedment = 10, kValue16 = 11, kFootingHeight = 12,
        kContactHeight = 13,
    };

    // int32 version (written as 0), kind, distribution, setting, the fourteen doubles, then both
    // directions.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CResistFootingFrontInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nKind = 0;          // 1 kH entered per stratum, 0 derived from E0
    std::int32_t m_nDistribution = 0;  // non-zero uniform kH over the contact height
    std::int32_t m_nSetting = 0;
    std::array<double, 14> m_dValues{1.0};
    std::array<CResistFootingFrontDirectInfo, 2> m_directions;
};
