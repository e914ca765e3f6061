#include "common/pile/sections/pile_steel_pipe.h"

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/sections/pile_section_formulas.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

ZW_IMPLEMENT_PERSISTENT(CPileST, CPileBase, 0)
ZW_IMPLEMENT_PERSISTENT(CPileSpSoilCement, CPileST, 0)

namespace {

// Unit mass of a steel pipe per mm² of (mean diameter × wall): π × 7.85 g/cm³, kg/m.
constexpr double kSteelPipeUnitMass = 0.02466;
constexpr double kSoilCementModulusRatio = 500.0;

}  // namespace

CPileST::CPileST() : CPileBase(kPileSteelPipe) {}

void CPileST::Serialize(platform::Archive& ar) {
    CPileBase::Serialize(ar);
    ar.Transfer(m_nTypeVersion);
    for (double* value : {&m_dWallThickness, &m_dCorrosion, &m_dSteelValueC, &m_dSteelValueD, &m_dDesignArea,
                          &m_dDesignModulus, &m_dDesignInertia, &m_dShearFactor})
        ar.Transfer(*value);
    ar.Transfer(m_strSteelGrade);
    m_steelAllow.Serialize(ar);
}

void CPileST::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileBase::CopyFrom(other);
    const auto* pile = dynamic_cast<const CPileST*>(&other);
    if (!pile) return;
    m_nTypeVersion = pile->m_nTypeVersion;
    m_dWallThickness = pile->m_dWallThickness;
    m_dCorrosion = pile->m_dCorrosion;
    m_dSteelValueC = pile->m_dSteelValueC;
    m_dSteelValueD = pile->m_dSteelValueD;
    m_dDesignArea = pile->m_dDesignArea;
    m_dDesignModulus = pile->m_dDesignModulus;
    m_dDesignInertia = pile->m_dDesignInertia;
    m_dShearFactor = pile->m_dShearFactor;
    m_strSteelGrade = pile->m_strSteelGrade;
    m_steelAllow.CopyFrom(pile->m_steelAllow);
}

int CPileST::Validate() const {
    if (m_strSteelGrade.empty()) {
        platform::ShowMessage(kNoSteelGrade, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return 0;
    }
    for (int i = 0; i < CMetalAllowInfo::kValueCount; ++i) {
        if (!(m_steelAllow.GetAllow(i) > 0.0)) {
            platform::ShowMessage(kNoSteelAllowables, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            return 0;
        }
    }
    return 1;
}

double CPileST::CorrosionOfMode(int mode) const { return mode == 1 ? 0.0 : PileSectionLength(m_dCorrosion); }

void CPileST::CalcSection(int mode, int keep) {
    const double d = PileSectionLength(m_dDiameter);
    const double t = PileSectionLength(m_dWallThickness);
    const double c = PileSectionLength(m_dCorrosion);
    const double outer = d - 2.0 * c;
    // A pipe without a diameter (or one that corrosion eats whole) has no section: its values stay
    // as they were, as every pile kind leaves them.
    if (!(d > 0.0) || !(outer > 0.0)) return;
    const double inner = d - 2.0 * t;
    const double outer2 = outer * outer;
    const double inner2 = inner * inner;
    m_dShearFactor = 4.0 / 3.0 * (outer2 + outer * inner + inner2) / (outer2 + inner2);
    m_dDesignArea = kRcPi * (d - c - t) * (t - c);
    m_dDesignModulus = kPileThirtySecondPi * (outer2 * outer2 - inner2 * inner2) / outer;
    m_dDesignInertia = kPileSixtyFourthPi * (outer2 * outer2 - inner2 * inner2);
    if (keep) return;
    CalcArea(mode);
    CalcMomentOfInertia(mode);
}

void CPileST::CalcArea(int mode) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    const double t = PileSectionLength(m_dWallThickness);
    const double e = CorrosionOfMode(mode);
    m_dArea = kRcPi * (d - e - t) * (t - e);
}

void CPileST::CalcMomentOfInertia(int mode) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    const double outer = d - 2.0 * CorrosionOfMode(mode);
    const double inner = d - 2.0 * PileSectionLength(m_dWallThickness);
    m_dMomentOfInertia = kPileSixtyFourthPi * (outer * outer * outer * outer - inner * inner * inner * inner);
}

void CPileST::CalcWeightPerMetre(double, int mode) {
    // The corrosion comes off the outer surface, as in the area: the corroded pipe has the outer
    // diameter D − 2b and the wall t − b, so its mean diameter is D − t − b.
    const double b = mode == 1 ? 0.0 : m_dCorrosion;
    const double kilograms = (m_dDiameter - m_dWallThickness - b) * (m_dWallThickness - b) * kSteelPipeUnitMass;
    m_dWeightPerMetre = IsSI() ? kilograms * g_Gravity : kilograms;
}

void CPileST::SetDefaults(const std::string&) { m_dElasticModulus = IsSI() ? 200000.0 : 2100000.0; }

CPileSpSoilCement::CPileSpSoilCement() {
    m_nKind = kPileSoilCement;
    m_dStrength = IsSI() ? 1.0 : 10.0;
    m_dColumnModulus = kSoilCementModulusRatio * m_dStrength;
}

void CPileSpSoilCement::Serialize(platform::Archive& ar) {
    CPileST::Serialize(ar);
    ar.Transfer(m_nSoilCementVersion);
    for (double* value : {&m_dColumnDiameter, &m_dColumnArea, &m_dColumnInertia, &m_dColumnModulus, &m_dStrength})
        ar.Transfer(*value);
}

void CPileSpSoilCement::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileST::CopyFrom(other);
    const auto* pile = dynamic_cast<const CPileSpSoilCement*>(&other);
    if (!pile) return;
    m_nSoilCementVersion = pile->m_nSoilCementVersion;
    m_dColumnDiameter = pile->m_dColumnDiameter;
    m_dColumnArea = pile->m_dColumnArea;
    m_dColumnInertia = pile->m_dColumnInertia;
    m_dColumnModulus = pile->m_dColumnModulus;
    m_dStrength = pile->m_dStrength;
}

void CPileSpSoilCement::CalcArea(int mode) {
    m_dColumnArea = 0.0;
    CPileST::CalcArea(mode);
    const double dsc = PileSectionLength(m_dColumnDiameter);
    if (dsc <= 0.0) return;
    m_dColumnArea = CircleArea(dsc) - RingArea(PileSectionLength(m_dDiameter), PileSectionLength(GetWallThickness()));
}

void CPileSpSoilCement::CalcMomentOfInertia(int mode) {
    m_dColumnInertia = 0.0;
    CPileST::CalcMomentOfInertia(mode);
    const double dsc = PileSectionLength(m_dColumnDiameter);
    const double d = PileSectionLength(m_dDiameter);
    if (dsc < d) return;
    m_dColumnInertia = CircleInertia(dsc) - RingInertia(d, PileSectionLength(GetWallThickness()));
}

void CPileSpSoilCement::CalcWeightPerMetre(double unitWeight, int mode) {
    CPileST::CalcWeightPerMetre(unitWeight, mode);
    m_dWeightPerMetre += m_dColumnArea * unitWeight * (IsSI() ? 0.001 : 0.1);
}

void CPileSpSoilCement::SetDefaults(const std::string& gradeName) {
    CPileST::SetDefaults(gradeName);
    SetStrength(IsSI() ? 1.0 : 10.0);
}

void CPileSpSoilCement::SetStrength(double value) {
    m_dStrength = value;
    m_dColumnModulus = kSoilCementModulusRatio * m_dStrength;
}
