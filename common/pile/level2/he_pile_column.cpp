#include "common/pile/level2/he_pile_column.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CHePileMemberInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHeMakingMemberInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileColumnInfo, platform::PersistentObject, 0)

void CHePileMemberInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 3;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nPlastic);
    ar.Transfer(m_nMark);
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    ar.Transfer(m_nCurveList);
    ar.Transfer(m_nCurveObject);
    ar.Transfer(m_nCurveIndex);
    ar.Transfer(m_dLength);
    for (double& value : m_dValues11) ar.Transfer(value);
    ar.Transfer(m_dMomentFactor);
    ar.Transfer(m_dTopRatio);
    ar.Transfer(m_dBottomRatio);
    ar.Transfer(m_dValue16);
    ar.Transfer(m_dBottomMoment);
    ar.Transfer(m_dValue18);
    ar.Transfer(m_dMemberMoment);
    for (double& value : m_dValues20) ar.Transfer(value);
    if (m_nVersion >= 1) {
        ar.Transfer(m_dValue22);
        ar.Transfer(m_nSetting23);
    } else {
        m_dValue22 = 0.0;
        m_nSetting23 = 0;
    }
    if (m_nVersion >= 2)
        ar.Transfer(m_dValue24);
    else
        m_dValue24 = 0.0;
    if (m_nVersion >= 3)
        ar.Transfer(m_dValue25);
    else
        m_dValue25 = m_dTopRatio;
    m_nVersion = 3;
}

void CHePileColumnInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring())
        m_nVersion = 3;
    else
        ClearMembers();
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nSetting2);
    ar.Transfer(m_nRowNumber);
    ar.Transfer(m_nMark);
    for (std::int32_t& setting : m_nSettings5) ar.Transfer(setting);
    ar.Transfer(m_nPileCount);
    ar.Transfer(m_dPosition);
    for (double& value : m_dValues9) ar.Transfer(value);
    ar.Transfer(m_dHeadMoment);
    for (double& value : m_dValues13) ar.Transfer(value);
    ar.Transfer(m_dHeadEndMoment);
    ar.Transfer(m_dValue16);
    ar.Transfer(m_dAxialForce);
    ar.Transfer(m_dHorizontalForce);
    for (double& value : m_dValues19) ar.Transfer(value);
    if (m_nVersion >= 2)
        for (double& value : m_dValues21) ar.Transfer(value);
    else
        m_dValues21 = {};
    if (m_nVersion >= 1) {
        ar.Transfer(m_nReferencePoint);
        ar.Transfer(m_nCriticalPoint);
        ar.Transfer(m_dLargestYield);
        ar.Transfer(m_dLargestMemberMoment);
        ar.Transfer(m_dLargestMomentDepth);
        ar.Transfer(m_dLargestEndRatio);
        ar.Transfer(m_nRowMark);
    } else {
        m_nReferencePoint = m_nCriticalPoint = -1;
        m_dLargestYield = m_dLargestMemberMoment = m_dLargestMomentDepth = m_dLargestEndRatio = 0.0;
        m_nRowMark = 0;
    }
    if (m_nVersion >= 3)
        for (double& value : m_dValues31) ar.Transfer(value);
    else
        m_dValues31 = {};
    m_springs.Serialize(ar);
    platform::SerializeObjectList(ar, m_members);
    m_nVersion = 3;
}

CHePileMemberInfo* CHePileColumnInfo::GetMember(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_members, index);
}
