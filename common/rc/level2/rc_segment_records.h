#pragma once
// The records of the level-2 moment-curvature calculation: the settings that the document keeps,
// the concrete model derived for one calculation, and one computed point of the curve.
// Section lengths mm (SI) or cm, bar areas mm² or cm², stresses N/mm² or kgf/cm², axial force kN or
// tf, moments kN·m or tf·m; curvatures 1/m, section areas m², moduli m³, second moments m⁴.

#include "common/model/globals.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

// Strips of the concrete: the options form accepts 10 to 9999. A stored count beyond 0..9999 rejects
// the document, since every residual of the level-2 searches integrates every strip.
inline constexpr std::int32_t kMaxStripCount = 9999;

// Settings of the level-2 calculation (the options form labels in quotes).
class CRcSegmentBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 0, the nine option ints, then n, Ec, Es, σck, σbt, σsy, εsy, εcu, α[0], α[1], β[0], β[1].
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcSegmentBase& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nBarAreaInConcrete = 0;    // "ｺﾝｸﾘｰﾄ中の鉄筋断面積": 0 uses n − 1 in the transformed section
    std::int32_t m_nTensionZone = 1;          // "ｺﾝｸﾘｰﾄの引張部": 1 concrete carries tension up to σbt
    std::int32_t m_nStressStrainLaw = 1;      // "応力ひずみ曲線": 1 confined law (H8), 0 parabola (H2)
    std::int32_t m_nBarModel = 1;             // "鉄筋断面積の取扱": 0 thin plate, 1 bar by bar
    std::int32_t m_nSectionFactorInput = 0;   // "断面補正係数の取扱": 0 computed, 1 input
    std::int32_t m_nSolidHollowDistinct = 1;  // "中実/中空断面の区別"
    std::int32_t m_nTensileStrengthInput = 0; // "σbtの取扱": 0 from σck, 1 input
    std::int32_t m_nModularRatioMode = 0;     // "弾性係数比の取扱": 0 Es/Ec, 1 the material's n, 2 input
    std::int32_t m_nStripCount = 50;          // "断面の分割数"
    double m_dModularRatio = 15.0;            // n of the transformed section
    double m_dEc = 0.0;
    double m_dEs = 0.0;
    double m_dSigmaCk = 0.0;
    double m_dSigmaBt = 0.0;
    double m_dSigmaSy = 0.0;                  // yield point of the bars
    double m_dEpsSy = 0.0;                    // σsy / Es
    double m_dEpsCu = 0.0;                    // ultimate strain of the unconfined law
    std::array<double, 2> m_dAlpha{0.2, 0.2}; // input section factor α: [0] solid, [1] hollow
    std::array<double, 2> m_dBeta{0.4, 0.4};  // input section factor β: [0] solid, [1] hollow
};

// The concrete model and section values derived for one calculation.
class CRcSegmentStressData : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Writes version 1. Version-0 records carry one more int after the version and lack εcu2 and
    // the two tension-limit values (εcu2 then takes εcu1).
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcSegmentStressData& other) { *this = other; }
    // Concrete stress at strain ε (compression positive) by the settings' stress-strain law
    // (ConcreteLaw below).
    double GetConcreteStress(const CRcSegmentBase& segment, double strain) const;

    std::int32_t m_nVersion = 1;
    std::int32_t m_nHollow = 0;        // used when no section is attached
    double m_dAlpha = 0.0;
    double m_dBeta = 0.0;
    double m_dReserved = 0.0;          // stored and loaded, never computed
    double m_dCurveExponent = 0.0;     // n of the curve
    double m_dSigmaCc = 0.0;           // peak stress
    double m_dEpsCc = 0.0;             // peak strain
    double m_dEdes = 0.0;              // descending gradient
    double m_dEpsCu1 = 0.0;            // ultimate strain, type-I earthquakes
    double m_dEpsCu2 = 0.0;            // ultimate strain, type-II earthquakes
    double m_dTensionLimitStress = 0.0;  // −σbt, or 0
    double m_dTensionLimitStrain = 0.0;  // εt (negative), or 0
    double m_dRhoS = 0.0;              // volumetric tie ratio
    double m_dTieArea = 0.0;
    double m_dTieSpacing = 0.0;
    double m_dTieLength = 0.0;
    double m_dArea = 0.0;              // transformed area, m²
    double m_dInertia = 0.0;           // transformed second moment, m⁴
    double m_dModulus = 0.0;           // section modulus, m³
    double m_dCentroid = 0.0;          // centroid depth, m
    double m_dCentroidToTension = 0.0; // centroid to the tension edge, m
};

