#include "common/rc/check/rc_yield_moment_info.h"

#include "common/model/document/record_version.h"
#include "platform/core/archive.h"

#include <cmath>
#include <limits>

ZW_IMPLEMENT_PERSISTENT(CRcFootingYieldMomentInfo, CRcResultBase, 0)

void CRcFootingYieldMomentInfo::Serialize(platform::Archive& ar) {
    CRcResultBase::Serialize(ar);
    PrepareStoredVersion(ar, m_nYieldVersion, 0);
    for (std::int32_t* value : {&m_nYieldVersion, &m_nStressState, &m_nMomentOk, &m_nRatioOk}) ar.Transfer(*value);
    for (double* value : {&m_dSigmaSy, &m_dAs, &m_dD, &m_dX, &m_dPhiY, &m_dEpsC, &m_dEpsSy, &m_dMy, &m_dBalancedAs,
                          &m_dBalancedAsHalf, &m_dBalancedRatio, &m_dBalancedRatioHalf}) {
        ar.Transfer(*value);
    }
}

void CRcFootingYieldMomentInfo::Copy(const CRcResultBase& other) {
    CRcResultBase::Copy(other);
    if (const auto* o = dynamic_cast<const CRcFootingYieldMomentInfo*>(&other); o && o != this)
        static_cast<RcYieldMomentData&>(*this) = *o;
}

std::unique_ptr<CRcResultBase> CRcFootingYieldMomentInfo::CreateNew() const {
    return std::make_unique<CRcFootingYieldMomentInfo>();
}

std::unique_ptr<CRcResultBase> CRcFootingYieldMomentInfo::Duplicate() const {
    auto copy = std::make_unique<CRcFootingYieldMomentInfo>();
    copy->Copy(*this);
    return copy;
}

bool CRcFootingYieldMomentInfo::UpdateEdgeStrain() {
    const double strain = m_dX / (m_dD - m_dX) * m_dEpsSy;
    if (!std::isfinite(strain)) return false;  // neutral axis at the bars: no yield state
    m_dEpsC = strain;
    return true;
}

double CRcFootingYieldMomentInfo::StrainAtDepth(double y) const {
    if (m_dX == 0.0) return std::numeric_limits<double>::quiet_NaN();
    return (m_dX - y) / m_dX * m_dEpsC;
}

double CRcFootingYieldMomentInfo::BarForce(double y, double area) const {
    const double e = m_dX * m_dEpsSy / m_dEpsC;  // half the depth over which the bars stay elastic
    if (!std::isfinite(e)) return std::numeric_limits<double>::quiet_NaN();
    if (y <= m_dX - e) return m_dSigmaSy * area;
    if (y < m_dX + e) return (m_dX - y) * m_dSigmaSy / e * area;
    return -m_dSigmaSy * area;
}
