#pragma once
// Validity flags of the pier's stored results that the model root keeps itself (the cap beam and
// the column keep their own). A flag is 1 when its results are valid.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace pier {

class CTarvoCalcFlag : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Current layout (documents 4.11 and later), 44 bytes: version 0, then the ten flags in
    // member order.
    void Serialize(platform::Archive& ar) override;
    // Documents before 4.11: ten ints, quantities and cost ahead of slab and pile stability; files
    // before 3.00 had no slab and pile stability flags in the last two places.
    void ReadOld(platform::Archive& ar, std::int32_t fileVersion);
    void CopyFrom(const CTarvoCalcFlag& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_bDirectStability = 0;  // 0x400 on a direct foundation
    std::int32_t m_bGroundReaction = 0;   // 0x800
    std::int32_t m_bFootingMoment1 = 0;   // 0x20
    std::int32_t m_bFootingShear1 = 0;    // 0x40
    std::int32_t m_bFootingMoment2 = 0;   // 0x80
    std::int32_t m_bFootingShear2 = 0;    // 0x100
    std::int32_t m_bFootingSlab = 0;      // 0x200
    std::int32_t m_bVolume = 0;           // 0x2000
    std::int32_t m_bCost = 0;             // 0x4000
    std::int32_t m_bPileStability = 0;    // 0x400 on a pile foundation
};

}  // namespace pier
