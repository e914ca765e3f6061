#pragma once
// The pile rows of one plan axis of a pile foundation: per row its coordinate, the inclination of
// its piles, the number of piles and the group-pile reduction factor.

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

// One pile row.
class CPilePosition : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Bytes of the shortest stored row (version 0, without the group factor).
    static constexpr std::size_t kMinStoredSize = 4 + 8 + 8 + 4;

    // int32 version, position, inclination, int32 pile count, then the group factor from version 1
    // on (a version-0 row reads 1.0). Written as version 1.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 1;
    double m_dPosition = 0.0;     // coordinate of the row along its axis, m
    double m_dInclination = 0.0;  // inclination of the row's piles, degrees (0 = vertical)
    std::int32_t m_nPileCount = 0;
    double m_dGroupFactor = 1.0;  // group-pile reduction factor
};

// The rows of one axis.
class CPilePositionArr : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, int32 row count, int32 axis value, double axis value, int32 inclined flag (from
    // version 1 on; recomputed for a version-0 list), then the rows inline. Written as version 1. A
    // row count that the bytes left cannot hold is refused before any row is made.
    void Serialize(platform::Archive& ar) override;

    // 1 as soon as one row's piles stand inclined.
    void UpdateInclinedFlag();
    void CopyFrom(const CPilePositionArr& other);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The row, or null for an index outside the rows.
    const CPilePosition* GetRow(int row) const;
    CPilePosition* GetRow(int row);

    std::int32_t m_nVersion = 1;
    std::int32_t m_nAxisValue = 1;     // stored and copied only
    double m_dAxisValue = 0.0;         // read and set by the pile-foundation model
    std::int32_t m_bInclined = 0;
    std::vector<CPilePosition> m_rows;
};
