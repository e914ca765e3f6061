#pragma once
// The soil of the pile-foundation model, one stratum per layer from the top: thickness, deformation
// modulus E0, the horizontal subgrade reaction coefficients, the soil-constant reduction DE of level
// 1 and of the two level-2 variants, and the passive earth pressures and reaction limits that the
// level-2 checks of the pile-foundation program use.

#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

// The soil-constant reduction factor DE of a reduction type: 1, 2/3, 1/3, 1/6 and 0 for types 0 to
// 4, the stored value for type 5, and 0 for any other type.
double DEFactor(std::int32_t type, double storedValue);

// Two doubles each, no version.
class CHePassiveEPInfo : public DoublesRecord<2> {
    ZW_DECLARE_PERSISTENT()

public:
    void CopyFrom(const CHePassiveEPInfo& other) { *this = other; }
};
class CHeReactLimitElement : public DoublesRecord<2> {
    ZW_DECLARE_PERSISTENT()

public:
    void CopyFrom(const CHeReactLimitElement& other) { *this = other; }
};

class CHeReactLimitInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (2 after every read), a double, then A0, B0, A1, B1, C0, D0, A2, B2, A3, B3, C1,
    // D1. Version 1 holds C0, D0, A0, B0, C1, D1, A2, B2 (A1, B1, A3, B3 copy A0, B0, A2, B2);
    // version 0 holds C0, D0, A0, B0 (the other A, B, C, D copy those).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CHeReactLimitInfo& other) { *this = other; }

    std::int32_t m_nVersion = 2;
    double m_dValue = 0.0;
    std::array<CHeReactLimitElement, 4> m_a;
    std::array<CHeReactLimitElement, 4> m_b;
    std::array<CHeReactLimitElement, 2> m_c;
    std::array<CHeReactLimitElement, 2> m_d;
};

// The reaction limit of strata before version 2: read and dropped.
class COldHeReactLimitInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // A double and two elements.
    void Serialize(platform::Archive& ar) override;

    double m_dValue = 0.0;
    std::array<CHeReactLimitElement, 2> m_elements;
};

class CStratumInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kDETypeStoredValue = 5;

    // Version 3 as held; older strata are read by the layout history of the stratum and hold
    // version 3 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CStratumInfo& other) { *this = other; }
    // Level 1 (levelTwo false), or level 2 of variant 1 or 0.
    double DEFactor(bool levelTwo, int variant) const;
    bool IsSupportingGround() const { return m_dE0 > 0.0; }

    std::int32_t m_nVersion = 3;
    std::int32_t m_nDEType = 0;  // level 1
    double m_dThickness = 0.0;   // m
    double m_dE0 = 0.0;
    double m_dDEValue = 1.0;     // level 1, used for type 5
    std::array<double, 2> m_dKH{};  // normal, seismic
    std::int32_t m_nCohesive = 0;   // 0 sandy soil
    std::array<std::int32_t, 2> m_nLevel2DEType{};       // [variant]
    std::array<double, 2> m_dLevel2DEValue{1.0, 1.0};    // [variant]
    std::array<double, 6> m_dSoilValues{};               // carried unchanged
    std::array<double, 2> m_dPairValues{};               // carried unchanged
    double m_dValue20 = 0.0;                             // carried unchanged
    std::array<CHePassiveEPInfo, 2> m_passiveA;
    std::array<CHePassiveEPInfo, 2> m_passiveB;
    std::array<CHeReactLimitInfo, 2> m_reactLimits;
    CHePassiveEPInfo m_passiveC;
    CHePassiveEPInfo m_passiveD;
};
