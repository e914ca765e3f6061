#pragma once
// The pile rows of the pier's pile foundation along one plan axis: per row its coordinate from the
// footing centre, the inclination of its piles, the number of piles standing in it and the depth of
// the footing underside at the row (the pile-head level), with the axis's symmetry switch and the
// span over which its rows are spaced evenly.

#include "platform/core/persistent_object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

namespace pier {

// One pile row.
class CTarvoPilePosition : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kStoredSize = 4 + 8 + 8 + 4 + 8;

    // Version (as held), coordinate, inclination, pile count, pile-head level.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoPilePosition& other) { *this = other; }
    // 1 when the coordinates differ by less than 0.0001 and the pile counts are equal.
    int IsSameRow(const CTarvoPilePosition& other) const;

    std::int32_t m_nVersion = 0;
    double m_dPosition = 0.0;     // "座標", m from the footing centre
    double m_dInclination = 0.0;  // "斜角(度)"
    std::int32_t m_nPileCount = 0;  // "本数"
    double m_dHeadLevel = 0.0;    // footing underside depth at the row (rows of the step direction)
};

// The rows of one axis.
class CTarvoPilePositionArr : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (written as 1), row count, symmetric, span, levels differ (from version 1 on; an older
    // list reads 0), then the rows. A row count that the bytes left cannot hold is refused before
    // any row is made.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoPilePositionArr& other) { *this = other; }

    // A new count replaces the rows by that many default rows (none for 0 or less); the same count
    // keeps them.
    void SetSize(int count);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The row, or null for an index outside the rows.
    const CTarvoPilePosition* GetRow(int row) const;
    CTarvoPilePosition* GetRow(int row);

    std::int32_t m_nVersion = 1;
    std::int32_t m_bSymmetric = 1;     // a pile switched on or off is mirrored across this axis
    double m_dSpan = 0.0;              // length over which the rows are spaced evenly
    std::int32_t m_bLevelsDiffer = 0;  // pile-head levels differ by more than 0.0001
    std::vector<CTarvoPilePosition> m_rows;
};

}  // namespace pier
