#pragma once
// The pile reactions of one load case, pile row by pile row: per pile its vertical reaction R, its
// horizontal reaction H and its pile-head moment M (per pile: kN/本 and kN･m/本 in SI units, tf/本
// and tf･m/本 in gravitational units). Entered by the user or taken over from a pile-foundation
// document; the footing checks, the pile-reaction page and the report read them.

#include "platform/core/persistent_object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

class PileRowLayout;

// The reaction of one pile.
class CPileReactInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kStoredSize = 4 + 3 * 8;

    // int32 version (written back as read), R, H, M.
    void Serialize(platform::Archive& ar) override;
    virtual void CopyFrom(const CPileReactInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    double m_dR = 0.0;
    double m_dH = 0.0;
    double m_dM = 0.0;
};

// The reactions of the piles of one row, in the row's order.
class CPileRowReactInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kMinStoredSize = 4 + 2;

    // int32 version (written back as read), count, the reactions inline. Reading replaces the row.
    void Serialize(platform::Archive& ar) override;
    virtual void CopyFrom(const CPileRowReactInfo& other) { *this = other; }

    // n <= 0 empties the row; otherwise trims from the tail or appends zeroed reactions.
    void SetSize(int n);
    int GetCount() const { return static_cast<int>(m_reacts.size()); }
    // 1, or 0 with out unchanged for an index outside the row.
    int GetReact(int index, CPileReactInfo& out) const;
    int SetReact(int index, const CPileReactInfo& in);
    // Every reaction becomes a copy of the first.
    void FillWithFirst();

    std::int32_t m_nVersion = 0;
    std::vector<CPileReactInfo> m_reacts;
};

// The rows of a load case, as the pier's results and case records keep them. Not a document
// class of its own: its owners write the count and the rows after their own version.
class PileRowReactList {
public:
    // Count, then the rows inline; a count the bytes left cannot hold is refused before any row is
    // made. Reading replaces the rows.
    void Serialize(platform::Archive& ar);
    // Sizes the rows to the arrangement's rows of a direction (no arrangement: no rows); the
    // reactions kept keep their values, new ones are zero.
    void MatchArrangement(const PileRowLayout* arrangement, int direction);
    // 1, or 0 with out unchanged when the row or the index is not stored.
    int GetReact(int row, int index, CPileReactInfo& out) const;
    int SetReact(int row, int index, const CPileReactInfo& in);
    int GetReactCount(int row) const;
    void FillRowsWithFirst();
    void AddRow(const CPileRowReactInfo& row) { m_rows.push_back(row); }
    // The row, or null when it is not stored.
    const CPileRowReactInfo* GetRow(int row) const;

    std::vector<CPileRowReactInfo> m_rows;
};

// The pile rows of one load case: a member of the pier's stability results of pile foundations.
class CPileReactRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written back as read), count, the rows inline.
    void Serialize(platform::Archive& ar) override;
    virtual void CopyFrom(const CPileReactRoot& other);

    void MatchArrangement(const PileRowLayout* arrangement, int direction) { m_rows.MatchArrangement(arrangement, direction); }
    int GetReact(int row, int index, CPileReactInfo& out) const { return m_rows.GetReact(row, index, out); }
    int SetReact(int row, int index, const CPileReactInfo& in) { return m_rows.SetReact(row, index, in); }
    int GetReactCount(int row) const { return m_rows.GetReactCount(row); }
    int GetRowCount() const { return static_cast<int>(m_rows.m_rows.size()); }
    void FillRowsWithFirst() { m_rows.FillRowsWithFirst(); }
    void AddRow(const CPileRowReactInfo& row) { m_rows.AddRow(row); }

    std::int32_t m_nVersion = 0;
    PileRowReactList m_rows;
};
