#include "common/rc/check/rc_shear_rebar_data.h"

#include "common/model/text/design_rounding.h"
#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/section/section_formulas.h"
#include "common/rc/check/shear_detailing.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double kOneOver115 = 0.8695652173913044;  // lever arm z = d/1.15

struct Decimals {
    int length, stress, ss;
};
Decimals RoundingDecimals(bool si) { return si ? Decimals{0, 3, 1} : Decimals{1, 2, 2}; }

// Section values at or below 0.0001 count as absent.
double Present(double value) { return value > 0.0001 ? value : 0.0; }

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double Radians(double degrees) { return degrees * kRcPi / 180.0; }

}  // namespace

void CRcShearRebarData::ResetResults() {
    m_nRequiredIndices.fill(-1);
    m_nMinimumIndices.fill(-1);
    m_dMaxRequiredArea = 0.0;
    m_dMaxMinimumArea = 0.0;
    m_dUnreadDouble = 0.0;
    m_dSpacingLimit = -1.0;
}

int CRcShearRebarData::CalcShearRebar(const CRcMember& member, const CRcStressCheckValues* values,
                                      CRcShearAnswerInfo* answer, int checkProvided) {
    const bool newer = g_CodeEdition >= 3;
    const bool round = m_nRounding != 0;
    const Decimals dec = RoundingDecimals(g_UnitSystem == 1);
    const auto& concrete = member.m_material.m_concreteAllow;

    // 1. Base allowable and the factor applied to it.
    const BaseAllowable base = CalcBaseAllowable(member, *answer);
    // 2. to 4. Forces, section sizes, span values and bars.
    const double d = TakeForcesAndSection(*values, *answer);
    // 5. to 7. Correction factors, Cc and τa2.
    std::int32_t depthChange = m_nDepthChange;
    ConcreteFactor factor;
    if (!CalcConcreteFactor(member, *answer, depthChange, factor)) return 0;

    // 8. Allowables.
    double tauA1 = factor.Cc * base.f * base.tau0;
    double tauA2 = factor.tauA2;
    double tauA = newer ? factor.Cc * base.f * base.tau0 : factor.Cc * base.tau0;
    if (round) {
        tauA1 = RoundDesignValue(tauA1, dec.stress);
        tauA2 = RoundDesignValue(tauA2, dec.stress);
        tauA = RoundDesignValue(tauA, dec.stress);
    }
    answer->m_dTauA1 = tauA1;
    answer->m_dTauA2 = tauA2;
    answer->m_dTauA = tauA;

    // 9. Shear force.
    answer->m_nDepthChange = depthChange;
    answer->m_dSigmaSa = m_dSigmaSa;
    if (!answer->CalcReducedShear()) return 0;

    // 10. Shear area of the section.
    const CRcShearStArrInfo* arrangement = m_pArrangement;
    if (arrangement == nullptr || arrangement->GetSection() == nullptr) return 0;
    const double L = arrangement->GetSection()->GetShearArea(m_nHollowRule, answer);
    if (!(L > 0.0)) return 0;

    // 11. Average stress and the concrete's share.
    double tauM = answer->m_dSh * 1000.0 / L;
    if (round) tauM = RoundDesignValue(tauM, dec.stress);
    answer->m_dTauM = tauM;
    if (!answer->CalcConcreteShear(m_nHollowRule)) return 0;
    answer->m_dShPrime = answer->m_dSh - answer->m_dSc > 0.0 ? answer->m_dSh - answer->m_dSc : 0.0;

    // 12. to 14. Diagonal bars and capacity.
    const DiagonalBars bars = CalcDiagonalBars(*answer, d, tauA1, tauM, checkProvided != 0, *arrangement);

    // 15. Detailing by standard and variant; 17. the minimum area within one spacing.
    ShearDetailingInputs in;
    in.standard = member.m_material.m_nMinRebarStandard;
    in.variant = member.m_nShearDetailing;
    in.edition = g_CodeEdition;
    in.spacingRule = m_nSpacingRule;
    in.si = g_UnitSystem == 1;
    in.d = d;
    in.tauM = tauM;
    in.tauA1 = tauA1;
    in.tauA2 = tauA2;
    in.tauA1Plain = concrete.GetAllowableStress(2);
    in.barDiameter = m_dMainBarDiameter;
    in.minDimension = answer->m_dMinDimension;
    in.smallerDimension = m_dSmallerDimension;
    in.b = answer->m_dB;
    in.pt = m_dPt;
    const ShearDetailing detailing = SelectShearDetailing(in);
    if (detailing.ratio >= 0.0) answer->m_dRatio = detailing.ratio;
    answer->m_dS = arrangement->m_dSpacing;
    const double cMin = detailing.minAreaCoefficient;
    answer->m_dAwMin = std::sin(Radians(arrangement->m_dTheta)) * arrangement->m_dSpacing * cMin;

    // A value that is not a number would compare false in every judgement and pass: fail instead.
    if (!AllFinite({tauA1, tauA2, tauA, tauM, answer->m_dSh, answer->m_dSc, bars.bReq, bars.awn, bars.Ss,
                    answer->m_dCapacityTotal, cMin, answer->m_dAwMin, detailing.spacingLimit}))
        return 0;

    // 15., 16. and 18. The record's stirrup bar, smallest spacing limit and governing cases.
    KeepGoverningValues(detailing.bar, detailing.spacingLimit, bars.bReq, cMin);
    return 1;
}

