#include "common/pile/stability/eq_case_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CEqCaseInfoV2, CCaseWithPileReactV2, 0)
ZW_IMPLEMENT_PERSISTENT(CEqCaseInfo, CCaseWithPileReact, 0)

void CEqCaseInfoV2::Serialize(platform::Archive& ar) {
    CCaseWithPileReactV2::Serialize(ar);
    for (std::int32_t* value : {&m_nReserved, &m_nSide, &m_nBuoyancy, &m_nSoilConstant, &m_nGroundMotion})
        ar.Transfer(*value);
}

void CEqCaseInfoV2::CopyFrom(const CCaseWithPileReactV2& other) {
    if (&other == this) return;
    CCaseWithPileReactV2::CopyFrom(other);
    if (const auto* o = dynamic_cast<const CEqCaseInfoV2*>(&other)) {
        m_nReserved = o->m_nReserved;
        m_nSide = o->m_nSide;
        m_nBuoyancy = o->m_nBuoyancy;
        m_nSoilConstant = o->m_nSoilConstant;
        m_nGroundMotion = o->m_nGroundMotion;
    }
}

void CEqCaseInfo::Serialize(platform::Archive& ar) {
    CCaseWithPileReact::Serialize(ar);
    for (std::int32_t* value : {&m_nEqVersion, &m_nSide, &m_nBuoyancy, &m_nSoilConstant, &m_nGroundMotion})
        ar.Transfer(*value);
    if (ar.IsLoading() && m_nEqVersion < 1) m_nBuoyancy = m_nBuoyancy != 0 ? 1 : 0;
    m_nEqVersion = 1;
}

std::unique_ptr<CForceTableRoot> CEqCaseInfo::Clone() const {
    auto copy = std::make_unique<CEqCaseInfo>();
    copy->CopyFrom(*this);
    return copy;
}

void CEqCaseInfo::CopyFrom(const CEqCaseInfo& other) {
    if (&other == this) return;
    CCaseWithPileReact::CopyFrom(other);
    m_nEqVersion = other.m_nEqVersion;
    m_nSide = other.m_nSide;
    m_nBuoyancy = other.m_nBuoyancy;
    m_nSoilConstant = other.m_nSoilConstant;
    m_nGroundMotion = other.m_nGroundMotion;
}

void CEqCaseInfo::CopyFromV2(const CEqCaseInfoV2& old) {
    AssignFromV2(old);
    m_nEqVersion = 1;
    m_nSide = old.m_nSide;
    m_nSoilConstant = old.m_nSoilConstant;
    m_nGroundMotion = old.m_nGroundMotion;
    m_nBuoyancy = old.m_nBuoyancy != 0 ? 1 : 0;
}
