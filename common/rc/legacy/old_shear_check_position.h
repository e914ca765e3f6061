#pragma once
// Footing shear check positions as documents before file version 3.04 stored them: the records of
// files before 3.00 (pier and abutment layouts) and the level-1 and level-2 records of 3.00 to
// 3.03. Read only to be converted into CRcShearPosition and CRcEqShearPosition.

#include "common/rc/legacy/old_check_position.h"
#include "common/rc/legacy/old_shear_results.h"
#include "common/rc/check/rc_shear_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CShearCheckPositionV2 : public platform::PersistentObject,
                              public RcPositionValues,
                              public RcShearPositionValues {
    ZW_DECLARE_PERSISTENT()

public:
    // Starts as position OK, unlike the later records.
    CShearCheckPositionV2();
    ~CShearCheckPositionV2() override;

    // Version, print mode, reserved int, bars-arranged flag, calculated, position OK, bar-position
    // index, bar-position side, two further ints (int32); H, B, d, reference offset, distance, tanβ,
    // tanγ, K (doubles); Y (from version 1 on); the arrangement; a count and the results by their
    // own layout. Written uncalculated, the reserved int and the results are dropped.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 1;
    std::int32_t m_nCalculated = 0;
    std::array<std::int32_t, 2> m_nFurther{-1, -1};  // read and dropped by the conversion
    CTarvoRcShearStArrInfo m_arrangement;
    std::vector<std::unique_ptr<CTarvoShearResultV2>> m_results;
};

// The abutment program's record of files before 3.00; kept so that such a list can be read.
class CShearCheckPositionV2Abut : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CShearCheckPositionV2Abut();
    ~CShearCheckPositionV2Abut() override;

    // Nine int32 (the first the version), eight doubles, Y (from version 1 on), the arrangement, a
    // count and the results by their own layout.
    void Serialize(platform::Archive& ar) override;
    // The words, values, arrangement and a copy of every result of the other record.
    void Copy(const CShearCheckPositionV2Abut& other);

    std::array<std::int32_t, 9> m_nWords{1};
    std::array<double, 8> m_dValues{0, 0, 0, 0, 0, 0, 0, 1.0};
    double m_dY = 0.0;
    CTarvoRcShearStArrInfo m_arrangement;
    std::vector<std::unique_ptr<CTarvoShearResultV2Abut>> m_results;
};

class CShearCheckPosition : public CRcCheckPosition, public RcShearPositionValues {
    ZW_DECLARE_PERSISTENT()

public:
    // The older position part, version, bars-arranged flag, bar-position index, bar-position side
    // (int32), tanβ, tanγ, K, pt (doubles), the arrangement.
    void Serialize(platform::Archive& ar) override;
    const platform::RuntimeClass& GetResultClass() const override { return CTarvoShearResult::runtimeClass; }

    std::int32_t m_nShearVersion = 0;
    double m_dPt = 0.0;
    CTarvoRcShearStArrInfo m_arrangement;
};

class CEqShearCheckPosition : public CShearCheckPosition {
    ZW_DECLARE_PERSISTENT()

public:
    // The level-1 record, int32 version.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nEqVersion = 0;
};
