#pragma once
// Positions along the abutment's wall (竪壁) at which the bending and shear diagrams of the wall
// check are evaluated, heights in metres above the wall base. Each position carries kind bits
// saying why it exists; where a quantity jumps, the pairs keep the value just below (lower side)
// and just above (upper side) as two positions at one height.

#include "common/rc/check/rc_shear_answer.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

namespace abutment {

namespace WallKind {
inline constexpr std::int32_t kDivision = 0x001;       // division point of the bending diagram
inline constexpr std::int32_t kBase = 0x002;           // wall base
inline constexpr std::int32_t kTop = 0x004;            // top of the checked range
inline constexpr std::int32_t kChangeBelow = 0x008;    // section change of the wall bars, lower side
inline constexpr std::int32_t kChangeAbove = 0x010;    // upper side
inline constexpr std::int32_t kAnyloadBelow = 0x020;   // height of an arbitrary load, lower side
inline constexpr std::int32_t kAnyloadAbove = 0x040;   // upper side
inline constexpr std::int32_t kBarRangeBelow = 0x080;  // boundary of a shear-bar range, lower side
inline constexpr std::int32_t kBarRangeAbove = 0x100;  // upper side
inline constexpr std::int32_t kNoBarsAbove = 0x200;    // the arrangement above the change counts no bars on the face
inline constexpr std::int32_t kLowerSides = 0x0A8;
inline constexpr std::int32_t kUpperSides = 0x150;
}  // namespace WallKind

// Heights closer than this are one height.
inline constexpr double kWallHeightTolerance = 0.0001;

class CWallPositionBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CWallPositionBase(double height = 0.0) : m_dHeight(height) {}

    // The four ints, then the height; no object version.
    void Serialize(platform::Archive& ar) override;
    // The base values; the derived positions also their own from a position of their class.
    virtual void Copy(const CWallPositionBase& other);
    // A new position of the same class holding a copy.
    virtual std::unique_ptr<CWallPositionBase> Clone() const;

    bool Has(std::int32_t bits) const { return (m_nKinds & bits) != 0; }

    std::int32_t m_nSpare = 0;
    std::int32_t m_nKinds = 0;
    std::int32_t m_nSegment = -1;    // section-change upper sides at or below, counted from 0
    std::int32_t m_nBarRange = -1;   // shear-bar range that applies here
    double m_dHeight = 0.0;
};

// A position of the bending diagram of a face.
class CWallMrInfo : public CWallPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    using CWallPositionBase::CWallPositionBase;

    // The base part, the int, the resisting moment, the acting moment.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallPositionBase& other) override;
    std::unique_ptr<CWallPositionBase> Clone() const override;

    std::int32_t m_nWord = 0;
    double m_dResistingMoment = 0.0;  // |resisting moment| of the section here
    double m_dActingMoment = 0.0;     // moment of the face's governing case here, signed
};

// A position of a shear case, with the shear check at its height.
class CWallShearInfo : public CWallPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    using CWallPositionBase::CWallPositionBase;

    // The base part, the int, then the shear result in place.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallPositionBase& other) override;
    std::unique_ptr<CWallPositionBase> Clone() const override;

    std::int32_t m_nWord = 0;
    CRcBeamShearResult m_result;
};

// The height of an arbitrary load on the wall.
class CWallMrAnyloadPos : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // The int, then the height.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallMrAnyloadPos& other) { *this = other; }

    std::int32_t m_nWord = 0;
    double m_dHeight = 0.0;
};

}  // namespace abutment