// The stress-strain law of one concrete model with its values read once, for the loops that
// evaluate it at every strip of every trial neutral axis: the same arithmetic, operation for
// operation, as CRcSegmentStressData::GetConcreteStress, so that a point comes out the same to the
// last bit whichever of the two computes it.
class ConcreteLaw {
public:
    ConcreteLaw(const CRcSegmentBase& segment, const CRcSegmentStressData& data)
        : confined_(segment.m_nStressStrainLaw == 1),
          ec_(segment.m_dEc),
          epsCc_(data.m_dEpsCc),
          sigmaCc_(data.m_dSigmaCc),
          edes_(data.m_dEdes),
          n_(data.m_dCurveExponent),
          power_(data.m_dCurveExponent - 1.0) {}

    // Stress at strain ε (compression positive).
    double Stress(double strain) const {
        if (confined_) {
            // A rising curve to (εcc, σcc), then a straight descent with Edes.
            if (strain > epsCc_) return sigmaCc_ - edes_ * (strain - epsCc_);
            const double s = strain >= 0.0 ? 1.0 : -1.0;
            return ec_ * strain * (1.0 - s * std::pow(std::fabs(strain) / epsCc_, power_) / n_);
        }
        // Unconfined concrete: a parabola to (εcc, σcc), then constant.
        if (strain < epsCc_) return sigmaCc_ * (strain / epsCc_) * (2.0 - strain / epsCc_);
        return sigmaCc_;
    }

private:
    bool confined_;
    double ec_, epsCc_, sigmaCc_, edes_, n_;
    double power_;  // n − 1
};

// States of a point of the moment-curvature curve (Level2StateName gives their names).
enum Level2State : int { kLevel2Cracking = 0, kLevel2FirstYield = 1, kLevel2Yield = 2, kLevel2Ultimate = 3 };

// One computed point of the moment-curvature curve.
class CRcSegmentAnswerInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Writes version 1; a version-0 record has no valid flag and loads as valid. The abutment
    // program's layout is the version it holds (0 in a new point), the state and the eight values,
    // whatever the version; its points load as valid.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcSegmentAnswerInfo& other) { *this = other; }
    std::unique_ptr<CRcSegmentAnswerInfo> Clone() const;
    // Strain εc·(x − y)/x at depth y for the point's neutral axis and extreme-fibre strain.
    double GetStrainAt(double y) const { return m_dEpsC * (m_dX - y) / m_dX; }

    std::int32_t m_nVersion = g_AbutmentProgram != 0 ? 0 : 1;
    std::int32_t m_nState = 0;      // a Level2State
    std::int32_t m_nValid = 0;      // set by the owner when the point is in use
    double m_dN = 0.0;              // axial force
    double m_dX = 0.0;              // neutral-axis depth (cracking point: transformed area A)
    double m_dEpsC = 0.0;           // extreme compression fibre strain (cracking point: Z)
    double m_dEpsCompBar = 0.0;     // ε′ at the outermost compression bars (or the extreme fibre)
    double m_dEpsS = 0.0;           // strain at the tension steel depth d (cracking point: I)
    double m_dM = 0.0;              // moment
    double m_dPhi = 0.0;            // curvature, 1/m
    double m_dP = 0.0;              // horizontal force equivalent to M, filled by the owner
};
