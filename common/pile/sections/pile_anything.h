#pragma once
// The user-defined pile (kinds 4 and 6): a solid circular section whose bending capacity is given
// as a bearing curve of axial force against moment, one for the normal and one for the seismic
// case, each of three points in increasing axial force.

#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

// One point of a bearing curve.
class CPileAnythingEndureLine : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, N, M.
    void Serialize(platform::Archive& ar) override;

    std::int32_t m_nVersion = 0;
    double m_dAxialForce = 0.0;  // N
    double m_dMoment = 0.0;      // M
};

// A bearing curve and the allowable-stress increase factor for which it holds.
class CPileAnythingCaseInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CPileAnythingCaseInfo() = default;
    explicit CPileAnythingCaseInfo(double factor) : m_dIncreaseFactor(factor) {}

    // int32 version, the factor, the three points inline.
    void Serialize(platform::Archive& ar) override;
    // 1 when the axial forces of the points strictly increase.
    bool IsOrdered() const;
    // M at the axial force N on the curve, the end segments extended beyond the end points.
    double GetMomentAt(double N) const;

    std::int32_t m_nVersion = 0;
    double m_dIncreaseFactor = 1.0;
    std::array<CPileAnythingEndureLine, 3> m_points;
};

class CPileAnything : public CPileBase {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr const char* kCurveOutOfOrder = "耐荷曲線の軸力位置が不正です";

    // The object of the class record: both curves for the factor 1.0 until it is loaded.
    CPileAnything() : CPileBase(kPileAnythingPrecast), m_seismic(1.0) {}
    explicit CPileAnything(int kind) : CPileBase(kind) {}

    // The base part, int32 type version, the normal curve, the seismic curve.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nTypeVersion; }
    // The axial forces of both curves strictly increase; else its message and 0.
    int Validate() const override;
    // A := π/4 D'².
    void CalcArea(int mode) override;
    // I := π/64 D'⁴.
    void CalcMomentOfInertia(int mode) override;
    // π/4 (D / 1000)² × 24500 N/m or × 2500 kgf/m.
    void CalcWeightPerMetre(double unitWeight, int mode) override;
    // The moment of the curve of the load state at the axial force, times k over the curve's
    // factor; never below 0.
    double GetResistingMoment(const CPileMomentStressResult& load) const override;

    CPileAnythingCaseInfo& GetCurve(int seismic) { return seismic ? m_seismic : m_normal; }
    const CPileAnythingCaseInfo& GetCurve(int seismic) const { return seismic ? m_seismic : m_normal; }

    std::int32_t m_nTypeVersion = 0;

private:
    CPileAnythingCaseInfo m_normal{1.0};
    CPileAnythingCaseInfo m_seismic{1.5};
};
