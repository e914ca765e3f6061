#pragma once
// The level-2 case records of older documents: CEqCaseInfoV2 (documents 2.10 to 2.99, the pile rows
// alone) and CEqCaseInfo (3.00 to 3.03, a force table with pile rows). Both carry the side of the
// inertia force, buoyancy, the soil constants and the ground-motion type; reading such a document
// turns them into the level-2 foundation results.

#include "common/pile/reactions/case_with_pile_react.h"

#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

class CEqCaseInfoV2 : public CCaseWithPileReactV2 {
    ZW_DECLARE_PERSISTENT()

public:
    // The pile rows with their version, then the five ints.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CCaseWithPileReactV2& other) override;

    std::int32_t m_nReserved = 0;  // kept and written, not converted
    std::int32_t m_nSide = 0;
    std::int32_t m_nBuoyancy = 0;  // non-zero: considered
    std::int32_t m_nSoilConstant = 0;
    std::int32_t m_nGroundMotion = 0;
};

class CEqCaseInfo : public CCaseWithPileReact {
    ZW_DECLARE_PERSISTENT()

public:
    // The force table with the pile rows, version (as held), side, buoyancy, soil constants, motion
    // type. A version-0 record's buoyancy reads 1 when non-zero; the version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    void CopyFrom(const CEqCaseInfo& other);
    // From a record of 2.10 to 2.99: its pile rows (the forces emptied), version 1, side, soil
    // constants and motion type, and buoyancy 1 when the old one is non-zero.
    void CopyFromV2(const CEqCaseInfoV2& old);

    std::int32_t GetGroundMotionType() const override { return m_nGroundMotion; }
    void SetGroundMotionType(std::int32_t type) override { m_nGroundMotion = type; }
    std::int32_t GetSoilConstantCase() const override { return m_nSoilConstant; }
    void SetSoilConstantCase(std::int32_t value) override { m_nSoilConstant = value; }

    std::int32_t m_nEqVersion = 1;
    std::int32_t m_nSide = 0;          // side of the inertia force
    std::int32_t m_nBuoyancy = 0;      // 0 ignored, 1 considered
    std::int32_t m_nSoilConstant = 0;  // 0 not reduced, 1 reduced
    std::int32_t m_nGroundMotion = 0;  // 0 type I, 1 type II
};
