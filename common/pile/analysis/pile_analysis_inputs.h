#pragma once
// Small input and output records of the pile-foundation model: the allowable values of a spring
// state, the figure maxima, the lateral ties of the pile-head joint, and two records that only old
// documents hold (read and dropped by the model). Each leading int32 is a version written as held.

#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Archive;
}

// Allowable push-in reaction, pull-out reaction and displacement.
class CSafetyPileAllowed : public IntAndDoublesRecord<3> {
    ZW_DECLARE_PERSISTENT()

public:
    enum Value { kPush = 0, kPull = 1, kDisplacement = 2 };
};

// The largest design displacement, moment and shear, by which the result figures are scaled.
class CMaxValueForFig : public IntAndDoublesRecord<3> {
    ZW_DECLARE_PERSISTENT()

public:
    enum Value { kDisplacement = 0, kMoment = 1, kShear = 2 };
};

class CAlphaEoAlpha : public IntAndDoublesRecord<4> {
    ZW_DECLARE_PERSISTENT()
};

class CS55AlphaEoAlpha : public IntAndDoublesRecord<3> {
    ZW_DECLARE_PERSISTENT()
};

// The lateral ties of the pile-head joint.
class CPileStirrupInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, three doubles, the bar name, an int32, a double, then from version 1 on two
    // doubles; the record holds version 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileStirrupInfo& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    std::array<double, 3> m_dValues{};
    std::string m_strBarName;
    std::int32_t m_nValue = 2;
    double m_dValue = 0.0;
    std::array<double, 2> m_dLaterValues{};
};
