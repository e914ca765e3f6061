// The level-2 checks of the cap beam in its horizontal direction: the ultimate bending moment of the
// support section and the shear capacity of every shear position, per ground-motion type.

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "pier/model/beam/beam_check_sections.h"
#include "pier/model/beam/pier_beam_info.h"

#include <cmath>

namespace pier {

namespace {

// The strengths of the beam's material into the level-2 input, which the report prints with the
// results.
void TakeStrengths(const CRcMaterial& material, CPierBeamYieldInfo& yield) {
    yield.m_dSigmaCk = material.m_dDesignStrength;
    yield.m_dSigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
}

}  // namespace

int CPierBeamInfo::CalcLevel2Moment(CPierBeamMomentRoot& root) {
    TakeStrengths(m_member.m_material, m_yieldInfo);
    CRcBase* section = root.GetSection();
    if (section == nullptr) return 0;
    const double u = MomentFactor();  // N·mm per kN·m or kgf·cm per tf·m
    const double As = FaceZeroTensionArea(*section, m_member);

    root.m_bLevel2Pass = 1;
    bool anyFailed = false;
    for (std::size_t i = 0; i < root.GetLevel2ResultCount(); ++i) {
        CPierBeamUltimetMomentResult& result = *root.GetLevel2Result(static_cast<std::ptrdiff_t>(i));
        double x = 0.0, epsCu = 0.0, phiU = 0.0;
        const double Mu = section->CalcCantileverUltimateMoment(m_member, x, epsCu, phiU);
        if (!(Mu >= 0.0)) return 0;  // negative, or not a number
        result.m_dAs = As;
        result.m_dDepth = section->GetEffectiveDepth(kFaceUpper);
        result.m_dWidth = section->GetWidth();
        result.m_dNeutralAxis = x;
        result.m_dEpsCu = epsCu;
        result.m_dPhiU = phiU;
        result.m_dMuRaw = Mu;
        result.m_dMu = Mu / u;
        result.m_bPass = result.m_dMu >= result.m_dMoment ? 1 : 0;
        if (result.m_bPass == 0) anyFailed = true;
    }
    if (anyFailed) {
        root.m_bLevel2Pass = 0;
        root.m_bAllPass = 0;
    }
    return 1;
}

double CPierBeamInfo::Level2ShearTauC() const {
    const CConcreteAllowInfo& concrete = m_member.m_material.m_concreteAllow;
    return g_CodeEdition <= 2 ? concrete.GetAllowableStress(kConcreteShearTauA1) * 1.5
                              : concrete.GetAllowableStress(kConcreteShearTauC);
}

int CPierBeamInfo::CalcLevel2Shear(const CRcBentStArrInfo& bentBars, CPierBeamShearPosition& position) {
    TakeStrengths(m_member.m_material, m_yieldInfo);
    const double sigmaSy = m_yieldInfo.m_dSigmaSy;
    CRcBase* momentSection = bentBars.GetSection();
    CRcShearStArrInfo& bars = *position.GetShearArrangement();
    CRcBase* shearSection = bars.GetSection();
    if (momentSection == nullptr || shearSection == nullptr) return 0;

    const double As0 = FaceZeroTensionArea(*momentSection, m_member);
    const double dc = momentSection->GetFaceBarCentroid(kFaceUpper);
    shearSection->SetUnitWidthMode(0);
    CRcStressCheckValues values;
    if (!SolveForCheckValues(*shearSection, m_member, values)) return 0;
    const double As = ShearSectionTensionArea(m_nRebarRatioRule, As0, *shearSection, *momentSection);
    const int decimals = ForceDecimals();
    // tan of both face slopes, per metre of d in mm (cm): M/d·t is then in kN (tf).
    const double t = (std::tan(position.m_dAngle1) + std::tan(position.m_dAngle2)) * LengthPerMetre();
    const double d = values.m_dH - dc;
    const double b = values.m_dB;
    if (!(d > 0.0) || !(b > 0.0) || !std::isfinite(As)) return 0;
    const bool withBars = position.m_bShearRebar != 0;
    const double tauC = Level2ShearTauC();

    for (std::size_t i = 0; i < position.GetLevel2ResultCount(); ++i) {
        CPierBeamUltimetShearResult& result = *position.GetLevel2Result(static_cast<std::ptrdiff_t>(i));
        result.m_dDepth = d;
        result.m_dWidth = b;
        result.m_bShearRebar = withBars ? 1 : 0;
        result.m_dAw = withBars ? bars.m_dAw : 0.0;
        result.m_dTauC = tauC;
        result.m_dSh = RoundDesignValue(std::fabs(result.m_dShear) - std::fabs(result.m_dMoment) / d * t, decimals);
        result.m_dAs = As;
        if (!result.CalcFactors() || !result.CalcConcreteShare(sigmaSy) ||
            !result.CalcCapacity(withBars ? &bars : nullptr, sigmaSy)) {
            position.m_bLevel2Pass = 0;
            return 0;
        }
        if (result.m_bPass == 0) position.m_bLevel2Pass = 0;
    }
    return 1;
}

}  // namespace pier
