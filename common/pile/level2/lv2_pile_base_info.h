#pragma once
// The level-2 pile data of the pile-foundation model: settings, the correction factors of the
// horizontal resistance of the pile, and the level-2 data of the pile-head joint.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Archive;
}

class CLV2PileHeadJointInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Two int32, the tie bar name, five doubles.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CLV2PileHeadJointInfo& other) { *this = other; }

    std::array<std::int32_t, 2> m_nSettings{};
    std::string m_strTieBarName;
    double m_dTieBarArea = 0.0;    // of the confining (tie) bar
    double m_dTieSpacing = 100.0;
    double m_dTieLength = 1000.0;
    double m_dDiameterValue = 0.0;  // 0.0025 × the pile diameter in mm
    double m_dPileWeight = 24.5;
};

class CLV2PileImproveFactor : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CLV2PileImproveFactor();

    // Three int32, then the seventeen doubles in field order.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CLV2PileImproveFactor& other) { *this = other; }

    // The five reset factors and the ratio cap to their defaults, then both spacing ratios from the
    // spacing lengths when D is positive.
    void ResetFactors();
    // Stores the length as the direction's spacing length and ratio length and derives its ratio.
    void SetLength(std::int32_t direction, double length);
    // Stores the ratio length only and derives the ratio from it.
    void SetRatioLength(std::int32_t direction, double length);

    std::array<std::int32_t, 3> m_nSettings{};
    double m_dFactor1 = 1.1;
    double m_dFactor2 = 2.0 / 3.0;
    double m_dValue3 = 0.0;
    double m_dDiameter = 0.0;  // D, m
    std::array<double, 2> m_dResetFactorsA{1.5, 1.5};
    double m_dRatioCap = 3.0;
    double m_dResetFactorB = 1.5;
    std::array<double, 2> m_dResetFactorsC{1.0, 1.0};
    std::array<double, 2> m_dSpacingRatio{};   // per direction, derived
    double m_dFactor16 = 2.0 / 3.0;
    std::array<double, 2> m_dSpacingLength{};  // per direction, smallest distance between pile centres
    std::array<double, 2> m_dRatioLength{};    // per direction, the length the ratio was derived from

private:
    // ratio = min(L / D rounded to 3 decimals, cap), only when D > 0.
    void DeriveRatio(std::size_t direction, double length);
};

class CLV2PileBaseInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Five int32, then the factors and the joint by their own layouts.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CLV2PileBaseInfo& other) { *this = other; }

    std::array<std::int32_t, 5> m_nSettings{};
    CLV2PileImproveFactor m_factors;
    CLV2PileHeadJointInfo m_joint;
};
