#include "common/rc/check/rc_shear_arrangement.h"

#include "common/rc/section/rc_base.h"
#include "platform/core/archive.h"

#include <string>

ZW_IMPLEMENT_PERSISTENT(CRcShearStArrInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcShearConfinedArrInfo, CRcShearStArrInfo, 0)

CRcShearStArrInfo::CRcShearStArrInfo() = default;
CRcShearStArrInfo::~CRcShearStArrInfo() = default;

void CRcShearStArrInfo::SetSection(std::unique_ptr<CRcBase> section) { m_pSection = std::move(section); }

void CRcShearStArrInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nWord);
    for (std::int32_t& index : m_nRequiredIndices) ar.Transfer(index);
    for (std::int32_t& index : m_nMinimumIndices) ar.Transfer(index);
    ar.Transfer(m_dStoredValue);
    ar.Transfer(m_dTheta);
    ar.Transfer(m_nOption);
    ar.Transfer(m_strBarName);
    ar.Transfer(m_nSets);
    for (double* value : {&m_dBarArea, &m_dSpacing, &m_dAreaByForce, &m_dMinimumArea, &m_dRequiredArea, &m_dAw})
        ar.Transfer(*value);

    SerializeOwnedSection(ar, m_pSection, "a shear-bar arrangement");
}

void CRcShearStArrInfo::Copy(const CRcShearStArrInfo& other) {
    if (&other == this) return;
    m_nWord = other.m_nWord;
    m_nRequiredIndices = other.m_nRequiredIndices;
    m_nMinimumIndices = other.m_nMinimumIndices;
    m_dStoredValue = other.m_dStoredValue;
    CopyArrangementValues(other);
    m_pSection = other.m_pSection ? other.m_pSection->Clone() : nullptr;
}

void CRcShearStArrInfo::CopyArrangementValues(const CRcShearStArrInfo& other) {
    if (&other == this) return;
    m_dTheta = other.m_dTheta;
    m_nOption = other.m_nOption;
    m_strBarName = other.m_strBarName;
    m_nSets = other.m_nSets;
    m_dBarArea = other.m_dBarArea;
    m_dSpacing = other.m_dSpacing;
    m_dAreaByForce = other.m_dAreaByForce;
    m_dMinimumArea = other.m_dMinimumArea;
    m_dRequiredArea = other.m_dRequiredArea;
    m_dAw = other.m_dAw;
}

void CRcShearConfinedArrInfo::Serialize(platform::Archive& ar) {
    CRcShearStArrInfo::Serialize(ar);
    ar.Transfer(m_nTieWord);
    ar.Transfer(m_strTieBarName);
    ar.Transfer(m_nTieSets);
    for (double* value : {&m_dTieStoredValue, &m_dTieSpacing, &m_dTieLength, &m_dTieBarArea, &m_dRhoS})
        ar.Transfer(*value);
}

void CRcShearConfinedArrInfo::Copy(const CRcShearStArrInfo& other) {
    CRcShearStArrInfo::Copy(other);
    const auto* ties = dynamic_cast<const CRcShearConfinedArrInfo*>(&other);
    if (ties == nullptr || ties == this) return;
    m_nTieWord = ties->m_nTieWord;
    m_strTieBarName = ties->m_strTieBarName;
    m_nTieSets = ties->m_nTieSets;
    m_dTieStoredValue = ties->m_dTieStoredValue;
    m_dTieSpacing = ties->m_dTieSpacing;
    m_dTieLength = ties->m_dTieLength;
    m_dTieBarArea = ties->m_dTieBarArea;
    m_dRhoS = ties->m_dRhoS;
}

double CRcShearConfinedArrInfo::CalcVolumetricRatio() {
    m_dRhoS = m_dTieSpacing > 0.0 && m_dTieLength > 0.0 ? 4.0 * m_dTieBarArea / (m_dTieSpacing * m_dTieLength) : 0.0;
    return m_dRhoS;
}
