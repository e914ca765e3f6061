#pragma once
// The pile rows of one axis of the abutment's pile arrangement. A row record has the layout of the
// pier's row (version, coordinate, inclination, pile count, reduction factor, no version branch);
// the list keeps the axis length, a symmetry flag and whether the rows' reduction factors differ.
//
// Both are embedded in the arrangement and written in place, never through the object writer, so
// they carry no class record (the pile-foundation model's records of these names do).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

namespace abutment {

class CPilePosition {
public:
    // Bytes of one stored row.
    static constexpr std::size_t kStoredSize = 4 + 8 + 8 + 4 + 8;

    // Version, coordinate, inclination, pile count, reduction factor.
    void Serialize(platform::Archive& ar);

    std::int32_t m_nVersion = 0;
    double m_dPosition = 0.0;     // m from the footing centre along the axis
    double m_dInclination = 0.0;  // degrees
    std::int32_t m_nPileCount = 0;
    double m_dReduction = 0.0;    // reduction factor of the row
};

class CPilePositionArr {
public:
    static constexpr std::int32_t kCurrentVersion = 1;

    // Version, row count, symmetry flag, axis length, the reduction-factors-differ flag (from
    // version 1 on; 0 for an older list), then the rows. A row count that the bytes left cannot hold
    // is refused before a row is made. The version is 1 afterwards.
    void Serialize(platform::Archive& ar);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Null for an index outside the rows.
    const CPilePosition* GetRow(int index) const;
    CPilePosition* GetRow(int index);
    // Resizes to count rows (new rows constructed); a negative count empties the list.
    void SetRowCount(int count);
    // Sets the flag when a row's reduction factor differs from the first row's by more than 0.0001.
    void UpdateReductionsDiffer();

    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_nSymmetric = 0;
    double m_dLength = 0.0;  // axis length: the footing length along the axis, m
    std::int32_t m_nReductionsDiffer = 0;
    std::vector<CPilePosition> m_rows;
};

}  // namespace abutment
