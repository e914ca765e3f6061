#include "pier/model/loads/calc_case_info.h"

#include "pier/model/loads/old_calc_case_info.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CTarvoCalcCaseInfo, CTarvoCalcCaseBase, 0)

void CTarvoCalcCaseInfo::Serialize(platform::Archive& ar) {
    CTarvoCalcCaseBase::Serialize(ar);
    std::int32_t version = kCurrentVersion;
    ar.Transfer(version);
    if (ar.IsStoring() || version >= 1) {
        for (std::int32_t* option : {&m_nColumnTarget, &m_nStabilityTarget, &m_nEarthPressure, &m_nWind, &m_nCaseOption2})
            ar.Transfer(*option);
    } else {
        m_nColumnTarget = 1;
        m_nStabilityTarget = 1;
        m_nEarthPressure = 1;
        m_nWind = 0;
        m_nCaseOption2 = 0;
    }
    m_nCaseVersion = kCurrentVersion;
    m_superload.Serialize(ar);
}

void CTarvoCalcCaseInfo::Copy(const CTarvoCalcCaseBase& other) {
    if (this == &other) return;
    CTarvoCalcCaseBase::Copy(other);
    if (const auto* stability = dynamic_cast<const CTarvoCalcCaseInfo*>(&other)) {
        m_nCaseVersion = stability->m_nCaseVersion;
        m_nColumnTarget = stability->m_nColumnTarget;
        m_nStabilityTarget = stability->m_nStabilityTarget;
        m_nEarthPressure = stability->m_nEarthPressure;
        m_nWind = stability->m_nWind;
        m_nCaseOption2 = stability->m_nCaseOption2;
        m_superload.CopyFrom(stability->m_superload);
    }
}

std::unique_ptr<CTarvoCalcCaseBase> CTarvoCalcCaseInfo::Clone() const {
    return std::make_unique<CTarvoCalcCaseInfo>(*this);
}

void CTarvoCalcCaseInfo::FromOldCase(const CCalcCaseInfo& old) {
    m_nVersion = 1;
    old.CopySharedTo(*this);
    m_superload.CopyFrom(old.m_superload);
    m_nColumnTarget = 1;
    m_nStabilityTarget = 1;
    m_nEarthPressure = 1;
    m_nWind = 0;
    m_nCaseOption2 = 0;
}

}  // namespace pier
