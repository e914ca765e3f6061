#include "common/rc/check/rc_shear_answer.h"

#include "common/model/document/record_version.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/check/shear_correction_factors.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CRcShearAnswerInfo, CRcResultBase, 0)
ZW_IMPLEMENT_PERSISTENT(CRcBeamShearResult, CRcShearAnswerInfo, 0)
ZW_IMPLEMENT_PERSISTENT(CRcColumnShearResult, CRcShearAnswerInfo, 0)

void CRcShearAnswerInfo::Serialize(platform::Archive& ar) {
    CRcResultBase::Serialize(ar);
    PrepareStoredVersion(ar, m_nShearVersion, 0);
    ar.Transfer(m_nShearVersion);
    for (std::int32_t* value : {&m_nDepthChange, &m_nSpanLimit, &m_nOptionInt, &m_nIncrease, &m_nReservedInt})
        ar.Transfer(*value);
    for (double* value :
         {&m_dSignValue, &m_dH, &m_dB, &m_dHollowHeight, &m_dHollowWidth, &m_dBw, &m_dD, &m_dEdgeAngle1,
          &m_dEdgeAngle2, &m_dTauA1, &m_dTauA2, &m_dTauM, &m_dSh, &m_dSc, &m_dShPrime, &m_dTauA,
          &m_dCapacityTerm, &m_dSs, &m_dCapacityTotal, &m_dSigmaSa, &m_dCN, &m_dMo, &m_dIc, &m_dAc,
          &m_dHollowArea, &m_dShapeValue, &m_dY, &m_dCc, &m_dDo, &m_dA, &m_dAGoverning, &m_dA1OrCdcRaw,
          &m_dA2OrCdsRaw, &m_dAs, &m_dAlphaOrCdc, &m_dCds, &m_dFactor, &m_dCe, &m_dCpt, &m_dPt, &m_dAw, &m_dS,
          &m_dTheta, &m_dMinDimension, &m_dRatio, &m_dAwn, &m_dAwMin}) {
        ar.Transfer(*value);
    }
}

void CRcShearAnswerInfo::Copy(const CRcResultBase& other) {
    CRcResultBase::Copy(other);
    if (const auto* answer = dynamic_cast<const CRcShearAnswerInfo*>(&other); answer && answer != this)
        static_cast<RcShearAnswerData&>(*this) = *answer;
}

std::unique_ptr<CRcResultBase> CRcShearAnswerInfo::CreateNew() const {
    return std::make_unique<CRcShearAnswerInfo>();
}

bool CRcShearAnswerInfo::CalcAxialCorrection(int use) {
    if (!use) {
        m_dCN = 1.0;
        return true;
    }
    const double mo = RoundDesignValue(m_dAxialForce / m_dAc * m_dIc / m_dY / LengthPerMetre(), ForceDecimals());
    if (!std::isfinite(mo)) return false;  // no concrete area or centroid: the section was not solved
    const double m = std::fabs(m_dMoment);
    double cn = 2.0;
    if (m > 0.0001) cn = RoundDesignValue(IsNewerEdition() ? 1.0 + mo / m : 1.0 + mo / (2.0 * m), 3);
    if (!std::isfinite(cn)) return false;
    m_dMo = mo;
    m_dCN = std::clamp(cn, 1.0, 2.0);
    return true;
}

bool CRcShearAnswerInfo::CalcShearSpanFactors(int use, std::int32_t* depthChange) {
    if (!use) {
        m_dAlphaOrCdc = m_dCds = 1.0;
        return true;
    }
    if (IsNewerEdition()) {
        if (m_dA < -0.0001) {
            m_dA1OrCdcRaw = m_dA2OrCdsRaw = m_dAlphaOrCdc = m_dCds = 1.0;
            return true;
        }
        const double cdc = ShearSpanIncreaseFactor(m_dDo, m_dA, 0);
        const double cds = 0.4 * m_dA / m_dDo;
        if (!std::isfinite(cdc) || !std::isfinite(cds)) return false;
        m_dA1OrCdcRaw = cdc;
        m_dAlphaOrCdc = std::max(cdc, 1.0);
        m_dA2OrCdsRaw = cds;
        m_dCds = std::min(cds, 1.0);
        if (depthChange) *depthChange = 0;
        return true;
    }
    const double a = m_dA2OrCdsRaw > m_dA1OrCdcRaw ? m_dA2OrCdsRaw : m_dA1OrCdcRaw;
    double alpha = 1.0;
    if (2.0 * m_dDo - a >= -0.0001) {
        alpha = 3.0 - a / m_dDo;
        if (!std::isfinite(alpha)) return false;  // no effective depth at the support face
        alpha = std::clamp(alpha, 1.0, 2.0);
    }
    m_dAGoverning = a;
    m_dAlphaOrCdc = alpha;
    m_dCds = 1.0;
    return true;
}

