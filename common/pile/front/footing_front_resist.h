#pragma once
// The level-1 resistance of the soil in front of the footing: from the deformation modulus E0 of
// that soil, the loading width BH, the horizontal subgrade reaction coefficients kH and the three
// stiffness terms (horizontal, coupling, rotation) per direction and per state (0 normal, 1
// seismic), with which the soil in front of the footing takes part in the foundation's stiffness.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}
class CResistFootingFrontInfo;

class CFootingFrontResistDirectInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    enum Term { kHorizontal = 0, kCoupling = 1, kRotation = 2 };

    // int32 version (written as 0), B, BH, kH of both states, the stiffness of state 0, of state 1.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CFootingFrontResistDirectInfo& other) { *this = other; }
    void ClearStiffness();

    std::int32_t m_nVersion = 0;
    double m_dWidth = 0.0;  // B
    double m_dBH = 0.0;
    std::array<double, 2> m_dKH{};                          // [state]
    std::array<std::array<double, 3>, 2> m_dStiffness{};   // [state][term]
};

class CFootingFrontResistInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 0), kind, distribution, the value, E0, embedment depth, footing
    // height, contact height, α and kH0 of state 0, α and kH0 of state 1, then both directions.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CFootingFrontResistInfo& other) { *this = other; }

    void ClearAllStiffness();
    // The contact height a = min(embedment depth, footing height).
    void UpdateContactHeight();
    // When kH is derived from E0 (kind 0): per direction BH = min(B, √(B·a)); per state
    // kH0 = α·E0/0.3 (SI) or α·E0/30; per state and direction kH = kH0·(BH/0.3)^(−3/4), 0 without BH.
    void ComputeWidthsAndCoefficients();
    // The stiffness terms of both directions and states from the kH held, over the soil that acts
    // from depth c − a to c below the top of the footing.
    void ComputeStiffness();
    // Fills this record from the level-2 layout that older model files used for it.
    void ConvertFrom(const CResistFootingFrontInfo& level2);

    std::int32_t m_nVersion = 0;
    std::int32_t m_nKind = 0;          // 1 kH entered, 0 derived from E0
    std::int32_t m_nDistribution = 0;  // non-zero kH uniform over the contact height, 0 growing with depth
    double m_dValue = 1.0;
    double m_dE0 = 0.0;
    double m_dEmbedment = 0.0;
    double m_dFootingHeight = 0.0;     // c
    double m_dContactHeight = 0.0;     // a
    std::array<double, 2> m_dAlpha{};  // [state]
    std::array<double, 2> m_dKH0{};    // [state]
    std::array<CFootingFrontResistDirectInfo, 2> m_directions;
};
