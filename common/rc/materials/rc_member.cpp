#include "common/rc/materials/rc_member.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <cmath>

namespace {
// The abutment program registers its member record with schema 1, the pier program with 0.
std::uint16_t MemberRecordSchema() { return g_AbutmentProgram != 0 ? 1 : 0; }
}  // namespace

ZW_IMPLEMENT_PERSISTENT_PROGRAM_SCHEMA(CRcMember, platform::PersistentObject, MemberRecordSchema)

CRcMember::CRcMember() { m_dLapLength = CalcLapLengthFactor(); }

void SetFootingMaterialChoices(CRcMember& member, std::int32_t memberState, std::int32_t rebarCheckPosition,
                               std::int32_t minRebarRule) {
    member.m_material.m_nEnvironment = memberState;
    member.m_material.m_nRebarCheckPosition = rebarCheckPosition;
    member.m_material.m_nMinRebarStandard = minRebarRule;
}

void CRcMember::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 1;
        ar << m_nVersion;
    } else {
        ar >> m_nVersion;
        // The first layout (version 0) carried one more int, meaningless since; the pier program
        // takes any version below 1 for it.
        if (g_AbutmentProgram != 0 ? m_nVersion == 0 : m_nVersion <= 0) {
            std::int32_t dropped = 0;
            ar >> dropped;
        }
        if (g_AbutmentProgram != 0) m_nVersion = 1;
    }
    for (std::int32_t* field :
         {&m_nOvalConversion, &m_nCarried1, &m_nIgnoreCompressionBars, &m_nBarGroupSetting, &m_nUnitWidth,
          &m_nSecondColumnFormula, &m_nBarRoundingCount, &m_nSectionChangeMethod, &m_nTrialCompressionBars,
          &m_nMinRebarAxialForce, &m_nMinRebarRule, &m_nMinRebarRange, &m_nCarried2, &m_nShearDetailing}) {
        ar.Transfer(*field);
    }
    ar.Transfer(m_dLapLength);
    ar.Transfer(m_dAllowReduction);
    m_material.Serialize(ar);
}

void CRcMember::GetAllowableStresses(const CForceList& forces, double& sigmaCa, double& sigmaCaN,
                                     double& sigmaSa, double& sigmaSaC, double* tauA1, double* tauA2,
                                     double* tauRef) const {
    const bool seismic = forces.m_nInertiaDirection != 0;
    const bool collision = forces.m_nAttributes[CaseAllowFields::kCollisionAttribute] != 0;
    const bool ownRebarAllow = forces.m_nAttributes[CaseAllowFields::kOwnRebarAllowAttribute] != 0;
    const double k = forces.m_dCaseFactor;
    // The abutment program has no concrete factor of its own: the case's increase factor is the only one.
    const double f = g_AbutmentProgram != 0 || forces.m_dFactor2 < 0.0 ? 1.0 : forces.m_dFactor2;
    const CSteelBarAllowInfo& rebar = m_material.m_rebarAllow;
    const CConcreteAllowInfo& concrete = m_material.m_concreteAllow;

    if (ownRebarAllow) {
        sigmaSa = sigmaSaC = forces.m_dValue1;
    } else {
        int kind = kSteelAllowGeneral;
        if (seismic || collision) kind = kSteelAllowSeismic;
        else if (m_material.m_nEnvironment == 1) kind = kSteelAllowInWater;
        sigmaSa = rebar.GetValue(kind) * k;
        sigmaSaC = rebar.GetValue(kSteelAllowCompression) * k;
    }

    sigmaCa = concrete.GetAllowableStress(kConcreteBendingCompression) * k * f;
    sigmaCaN = concrete.GetAllowableStress(kConcreteAxialCompression) * k * f;
    if (tauA2) *tauA2 = concrete.GetAllowableStress(kConcreteShearTauA2) * k * f;

    const double tau1 = concrete.GetAllowableStress(kConcreteShearTauA1);
    double shear = tau1 * k * f;
    double reference = tau1;
    if (g_CodeEdition <= 2) {
        reference = tau1 * f;
    } else if (seismic) {
        // The newer editions check seismic cases against τc, which already includes the increase.
        shear = reference = concrete.GetAllowableStress(kConcreteShearTauC) * f;
    }
    if (tauA1) *tauA1 = shear;
    if (tauRef) *tauRef = reference;
}

double CRcMember::CalcLapLengthFactor() const {
    const CConcreteAllowInfo& concrete = m_material.m_concreteAllow;
    const double bond = concrete.GetAllowableStress(m_material.m_nBarKind == 0 ? kConcreteBondDeformed
                                                                                 : kConcreteBondRound);
    const double sigmaSa = m_material.m_rebarAllow.GetValue(kSteelAllowLapAnchorage);
    if (!(bond > 0.0001 && sigmaSa > 0.0001) || !std::isfinite(bond) || !std::isfinite(sigmaSa)) return 1.0;
    return 5.0 * std::ceil(sigmaSa / (4.0 * bond) / 5.0);
}

void CRcMember::GetMinRebarFlags(int& first, int& last) const {
    switch (m_nMinRebarRange) {
        case 1: first = last = 0; break;
        case 2: first = 0; last = 1; break;
        default: first = last = 1; break;
    }
}

bool CRcMember::CalcSigmaBt() {
    const bool si = g_UnitSystem == 1;
    double coefficient = 0.0;
    int rule = m_material.m_nMinRebarStandard;
    if (rule < 1 || rule > 4) {
        // Standard 0 follows the edition: S55 as the older standards, H2/H6 as standard 3, H9 on as 4.
        rule = g_CodeEdition <= 0 ? 1 : g_CodeEdition <= 2 ? 3 : 4;
    }
    switch (rule) {
        case 3: coefficient = si ? 0.42 : 0.9; break;
        case 4: coefficient = si ? 0.23 : 0.5; break;
        default: coefficient = si ? 0.46 : 1.0; break;
    }
    const double sigmaCk = m_material.m_dDesignStrength;
    if (!std::isfinite(sigmaCk) || sigmaCk <= 0.0) {
        m_material.m_dTensileStrength = 0.0;
        return false;
    }
    m_material.m_dTensileStrength = coefficient * std::pow(sigmaCk, 2.0 / 3.0);
    return true;
}

double CRcMember::GetConcreteStressAtDepth(double x, double y) const {
    if (x <= 0.0) return 0.0;
    const double strain = (x - y) * m_material.m_dUltimateStrain / x;
    if (strain <= 0.0) return 0.0;
    const double sigmaCk = m_material.m_dDesignStrength;
    if (strain >= 0.002) return 0.85 * sigmaCk;
    return 425.0 * sigmaCk * strain * (2.0 - 500.0 * strain);
}
