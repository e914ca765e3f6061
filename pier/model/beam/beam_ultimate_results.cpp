#include "pier/model/beam/beam_ultimate_results.h"

#include "common/model/geometry/angles.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/shear_correction_factors.h"
#include "platform/core/archive.h"

#include <cmath>
#include <initializer_list>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CPierBeamUltimetResult, CForceTableRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CPierBeamUltimetMomentResult, CPierBeamUltimetResult, 0)
ZW_IMPLEMENT_PERSISTENT(CPierBeamUltimetShearResult, CPierBeamUltimetResult, 0)

namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// ---- the common part ----

void CPierBeamUltimetResult::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_bPass);
    ar.Transfer(m_nMotionType);
    for (double* value : {&m_dMoment, &m_dShear, &m_dDepth, &m_dWidth}) ar.Transfer(*value);
}

void CPierBeamUltimetResult::Copy(const CPierBeamUltimetResult& source) {
    if (this == &source) return;
    CopyFrom(source);
    m_nVersion = source.m_nVersion;
    m_bPass = source.m_bPass;
    m_nMotionType = source.m_nMotionType;
    m_dMoment = source.m_dMoment;
    m_dShear = source.m_dShear;
    m_dDepth = source.m_dDepth;
    m_dWidth = source.m_dWidth;
}

// ---- bending ----

void CPierBeamUltimetMomentResult::Serialize(platform::Archive& ar) {
    CPierBeamUltimetResult::Serialize(ar);
    if (ar.IsStoring()) m_nVersion2 = 0;
    ar.Transfer(m_nVersion2);
    for (double* value : {&m_dMuRaw, &m_dMu, &m_dAs, &m_dNeutralAxis, &m_dEpsCu, &m_dPhiU}) ar.Transfer(*value);
}

void CPierBeamUltimetMomentResult::Copy(const CPierBeamUltimetResult& source) {
    if (this == &source) return;
    CPierBeamUltimetResult::Copy(source);
    const auto* moment = dynamic_cast<const CPierBeamUltimetMomentResult*>(&source);
    if (moment == nullptr) return;
    m_nVersion2 = moment->m_nVersion2;
    m_dMuRaw = moment->m_dMuRaw;
    m_dMu = moment->m_dMu;
    m_dAs = moment->m_dAs;
    m_dNeutralAxis = moment->m_dNeutralAxis;
    m_dEpsCu = moment->m_dEpsCu;
    m_dPhiU = moment->m_dPhiU;
}

std::unique_ptr<CForceTableRoot> CPierBeamUltimetMomentResult::Clone() const {
    auto copy = std::make_unique<CPierBeamUltimetMomentResult>();
    copy->Copy(*this);
    return copy;
}

// ---- shear ----

void CPierBeamUltimetShearResult::Serialize(platform::Archive& ar) {
    CPierBeamUltimetResult::Serialize(ar);
    if (ar.IsStoring()) m_nVersion2 = 0;
    ar.Transfer(m_nVersion2);
    ar.Transfer(m_bShearRebar);
    for (double* value : {&m_dSh, &m_dPs, &m_dSc, &m_dSs, &m_dTauC, &m_dAs, &m_dC1, &m_dCe, &m_dCpt, &m_dPt, &m_dC2,
                          &m_dScRaw, &m_dSsRaw, &m_dAw, &m_dAwReq})
        ar.Transfer(*value);
}

void CPierBeamUltimetShearResult::Copy(const CPierBeamUltimetResult& source) {
    if (this == &source) return;
    CPierBeamUltimetResult::Copy(source);
    const auto* shear = dynamic_cast<const CPierBeamUltimetShearResult*>(&source);
    if (shear == nullptr) return;
    m_nVersion2 = shear->m_nVersion2;
    m_bShearRebar = shear->m_bShearRebar;
    m_dSh = shear->m_dSh;
    m_dPs = shear->m_dPs;
    m_dSc = shear->m_dSc;
    m_dSs = shear->m_dSs;
    m_dTauC = shear->m_dTauC;
    m_dAs = shear->m_dAs;
    m_dC1 = shear->m_dC1;
    m_dCe = shear->m_dCe;
    m_dCpt = shear->m_dCpt;
    m_dPt = shear->m_dPt;
    m_dC2 = shear->m_dC2;
    m_dScRaw = shear->m_dScRaw;
    m_dSsRaw = shear->m_dSsRaw;
    m_dAw = shear->m_dAw;
    m_dAwReq = shear->m_dAwReq;
}

std::unique_ptr<CForceTableRoot> CPierBeamUltimetShearResult::Clone() const {
    auto copy = std::make_unique<CPierBeamUltimetShearResult>();
    copy->Copy(*this);
    return copy;
}

bool CPierBeamUltimetShearResult::CalcFactors() {
    m_dC1 = 1.0;
    m_dC2 = 1.0;
    if (g_CodeEdition <= 2) {
        m_dCe = 1.0;
        m_dCpt = 1.0;
        m_dPt = 0.0;
        return true;
    }
    m_dCe = ShearCorrectionCe(m_dDepth / LengthPerMetre());
    m_dPt = m_dAs / (m_dWidth * m_dDepth) * 100.0;
    m_dCpt = ShearCorrectionCpt(m_dPt);
    return AllFinite({m_dCe, m_dPt, m_dCpt});
}

bool CPierBeamUltimetShearResult::CalcConcreteShare(double sigmaSy) {
    m_dScRaw = m_dC2 * m_dCpt * m_dCe * m_dC1 * m_dTauC * m_dWidth * m_dDepth;
    m_dSc = RoundDesignValue(m_dScRaw * 0.001, ForceDecimals());
    // 1150 = 1.15 (the lever arm d/1.15) × 1000 (kN or tf to N or kgf).
    m_dAwReq = m_dSh > m_dSc ? (m_dSh - m_dSc) * 1150.0 / (m_dDepth * sigmaSy) : 0.0;
    return AllFinite({m_dScRaw, m_dSc, m_dAwReq});
}

bool CPierBeamUltimetShearResult::CalcCapacity(const CRcShearStArrInfo* bars, double sigmaSy) {
    m_dSsRaw = 0.0;
    m_dSs = 0.0;
    if (m_bShearRebar != 0 && bars != nullptr) {
        const double theta = bars->m_dTheta * kRadiansPerDegree;
        m_dSsRaw = (std::sin(theta) + std::cos(theta)) * m_dAw * sigmaSy * m_dDepth / (1.15 * bars->m_dSpacing);
        m_dSs = RoundDesignValue(m_dSsRaw * 0.001, ForceDecimals());
    }
    m_dPs = m_dSc + m_dSs;
    // The verdict is the capacity that the report prints against Sh. Comparing the provided bars
    // with Aw,req instead would agree with it only for vertical bars given per unit length.
    m_bPass = m_dPs >= m_dSh ? 1 : 0;
    return AllFinite({m_dSsRaw, m_dSs, m_dPs});
}

}  // namespace pier
