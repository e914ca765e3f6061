#include "common/rc/level2/rc_segment_records.h"

#include "common/model/document/record_version.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <new>
#include <string>

ZW_IMPLEMENT_PERSISTENT(CRcSegmentBase, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSegmentStressData, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSegmentAnswerInfo, platform::PersistentObject, 0)

void CRcSegmentBase::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    ar.Transfer(m_nVersion);
    for (std::int32_t* option : {&m_nBarAreaInConcrete, &m_nTensionZone, &m_nStressStrainLaw, &m_nBarModel,
                                 &m_nSectionFactorInput, &m_nSolidHollowDistinct, &m_nTensileStrengthInput,
                                 &m_nModularRatioMode, &m_nStripCount}) {
        ar.Transfer(*option);
    }
    if (ar.IsLoading() && (m_nStripCount < 0 || m_nStripCount > kMaxStripCount)) {
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "level-2 strip count " + std::to_string(m_nStripCount) + " out of range");
    }
    for (double* value : {&m_dModularRatio, &m_dEc, &m_dEs, &m_dSigmaCk, &m_dSigmaBt, &m_dSigmaSy, &m_dEpsSy,
                          &m_dEpsCu, &m_dAlpha[0], &m_dAlpha[1], &m_dBeta[0], &m_dBeta[1]}) {
        ar.Transfer(*value);
    }
}

void CRcSegmentStressData::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    if (storing) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    if (!storing && m_nVersion < 1) {
        std::int32_t dropped = 0;  // carried by the first layout only
        ar >> dropped;
    }
    ar.Transfer(m_nHollow);
    for (double* value : {&m_dAlpha, &m_dBeta, &m_dReserved, &m_dCurveExponent, &m_dSigmaCc, &m_dEpsCc,
                          &m_dEdes, &m_dEpsCu1}) {
        ar.Transfer(*value);
    }
    if (storing || m_nVersion > 0) {
        ar.Transfer(m_dEpsCu2);
        ar.Transfer(m_dTensionLimitStress);
        ar.Transfer(m_dTensionLimitStrain);
    } else {
        // The first layout had one ultimate strain for both earthquake types.
        m_dEpsCu2 = m_dEpsCu1;
    }
    for (double* value : {&m_dRhoS, &m_dTieArea, &m_dTieSpacing, &m_dTieLength, &m_dArea, &m_dInertia,
                          &m_dModulus, &m_dCentroid, &m_dCentroidToTension}) {
        ar.Transfer(*value);
    }
}

void CRcSegmentAnswerInfo::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    if (g_AbutmentProgram != 0) {
        // The abutment program's layout has no in-use word and no version branch.
        ar.Transfer(m_nVersion);
        ar.Transfer(m_nState);
        if (!storing) m_nValid = 1;
    } else {
        if (storing) m_nVersion = 1;
        ar.Transfer(m_nVersion);
        ar.Transfer(m_nState);
        if (storing || m_nVersion > 0) ar.Transfer(m_nValid);
        else m_nValid = 1;  // points of the first layout were stored only when in use
    }
    for (double* value : {&m_dN, &m_dX, &m_dEpsC, &m_dEpsCompBar, &m_dEpsS, &m_dM, &m_dPhi, &m_dP}) {
        ar.Transfer(*value);
    }
}

std::unique_ptr<CRcSegmentAnswerInfo> CRcSegmentAnswerInfo::Clone() const {
    std::unique_ptr<CRcSegmentAnswerInfo> copy(new (std::nothrow) CRcSegmentAnswerInfo(*this));
    return copy;
}
