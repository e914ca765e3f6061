#include "pier/model/column/positions/column_position_base.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnPositionBase, platform::PersistentObject, 0)

void CColumnPositionBase::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved);
    ar.Transfer(m_nKinds);
    ar.Transfer(m_nSectionIndex);
    ar.Transfer(m_nTieZone);
    ar.Transfer(m_dHeight);
    ar.Transfer(m_nRegion);
}

void CColumnPositionBase::CopyFrom(const CColumnPositionBase& other) {
    m_nReserved = other.m_nReserved;
    m_nKinds = other.m_nKinds;
    m_nSectionIndex = other.m_nSectionIndex;
    m_nTieZone = other.m_nTieZone;
    m_dHeight = other.m_dHeight;
    m_nRegion = other.m_nRegion;
}

}  // namespace pier
