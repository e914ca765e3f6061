#pragma once
// The settings of a reinforced-concrete member that every section calculation reads: member kind,
// minimum-rebar rules, calculation options, and the member's material. The cap beam, the column,
// the footing, the pile types and the pile-head joint each own one.

#include "common/rc/materials/rc_material.h"
#include "platform/core/persistent_object.h"

#include <cstdint>

class CForceList;

namespace platform {
class Archive;
}

class CRcMember : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CRcMember();
    void Copy(const CRcMember& other) { *this = other; }

    // int32 version (1); a stored version of 0 or less is followed by one int32 that is skipped;
    // the fourteen ints, La, α, then the material.
    void Serialize(platform::Archive& ar) override;

    // Allowable stresses of the case whose forces are given. Null optional outputs are skipped.
    // σca, σcaN, σsa and σsa' always; τa1 (τc in seismic cases of editions 3 and 4), τa2 and the
    // reference τa of the shear check when asked for.
    void GetAllowableStresses(const CForceList& forces, double& sigmaCa, double& sigmaCaN,
                              double& sigmaSa, double& sigmaSaC, double* tauA1 = nullptr,
                              double* tauA2 = nullptr, double* tauRef = nullptr) const;
    // Lap-splice length in bar diameters: 5 × ceil(σsa / (4 τ0a) / 5), or 1 without allowables.
    double CalcLapLengthFactor() const;
    // The minimum-rebar checks to run, check 0 the beam-member check and check 1 the column-member
    // check: range 0 gives 1..1, range 1 gives 0..0, range 2 gives 0..1.
    void GetMinRebarFlags(int& first, int& last) const;
    // σbt = c · σck^(2/3) by the minimum-rebar standard, stored in the material. false (and σbt 0)
    // when σck is not a positive finite strength.
    bool CalcSigmaBt();
    // Concrete stress at depth y when the neutral axis lies at depth x (parabola to 0.85 σck).
    double GetConcreteStressAtDepth(double x, double y) const;

    std::int32_t m_nVersion = 1;
    std::int32_t m_nOvalConversion = 0;        // 0 constant thickness of the straight part, else as circles
    std::int32_t m_nCarried1 = 1;              // carried and stored
    std::int32_t m_nIgnoreCompressionBars = 0; // 1: compression bars left out of the stress solution
    std::int32_t m_nBarGroupSetting = 0;       // copied into the calculation by the required-rebar tables
    std::int32_t m_nUnitWidth = 0;             // 1: sections per unit width
    std::int32_t m_nSecondColumnFormula = 0;   // 1: the column minimum also takes the second formula
    std::int32_t m_nBarRoundingCount = 3;      // "鉄筋丸め本数" shows this + 1
    std::int32_t m_nSectionChangeMethod = 0;   // 0 "方法Ａ", 1 "方法Ｂ"
    std::int32_t m_nTrialCompressionBars = 2;  // 0 none, 1 half the tension bars, 2 as the tension bars
    std::int32_t m_nMinRebarAxialForce = 0;    // 0 N, 1 N2, 2 dead-load N3
    std::int32_t m_nMinRebarRule = 0;          // a MinRebarRuleName index
    std::int32_t m_nMinRebarRange = 0;         // 0 column members, 1 beam members, 2 both
    std::int32_t m_nCarried2 = 1;              // carried and stored
    std::int32_t m_nShearDetailing = 1;        // 1 by bar diameter and section size, 0 by shear stresses
    double m_dLapLength = 1.0;                 // La in bar diameters
    double m_dAllowReduction = 0.0;            // α, reduction of the rebar allowable stress
    CRcMaterial m_material;
};

// The footing member's material choices that both programs take from their footing options and
// general options: the member state (気中/水中), the rebar check position and the minimum-rebar rule.
void SetFootingMaterialChoices(CRcMember& member, std::int32_t memberState, std::int32_t rebarCheckPosition,
                               std::int32_t minRebarRule);

// Where a load case's force list carries the attributes that its allowable stresses depend on.
// The case evaluation writes them there; GetAllowableStresses reads them.
struct CaseAllowFields {
    static constexpr int kCollisionAttribute = 0;      // CForceList::m_nAttributes: 1 with collision
    static constexpr int kOwnRebarAllowAttribute = 1;  // CForceList::m_nAttributes: 1 with its own σsa
    // The case's own σsa is CForceList::m_dValue1, the increase factor k m_dCaseFactor, the concrete
    // factor f m_dFactor2 (a negative f reads as 1.0).
};