CRcShearRebarData::BaseAllowable CRcShearRebarData::CalcBaseAllowable(const CRcMember& member,
                                                                      const CRcShearAnswerInfo& answer) const {
    const auto& concrete = member.m_material.m_concreteAllow;
    const bool increase = answer.m_nIncrease != 0;
    if (g_AbutmentProgram != 0) {
        // The abutment program never raises τa1 by 1.5: an increased or newer-edition seismic case
        // takes τc, every other case τa1 with the record's factor.
        if (!increase && (g_CodeEdition < 3 || answer.GetInertiaDirection() == 0))
            return {concrete.GetAllowableStress(2), m_dAllowFactor};
        return {concrete.GetAllowableStress(3), 1.0};
    }
    if (g_CodeEdition >= 3) {
        if (!increase && answer.GetInertiaDirection() == 0) return {concrete.GetAllowableStress(2), m_dAllowFactor};
        return {concrete.GetAllowableStress(3), 1.0};
    }
    if (increase) return {1.5 * concrete.GetAllowableStress(2), 1.0};
    return {concrete.GetAllowableStress(2), m_dAllowFactor};
}

double CRcShearRebarData::TakeForcesAndSection(const CRcStressCheckValues& values, CRcShearAnswerInfo& answer) const {
    // 2. Forces and section values.
    answer.SetMoment(m_dM);
    answer.m_dAxialForce = m_dN;
    answer.SetShear(m_dS);
    answer.m_dIc = values.m_dIc;
    answer.m_dAc = values.m_dAc;
    answer.m_dY = values.m_dY;
    answer.m_dShapeValue = values.m_dShapeValue;

    // 3. Section sizes, with the rounding flag rounded (d from the rounded H).
    const bool round = m_nRounding != 0;
    const int decimals = RoundingDecimals(g_UnitSystem == 1).length;
    auto size = [&](double v) { return round ? RoundDesignValue(v, decimals) : v; };
    const double H = size(values.m_dH);
    answer.m_dH = H;
    answer.m_dB = size(values.m_dB);
    answer.m_dHollowHeight = size(Present(values.m_dHollowHeight));
    answer.m_dHollowWidth = size(Present(values.m_dHollowWidth));
    answer.m_dHollowArea = size(Present(values.m_dHollowArea));
    const double d = size(H - m_dCover);
    answer.m_dD = d;

    // 4. Span values, bars and the edge slopes by the sign of M.
    answer.m_dDo = m_dDo;
    answer.m_dA = m_dA;
    answer.m_dA1OrCdcRaw = m_dA1;
    answer.m_dA2OrCdsRaw = m_dA2;
    answer.m_dPt = m_dPt;
    answer.m_dAs = m_dAs;
    const bool positive = m_dM >= 0.0;
    answer.m_dEdgeAngle1 = positive ? m_dEdgeValues[0] : m_dEdgeValues[1];
    answer.m_dEdgeAngle2 = positive ? m_dEdgeValues[1] : m_dEdgeValues[0];
    return d;
}

