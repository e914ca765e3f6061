#pragma once
// General options of a pier document: the edition of the highway-bridge design code, the
// unit system, the gravitational acceleration and the minimum-reinforcement rule. The first three
// become the program-wide globals that every calculation, table and report reads.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace pier {

class CTarvoOptionInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Current layout, 32 bytes: version, edition, unit system, gravity, the two old earth-pressure
    // ints, minimum-rebar rule.
    void Serialize(platform::Archive& ar) override;
    // Documents 2.10 to 3.05 (28 bytes): no minimum-rebar rule; it keeps the value held.
    void ReadOld(platform::Archive& ar);
    // Documents before 2.10 (24 bytes): no version and no minimum-rebar rule; both keep theirs.
    void ReadOldest(platform::Archive& ar);

    // g_UnitSystem, g_Gravity and g_CodeEdition take this record's values.
    void ApplyToGlobals() const;
    void CopyFrom(const CTarvoOptionInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nCodeEdition = 4;     // 0 昭和55年5月 .. 4 平成14年3月
    std::int32_t m_nUnitSystem = 1;      // 1 SI units, 0 gravitational units
    double m_dGravity = 9.80665;
    // Earth-pressure settings of documents older than 3.07; the earth-pressure reader takes them over.
    std::int32_t m_nOldEarthPressMethod = 0;
    std::int32_t m_nOldEarthPressSwitch = 0;
    std::int32_t m_nMinRebarRule = 0;    // 0 道路橋示方書 .. 4 NEXCO(H9)
};

}  // namespace pier
