#pragma once
// The options of a pile-foundation document: the design-standard edition, the unit system and the
// gravity its values were entered and computed in.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace platform {
class Archive;
}

class CZWPileOption : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (as held), int32 edition index, int32 unit system, double gravity.
    void Serialize(platform::Archive& ar) override;
    virtual void CopyFrom(const CZWPileOption& other) { *this = other; }
    // The program-wide unit system, edition and gravity take these values.
    void ApplyToGlobals() const;

    std::int32_t m_nVersion = 0;
    std::int32_t m_nEdition = 4;
    std::int32_t m_nUnitSystem = 1;  // 1 SI units, 0 gravitational units
    double m_dGravity = 9.80665;
};
