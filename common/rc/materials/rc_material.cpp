#include "common/rc/materials/rc_material.h"

#include "common/model/document/record_version.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CRcMaterial, platform::PersistentObject, 0)

namespace {
// σck in N/mm² whatever the unit system.
double StrengthInNewtons(double sigmaCk) { return IsSI() ? sigmaCk : sigmaCk * 0.1; }
bool IsSet(double value) { return std::isfinite(value) && value > 0.0; }
}  // namespace

double ConcreteModulusFromStrength(double sigmaCk) {
    const double s = StrengthInNewtons(sigmaCk);
    double e = 0.0;  // in 10⁴ N/mm²
    if (g_CodeEdition <= 0) {
        e = s <= 24 ? 2.6 + (s - 21) / 30 : 2.7 + 0.05 * (s - 24);
    } else if (s <= 30) {
        e = 2.35 + 0.05 * (s - 21);
    } else if (s <= 40) {
        e = 2.8 + 0.03 * (s - 30);
    } else if (g_CodeEdition <= 2) {
        e = s <= 50 ? 3.1 + 0.02 * (s - 40) : 3.3 + (0.07 / 3) * (s - 50);
    } else {
        e = s <= 70 ? 3.1 + 0.02 * (s - 40) : 3.7 + 0.01 * (s - 70);
    }
    e = RoundDesignValue(e, 2);
    return IsSI() ? e * 10000.0 : e * 100000.0;
}

CRcMaterial::CRcMaterial() { Reset(); }

void CRcMaterial::Reset() {
    m_nVersion = 0;
    m_nEnvironment = 0;
    m_nRebarCheckPosition = 0;
    m_nMinRebarStandard = 0;
    m_nBarKind = 0;
    m_dDesignStrength = IsSI() ? 24.0 : 240.0;
    SetConcreteDefaults(kConcreteMember);
    SetDefaultSteelModulus();
    CalcUltimateStrain();
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind) m_rebarAllow.SetValue(kind, 0.0);
    m_dTensileStrength = 0.0;
}

void CRcMaterial::SetConcreteDefaults(int concreteKind) {
    SetDefaultModularRatio(concreteKind);
    m_concreteAllow.Clear();
    m_concreteAllow.SetFromDesignStrength(m_dDesignStrength, concreteKind);
    CalcConcreteModulus(concreteKind);
}

double CRcMaterial::SetDefaultModularRatio(int concreteKind) {
    m_dModularRatio = concreteKind == kConcretePrecast ? 6.0 : 15.0;
    return m_dModularRatio;
}

double CRcMaterial::CalcConcreteModulus(int concreteKind) {
    if (concreteKind == kConcretePrestressed) m_dConcreteModulus = IsSI() ? 40000.0 : 400000.0;
    else m_dConcreteModulus = ConcreteModulusFromStrength(m_dDesignStrength);
    return m_dConcreteModulus;
}

double CRcMaterial::SetDefaultSteelModulus() {
    m_dSteelModulus = IsSI() ? 200000.0 : 2100000.0;
    return m_dSteelModulus;
}

double CRcMaterial::CalcUltimateStrain() {
    const double s = StrengthInNewtons(m_dDesignStrength);
    if (s <= 50) m_dUltimateStrain = 0.0035;
    else if (s < 60) m_dUltimateStrain = 0.0035 - 0.0001 * (s - 50);
    else m_dUltimateStrain = 0.0025;
    return m_dUltimateStrain;
}

void CRcMaterial::ApplySteelGrade() {
    m_nBarKind = SteelBarTableGetGradeKind(m_strSteelGrade);
    SteelBarTableGetAllowInfo(m_strSteelGrade, m_rebarAllow);
    SetDefaultSteelModulus();
}

double CRcMaterial::GetParabolaStress(double strain) const {
    if (strain >= 0.002) return 0.85 * m_dDesignStrength;
    const double b = 500.0 * strain;
    return 0.85 * m_dDesignStrength * b * (2.0 - b);
}

int CRcMaterial::Validate() const {
    const char* problem = nullptr;
    if (!IsSet(m_dModularRatio)) problem = kNoModularRatio;
    else if (!IsSet(m_dDesignStrength)) problem = kNoDesignStrength;
    else if (m_strSteelGrade.empty()) problem = kNoSteelGrade;
    if (!problem) {
        for (int kind = 0; kind < CConcreteAllowInfo::kValueCount && !problem; ++kind) {
            if (!IsSet(m_concreteAllow.GetAllowableStress(kind))) problem = kNoConcreteAllowables;
        }
    }
    if (!problem) {
        for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount && !problem; ++kind) {
            if (!IsSet(m_rebarAllow.GetValue(kind))) problem = kNoRebarAllowables;
        }
    }
    if (!problem) return 1;
    platform::ShowMessage(problem);
    return 0;
}

void CRcMaterial::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nEnvironment);
    ar.Transfer(m_nRebarCheckPosition);
    ar.Transfer(m_nMinRebarStandard);
    ar.Transfer(m_strSteelGrade);
    ar.Transfer(m_nBarKind);
    ar.Transfer(m_dModularRatio);
    ar.Transfer(m_dUltimateStrain);
    ar.Transfer(m_dConcreteModulus);
    ar.Transfer(m_dSteelModulus);
    ar.Transfer(m_dDesignStrength);
    ar.Transfer(m_dTensileStrength);
    if (ar.IsStoring()) {
        StoreSteelBarAllowInfo(ar, m_rebarAllow);
        CConcreteAllowInfo::Store(ar, m_concreteAllow);
    } else {
        LoadSteelBarAllowInfo(ar, m_rebarAllow);
        CConcreteAllowInfo::Load(ar, m_concreteAllow);
    }
}
