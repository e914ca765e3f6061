#pragma once
// The level-2 data of one soil layer as the pile-foundation program keeps it: settings and values,
// passive earth pressures and subgrade-reaction limits. Carried with their layout and defaults.

#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

// A setting and two values.
class CLV2ReactLimitElement : public IntAndDoublesRecord<2> {
    ZW_DECLARE_PERSISTENT()
};
class CLV2PassiveEPInfo : public IntAndDoublesRecord<2> {
    ZW_DECLARE_PERSISTENT()
};

class CLV2ReactLimitInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Setting, value, then the two elements.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nSetting = 0;
    double m_dValue = 0.0;
    std::array<CLV2ReactLimitElement, 2> m_elements;
};

class CLV2LayerInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CLV2LayerInfo() { m_dValues[0] = 1.0; }
    // Three int32, eight doubles, the two passive-pressure entries, the two reaction limits.
    void Serialize(platform::Archive& ar) override;

    std::array<std::int32_t, 3> m_nSettings{};
    std::array<double, 8> m_dValues{};
    std::array<CLV2PassiveEPInfo, 2> m_passive;
    std::array<CLV2ReactLimitInfo, 2> m_reactLimits;
};
