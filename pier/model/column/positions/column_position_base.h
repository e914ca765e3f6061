#pragma once
// A position along the column: what marks it (kind bits), the column section and the lateral-tie
// zone it lies in, its height above the column base (m) and whether it lies inside the hollow part.
// The bending and shear check positions, the level-2 points and the stress-strain records of the
// level-2 check build on it.

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

namespace pier {

// Kind bits of a column position. The pairs mark the two sides of a discontinuity, so that two
// positions at one height can hold the values just below and just above it.
namespace ColumnKind {
inline constexpr std::int32_t kDivision = 0x1;            // division point of the column height
inline constexpr std::int32_t kBase = 0x2;                // column base
inline constexpr std::int32_t kTop = 0x4;                 // column top (underside of the cap beam)
inline constexpr std::int32_t kHollowBottomSolid = 0x8;   // lower end of the hollow part, solid side below
inline constexpr std::int32_t kHollowBottomHollow = 0x10; // lower end, hollow side above
inline constexpr std::int32_t kHollowTopHollow = 0x20;    // upper end, hollow side below
inline constexpr std::int32_t kHollowTopSolid = 0x40;     // upper end, solid side above
inline constexpr std::int32_t kChangeBelow = 0x80;        // section change, section below
inline constexpr std::int32_t kChangeAbove = 0x100;       // section change, section above
inline constexpr std::int32_t kAnyloadBelow = 0x200;      // arbitrary load, side below (bending lists)
inline constexpr std::int32_t kAnyloadAbove = 0x400;      // arbitrary load, side above
inline constexpr std::int32_t kTieBelow = 0x800;          // change of lateral-tie zone, side below
inline constexpr std::int32_t kTieAbove = 0x1000;         // change of lateral-tie zone, side above
inline constexpr std::int32_t kNoBarChange = 0x2000;      // the section change leaves this face's bars
inline constexpr std::int32_t kHollowBits = 0x78;
inline constexpr std::int32_t kBelowSet = 0xAA8;          // every "side below" bit
inline constexpr std::int32_t kAboveSet = 0x1550;         // every "side above" bit
}  // namespace ColumnKind

// Heights closer than this are one height.
inline constexpr double kColumnHeightTolerance = 0.0001;

class CColumnPositionBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CColumnPositionBase(double height = 0.0) : m_dHeight(height) {}

    // Reserved, kinds, section index, tie-zone index (int32), height (double), region flag (int32).
    void Serialize(platform::Archive& ar) override;
    // The six position fields; the derived positions also take their own values from a position
    // of their class.
    virtual void CopyFrom(const CColumnPositionBase& other);
    // A new position of the same class holding a copy; null for the plain position and for the
    // stress-strain records, which their owners copy field by field.
    virtual std::unique_ptr<CColumnPositionBase> Clone() const { return nullptr; }

    bool Has(std::int32_t bits) const { return (m_nKinds & bits) != 0; }

    std::int32_t m_nReserved = 0;
    std::int32_t m_nKinds = 0;
    std::int32_t m_nSectionIndex = -1;  // column section, 0 at the base
    std::int32_t m_nTieZone = -1;       // lateral-tie zone, -1 without ties
    double m_dHeight = 0.0;             // above the column base, m
    std::int32_t m_nRegion = 0;         // 1 inside the hollow part
};

}  // namespace pier
