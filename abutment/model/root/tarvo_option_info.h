#pragma once
// General options of an abutment document: the edition of the highway-bridge design code, the unit
// system, the gravitational acceleration, four option ints that documents before 4.00 used for the
// earth pressure, and the minimum-reinforcement rule. The first three become the program-wide
// globals that every calculation, table and report reads.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace abutment {

class CTarvoOptionInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version, edition, unit system, gravity, the four legacy ints, the minimum-rebar rule (36
    // bytes). A record of version 0 or below holds no rule: it reads as rule 0. Either way the
    // record is of version 1 afterwards and is written as such.
    void Serialize(platform::Archive& ar) override;
    // Documents before 3.00: no version; edition, the four legacy ints, unit system, gravity (28
    // bytes). The rule becomes 0 and the version 1.
    void ReadOld(platform::Archive& ar);

    // g_UnitSystem, g_Gravity and g_CodeEdition take this record's values.
    void ApplyToGlobals() const;
    void CopyFrom(const CTarvoOptionInfo& other) { *this = other; }

    friend bool operator==(const CTarvoOptionInfo& a, const CTarvoOptionInfo& b) {
        return a.m_nVersion == b.m_nVersion && a.m_nCodeEdition == b.m_nCodeEdition &&
               a.m_nUnitSystem == b.m_nUnitSystem && a.m_dGravity == b.m_dGravity && a.m_nLegacy == b.m_nLegacy &&
               a.m_nMinRebarRule == b.m_nMinRebarRule;
    }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nCodeEdition = 4;  // "適用道路橋示方書": 0 昭和５５年５月 .. 4 平成１４年３月
    std::int32_t m_nUnitSystem = 1;   // 0 "非ＳＩ単位系", 1 "ＳＩ単位系"
    double m_dGravity = 9.80665;
    // The earth-pressure options of documents before 4.00; loading such a document copies them into
    // the first two earth-pressure records. Kept and stored unchanged otherwise.
    std::array<std::int32_t, 4> m_nLegacy{};
    // "最小鉄筋量": 0 "道路橋示方書", 1 "国交省(S55)", 2 "日本道路公団(S55)", 3 "日本道路公団(H2)",
    // 4 "日本道路公団(H9)".
    std::int32_t m_nMinRebarRule = 0;
};

}  // namespace abutment
