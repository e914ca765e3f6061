#include "common/rc/positions/rc_result_base.h"

#include "common/model/document/record_version.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CRcResultBase, CForceTableRoot, 0)

void CRcResultBase::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    PrepareStoredVersion(ar, m_nResultVersion, 0);
    ar.Transfer(m_nResultVersion);
    for (std::int32_t* value :
         {&m_nCaseIndex, &m_nInertiaDirection, &m_nSpringKind, &m_nCollision, &m_nBuoyancy, &m_nCalculated,
          &m_nJudgement}) {
        ar.Transfer(*value);
    }
    for (double* value : {&m_dMoment, &m_dAxialForce, &m_dShear, &m_dIncreaseFactor}) ar.Transfer(*value);
}

void CRcResultBase::Copy(const CRcResultBase& other) {
    if (this == &other) return;
    CopyFrom(other);
    static_cast<RcResultData&>(*this) = other;
}

std::int32_t CRcResultBase::GetAuxInt1(int) const { return 0; }
void CRcResultBase::SetAuxInt1(int, std::int32_t) {}
std::int32_t CRcResultBase::GetAuxInt2(int) const { return 0; }
void CRcResultBase::SetAuxInt2(int, std::int32_t) {}

CRcResultBase* CRcResultBase::GetPart(int) { return this; }