bool CRcShearRebarData::CalcConcreteFactor(const CRcMember& member, CRcShearAnswerInfo& answer,
                                           std::int32_t& depthChange, ConcreteFactor& factor) const {
    // 5., 6. Correction factors.
    if (!answer.CalcAxialCorrection(m_nAxialCorrection)) return false;
    if (!answer.CalcShearSpanFactors(m_nShearSpan, &depthChange)) return false;
    answer.m_dBw = m_nHollowRule == 0 ? answer.m_dB - answer.m_dHollowWidth : answer.m_dB;
    if (!answer.CalcSizeCorrections()) return false;
    double Cc = answer.m_dCpt * answer.m_dCe * answer.m_dFactor * answer.m_dAlphaOrCdc * answer.m_dCN;

    // 7. τa2 and the adjustments of Cc.
    const bool increase = answer.m_nIncrease != 0;
    double tauA2 = member.m_material.m_concreteAllow.GetAllowableStress(5) * (m_nTauA2Factor ? m_dAllowFactor : 1.0);
    answer.m_nOptionInt = m_nOptionWord;
    if (!increase && m_nOptionWord != 0 && m_nDoubling != 0) {
        Cc *= 2.0;
        tauA2 *= 2.0;
    }
    if (m_dCcFactor > 0.00001) Cc *= m_dCcFactor;
    if (!increase && m_nCcLimit != 0 && Cc > 2.0) Cc = 2.0;
    answer.m_dCc = Cc;
    factor = {Cc, tauA2};
    return true;
}

CRcShearRebarData::DiagonalBars CRcShearRebarData::CalcDiagonalBars(CRcShearAnswerInfo& answer, double d,
                                                                    double tauA1, double tauM, bool provided,
                                                                    const CRcShearStArrInfo& arrangement) const {
    const bool newer = g_CodeEdition >= 3;
    const double Sh = answer.m_dSh;
    const double Sc = answer.m_dSc;
    DiagonalBars bars;
    std::int32_t spanLimit = 0;
    double capacityTerm = 0.0;
    // 12. Required bars (and the provided bars' share).
    if (provided || tauA1 < tauM) {
        double z = d * kOneOver115;
        // A span not above 0 is none given (negative: not asked for; 0: no length beyond the
        // support): the lever then stays d/1.15. Limited to 0 it would divide the bars by nothing.
        if (newer && m_nLeverLimit != 0 && answer.m_dA > 0.0 && z > answer.m_dA) {
            z = answer.m_dA;
            spanLimit = 1;
        }
        const double Cds = answer.m_dCds;
        bars.bReq = answer.m_dShPrime * 1000.0 / (m_dSigmaSa * Cds) / z;
        double t = 1.0;
        if (provided) {
            const double theta = Radians(arrangement.m_dTheta);
            t = arrangement.m_dSpacing / (std::cos(theta) + std::sin(theta));
            bars.Ss = RoundDesignValue(m_dSigmaSa * Cds * arrangement.m_dAw * z / t * 0.001,
                                       RoundingDecimals(g_UnitSystem == 1).ss);
            answer.m_dAw = arrangement.m_dAw;
            capacityTerm = Sh + Sc - std::fabs(m_dS);
        }
        if (tauA1 < tauM) bars.awn = t * bars.bReq;
    }
    // 13., 14. Capacity.
    if (!provided) {
        capacityTerm = Sh + (newer ? 1.0 : 2.0) * Sc - std::fabs(m_dS);
        bars.Ss = 0.0;
    }
    answer.m_nSpanLimit = spanLimit;
    answer.m_dAwn = bars.awn;
    answer.m_dCapacityTerm = capacityTerm;
    answer.m_dSs = bars.Ss;
    answer.m_dCapacityTotal = capacityTerm + bars.Ss;
    return bars;
}

void CRcShearRebarData::KeepGoverningValues(const std::string& stirrupBar, double spacingLimit, double requiredArea,
                                            double minimumArea) {
    m_strStirrupBar = stirrupBar;
    if (spacingLimit > 0.0 && (m_dSpacingLimit < 0.0 || m_dSpacingLimit > spacingLimit)) m_dSpacingLimit = spacingLimit;
    if (m_nRequiredIndices[2] < 0 || m_dMaxRequiredArea < requiredArea) {
        m_dMaxRequiredArea = requiredArea;
        m_nRequiredIndices = m_nCurrentIndices;
    }
    if (m_nMinimumIndices[2] < 0 || m_dMaxMinimumArea < minimumArea) {
        m_dMaxMinimumArea = minimumArea;
        m_nMinimumIndices = m_nCurrentIndices;
    }
}
