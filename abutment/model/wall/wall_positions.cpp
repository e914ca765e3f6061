#include "abutment/model/wall/wall_positions.h"

#include "platform/core/archive.h"

#include <new>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CWallPositionBase, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CWallMrInfo, CWallPositionBase, 0)
ZW_IMPLEMENT_PERSISTENT(CWallShearInfo, CWallPositionBase, 0)
ZW_IMPLEMENT_PERSISTENT(CWallMrAnyloadPos, platform::PersistentObject, 0)

namespace {
template <class T>
std::unique_ptr<CWallPositionBase> CloneWallPosition(const T& source) {
    std::unique_ptr<T> copy(new (std::nothrow) T);
    if (copy) copy->Copy(source);
    return copy;
}
}  // namespace

void CWallPositionBase::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nSpare);
    ar.Transfer(m_nKinds);
    ar.Transfer(m_nSegment);
    ar.Transfer(m_nBarRange);
    ar.Transfer(m_dHeight);
}

void CWallPositionBase::Copy(const CWallPositionBase& other) {
    m_nSpare = other.m_nSpare;
    m_nKinds = other.m_nKinds;
    m_nSegment = other.m_nSegment;
    m_nBarRange = other.m_nBarRange;
    m_dHeight = other.m_dHeight;
}

std::unique_ptr<CWallPositionBase> CWallPositionBase::Clone() const { return CloneWallPosition(*this); }

void CWallMrInfo::Serialize(platform::Archive& ar) {
    CWallPositionBase::Serialize(ar);
    ar.Transfer(m_nWord);
    ar.Transfer(m_dResistingMoment);
    ar.Transfer(m_dActingMoment);
}

void CWallMrInfo::Copy(const CWallPositionBase& other) {
    CWallPositionBase::Copy(other);
    if (const auto* mr = dynamic_cast<const CWallMrInfo*>(&other)) {
        m_nWord = mr->m_nWord;
        m_dResistingMoment = mr->m_dResistingMoment;
        m_dActingMoment = mr->m_dActingMoment;
    }
}

std::unique_ptr<CWallPositionBase> CWallMrInfo::Clone() const { return CloneWallPosition(*this); }

void CWallShearInfo::Serialize(platform::Archive& ar) {
    CWallPositionBase::Serialize(ar);
    ar.Transfer(m_nWord);
    m_result.Serialize(ar);
}

void CWallShearInfo::Copy(const CWallPositionBase& other) {
    CWallPositionBase::Copy(other);
    if (const auto* shear = dynamic_cast<const CWallShearInfo*>(&other); shear && shear != this) {
        m_nWord = shear->m_nWord;
        m_result.Copy(shear->m_result);
    }
}

std::unique_ptr<CWallPositionBase> CWallShearInfo::Clone() const { return CloneWallPosition(*this); }

void CWallMrAnyloadPos::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nWord);
    ar.Transfer(m_dHeight);
}

}  // namespace abutment
