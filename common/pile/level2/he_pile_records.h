#pragma once
// Records of one level-2 case of the pile-foundation program's analysis: the pile data it used, the
// response of the foundation and the shear check of the pile. Plain data, carried with their
// layouts; the class names and layouts are those of the program's documents.

#include "common/pile/front/resist_footing_front.h"
#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

// A setting and three values.
class CHePileVariance : public IntAndDoublesRecord<3> {
    ZW_DECLARE_PERSISTENT()
};
// A setting and four values.
class CHePassiveEPFootingFrontInfo : public IntAndDoublesRecord<4> {
    ZW_DECLARE_PERSISTENT()
};
// A setting and five values.
class CHePileBaneBase : public IntAndDoublesRecord<5> {
    ZW_DECLARE_PERSISTENT()
};

class CHePileDataForAnalyse : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Five int32, fourteen doubles; no version.
    void Serialize(platform::Archive& ar) override;

    std::array<std::int32_t, 5> m_nSettings{};
    std::array<double, 14> m_dValues{};
};

class CHePileData : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Four int32, six doubles, the variance, the four passive-pressure entries.
    void Serialize(platform::Archive& ar) override;

    std::array<std::int32_t, 4> m_nSettings{};
    std::array<double, 6> m_dValues{};
    CHePileVariance m_variance;
    std::array<CPassiveEPFootingFrontInfo, 4> m_passive;
};

class CHePileResponceResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, setting, six doubles, from version 1 the switch, the factored value and the
    // factor, from version 2 three doubles (missing values 0). Holds version 2 afterwards.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 2;
    std::int32_t m_nSetting = 0;
    std::array<double, 6> m_dValues{};  // fields 3-8
    std::int32_t m_nSwitch = 0;
    double m_dFactoredValue = 0.0;  // not set when not positive
    double m_dFactor = 0.0;         // not set when not positive
    std::array<double, 3> m_dLaterValues{};
};

class CHePileShearResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CHePileShearResult() { m_dValues[1] = 1.0; }
    // int32 version (written as 2), two settings, from version 2 three indices and a value (else -1
    // and 0), from version 1 the kind, the text and two values (else 5, empty, 0, 0), then
    // twenty-five doubles.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 2;
    std::array<std::int32_t, 2> m_nSettings{};
    std::array<std::int32_t, 3> m_nIndexes{-1, -1, -1};
    double m_dIndexValue = 0.0;
    std::int32_t m_nKind = 5;
    std::string m_strText;
    std::array<double, 2> m_dKindValues{};
    std::array<double, 25> m_dValues{};
};

class CHePileShearPosition : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using PositionList = std::vector<std::unique_ptr<platform::PersistentObject>>;

    CHePileShearPosition() = default;
    CHePileShearPosition(const CHePileShearPosition&) = delete;
    CHePileShearPosition& operator=(const CHePileShearPosition&) = delete;

    // int32 version (written as 0), two settings, two indices, a value, then the positions as an
    // object list of whatever classes the document names.
    void Serialize(platform::Archive& ar) override;
    const PositionList& GetPositions() const { return m_positions; }

    std::int32_t m_nVersion = 0;
    std::array<std::int32_t, 2> m_nSettings{};
    std::array<std::int32_t, 2> m_nIndexes{-1, -1};
    double m_dValue = 0.0;

private:
    PositionList m_positions;
};
