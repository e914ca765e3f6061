#pragma once
// The level-2 limits of the pile-foundation model: the push-in and pull-out limits, and the
// displacement, rotation and plasticity limits.

#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

class CLV2PilePushPullLimit : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (1 after every Serialize), then for index 0 and index 1 the limits A, B, C, D. A
    // version-0 object holds A, B, C, D once; index 1 takes a copy.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CLV2PilePushPullLimit& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    // [index][limit A..D]
    std::array<std::array<double, 4>, 2> m_dLimits{{{1000.0, 1000.0, 1000.0, 1000.0}, {1000.0, 1000.0, 1000.0, 1000.0}}};
};

// A setting, then the displacement, rotation and plasticity-ratio limits.
class CLV2PileDistancePrasticLimit : public IntAndDoublesRecord<3> {
    ZW_DECLARE_PERSISTENT()

public:
    enum Value { kDisplacement = 0, kRotation = 1, kPlasticityRatio = 2 };

    CLV2PileDistancePrasticLimit() { InitLimits(1); }
    // 400 for the displacement; rotation 0.02 from code edition 4 on, else 0.025; plasticity ratio
    // 4.0 for structure kind 1, else 3.0.
    void InitLimits(std::int32_t kind);
};
