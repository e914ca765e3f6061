#pragma once
// The per-direction summary of a foundation's stability analysis: a first setting that survives the
// calculations, and the counts of the failed checks of the last analysis.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

class CSafetyBasicInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Where the counts stand in m_nCounts.
    enum Count { kFailedCases = 0, kFailedPushIn = 1, kFailedPullOut = 2, kFailedDisplacement = 3, kReserved = 4 };

    // The seven int32 as held (the version is not forced).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CSafetyBasicInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nFirstSetting = -1;
    std::array<std::int32_t, 5> m_nCounts{};
};
