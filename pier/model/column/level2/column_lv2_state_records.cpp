#include "pier/model/column/level2/column_lv2_state_records.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnLV2MomentResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnLV2ShearResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnLV2MomentInertiaSection, CColumnPositionBase, 0)

void CColumnLV2MomentResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nGoverningPoint);
    for (double* value : {&m_dY, &m_dHeight, &m_dM, &m_dP, &m_dPWithoutMe, &m_dPhi, &m_dDelta}) ar.Transfer(*value);
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_dMe);
    } else {
        m_dMe = 0.0;
    }
}

void CColumnLV2ShearResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_bDLimited);
    for (double* value : {&m_dHeight, &m_dPs, &m_dSc, &m_dSs, &m_dTauC, &m_dAs, &m_dPt, &m_dB, &m_dD, &m_dAw, &m_dA,
                          &m_dTheta, &m_dCc, &m_dCe, &m_dCpt}) {
        ar.Transfer(*value);
    }
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_dLengthLimit);
    } else {
        m_dLengthLimit = 0.0;
    }
    m_nVersion = 1;
}

void CColumnLV2MomentInertiaSection::Serialize(platform::Archive& ar) {
    CColumnPositionBase::Serialize(ar);
    ar.Transfer(m_nInertiaReserved);
    ar.Transfer(m_dInertia);
}

void CColumnLV2MomentInertiaSection::CopyFrom(const CColumnPositionBase& other) {
    CColumnPositionBase::CopyFrom(other);
    if (const auto* section = dynamic_cast<const CColumnLV2MomentInertiaSection*>(&other)) {
        m_nInertiaReserved = section->m_nInertiaReserved;
        m_dInertia = section->m_dInertia;
    }
}

std::unique_ptr<CColumnPositionBase> CColumnLV2MomentInertiaSection::Clone() const {
    auto copy = std::make_unique<CColumnLV2MomentInertiaSection>();
    copy->CopyFrom(*this);
    return copy;
}

}  // namespace pier
