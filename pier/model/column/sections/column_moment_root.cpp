#include "pier/model/column/sections/column_moment_root.h"

#include "common/rc/positions/rc_moment_results.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnMomentRoot, CRcResultRootDblBase, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnMomentChangeRoot, CColumnMomentRoot, 0)

CColumnMomentRoot::CColumnMomentRoot() = default;
CColumnMomentRoot::~CColumnMomentRoot() = default;

void CColumnMomentRoot::Serialize(platform::Archive& ar) {
    CRcResultRootDblBase::Serialize(ar);
    if (ar.IsStoring()) m_nSectionVersion = 2;
    ar.Transfer(m_nSectionVersion);
    ar.Transfer(m_nSectionKind);
    ar.Transfer(m_dMaxAxialForce[0]);
    ar.Transfer(m_dMaxAxialForce[1]);
    m_bentRecord.Serialize(ar);
    // Version 1 kept one answer per direction, version 0 none.
    const int answers = ar.IsStoring() || m_nSectionVersion >= 2 ? 2 : m_nSectionVersion == 1 ? 1 : 0;
    if (answers > 0) {
        for (int d = 0; d < 2; ++d) {
            m_stressData[d].Serialize(ar);
            for (int k = 0; k < answers; ++k) m_answers[d][k].Serialize(ar);
        }
    }
    m_nSectionVersion = 2;
}

void CColumnMomentRoot::Copy(const CRcResultRootBase& other) {
    if (const auto* section = dynamic_cast<const CColumnMomentRoot*>(&other)) {
        CopyFrom(*section);
    } else {
        CRcResultRootDblBase::Copy(other);
    }
}

void CColumnMomentRoot::CopyFrom(const CColumnMomentRoot& other) {
    if (&other == this) return;
    CRcResultRootDblBase::Copy(other);
    m_nSectionVersion = other.m_nSectionVersion;
    m_nSectionKind = other.m_nSectionKind;
    m_dMaxAxialForce = other.m_dMaxAxialForce;
    for (int d = 0; d < 2; ++d) {
        m_stressData[d].Copy(other.m_stressData[d]);
        for (int k = 0; k < 2; ++k) m_answers[d][k].Copy(other.m_answers[d][k]);
    }
    m_bentRecord.Copy(&other.m_bentRecord);
}

std::unique_ptr<CColumnMomentRoot> CColumnMomentRoot::Clone() const {
    auto copy = std::make_unique<CColumnMomentRoot>();
    copy->CopyFrom(*this);
    return copy;
}

std::unique_ptr<CRcResultBase> CColumnMomentRoot::CreateResult() const {
    return std::make_unique<CRcColumnMomentResult>();
}

void CColumnMomentChangeRoot::Serialize(platform::Archive& ar) {
    CColumnMomentRoot::Serialize(ar);
    ar.Transfer(m_nChangeWord);
    m_changeInfo.Serialize(ar);
}

void CColumnMomentChangeRoot::CopyFrom(const CColumnMomentRoot& other) {
    if (&other == this) return;
    CColumnMomentRoot::CopyFrom(other);
    if (const auto* change = dynamic_cast<const CColumnMomentChangeRoot*>(&other)) {
        m_nChangeWord = change->m_nChangeWord;
        m_changeInfo.CopyFrom(change->m_changeInfo);
    }
}

std::unique_ptr<CColumnMomentRoot> CColumnMomentChangeRoot::Clone() const {
    auto copy = std::make_unique<CColumnMomentChangeRoot>();
    copy->CopyFrom(*this);
    return copy;
}

std::unique_ptr<CRcResultBase> CColumnMomentChangeRoot::CreateResult() const {
    return std::make_unique<CRcColumnMomentChangeResult>();
}

}  // namespace pier