double CRcShearAnswerInfo::ShearSpan() const {
    return IsNewerEdition() ? m_dA : std::max(m_dA1OrCdcRaw, m_dA2OrCdsRaw);
}

bool CRcShearAnswerInfo::CalcSizeCorrections() {
    if (!IsNewerEdition()) {
        m_dCe = m_dCpt = m_dFactor = 1.0;
        return true;
    }
    const double pt = m_dAs / (m_dBw * m_dD) * 100.0;
    const double ce = ShearCorrectionCe(m_dD / LengthPerMetre());
    if (!std::isfinite(pt) || !std::isfinite(ce)) return false;  // no web width or effective depth
    m_dCe = ce;
    m_dPt = pt;
    m_dCpt = ShearCorrectionCpt(pt);
    m_dFactor = 1.0;
    return true;
}

bool CRcShearAnswerInfo::CalcReducedShear() {
    double sh = std::fabs(m_dShear);
    if (m_nDepthChange) {
        sh -= (std::tan(m_dEdgeAngle1) + std::tan(m_dEdgeAngle2)) * std::fabs(m_dMoment) / m_dD * LengthPerMetre();
    }
    if (!std::isfinite(sh)) return false;  // no effective depth
    m_dSh = sh < 0.0 ? 0.0 : RoundDesignValue(sh, ForceDecimals());
    return true;
}

bool CRcShearAnswerInfo::CalcConcreteShear(int deductHollow) {
    double v = deductHollow ? (m_dD * m_dBw - m_dHollowArea) * m_dTauA : m_dTauA * m_dD * m_dBw;
    if (!IsNewerEdition()) v *= 0.5;
    if (!std::isfinite(v)) return false;
    m_dSc = RoundDesignValue(v, 0) * 0.001;
    return true;
}

void CRcBeamShearResult::Serialize(platform::Archive& ar) {
    CRcShearAnswerInfo::Serialize(ar);
    PrepareStoredVersion(ar, m_nBeamShearVersion, 0);
    for (std::int32_t* value : {&m_nBeamShearVersion, &m_nTauA1Ok, &m_nTauA2Ok, &m_nStoredInt}) ar.Transfer(*value);
}

void CRcBeamShearResult::Copy(const CRcResultBase& other) {
    CRcShearAnswerInfo::Copy(other);
    if (const auto* o = dynamic_cast<const CRcBeamShearResult*>(&other); o && o != this) {
        m_nBeamShearVersion = o->m_nBeamShearVersion;
        m_nTauA1Ok = o->m_nTauA1Ok;
        m_nTauA2Ok = o->m_nTauA2Ok;
        m_nStoredInt = o->m_nStoredInt;
    }
}

std::unique_ptr<CRcResultBase> CRcBeamShearResult::CreateNew() const {
    return std::make_unique<CRcBeamShearResult>();
}

std::unique_ptr<CRcResultBase> CRcBeamShearResult::Duplicate() const {
    auto copy = std::make_unique<CRcBeamShearResult>();
    copy->Copy(*this);
    return copy;
}

void CRcColumnShearResult::Serialize(platform::Archive& ar) {
    CRcShearAnswerInfo::Serialize(ar);
    PrepareStoredVersion(ar, m_nColumnShearVersion, 0);
    for (std::int32_t* value : {&m_nColumnShearVersion, &m_nTauA1Ok, &m_nTauA2Ok, &m_nStoredInt})
        ar.Transfer(*value);
    ar.Transfer(m_dStoredValue);
}

void CRcColumnShearResult::Copy(const CRcResultBase& other) {
    CRcShearAnswerInfo::Copy(other);
    if (const auto* o = dynamic_cast<const CRcColumnShearResult*>(&other); o && o != this) {
        m_nColumnShearVersion = o->m_nColumnShearVersion;
        m_nTauA1Ok = o->m_nTauA1Ok;
        m_nTauA2Ok = o->m_nTauA2Ok;
        m_nStoredInt = o->m_nStoredInt;
        m_dStoredValue = o->m_dStoredValue;
    }
}

std::unique_ptr<CRcResultBase> CRcColumnShearResult::CreateNew() const {
    return std::make_unique<CRcColumnShearResult>();
}
