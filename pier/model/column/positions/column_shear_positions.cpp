#include "pier/model/column/positions/column_shear_positions.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnShearInfo, CColumnPositionBase, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnShearCaseInfo, CColumnPositionListRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnSrListRoot, platform::PersistentObject, 0)

namespace {
// Number of a position read from a record that had none, until its case renumbers it.
constexpr std::int32_t kUnnumbered = -10;
}  // namespace

void CColumnShearInfo::Serialize(platform::Archive& ar) {
    CColumnPositionBase::Serialize(ar);
    if (ar.IsStoring()) m_nShearVersion = 1;
    ar.Transfer(m_nShearVersion);
    if (ar.IsStoring() || m_nShearVersion >= 1) {
        ar.Transfer(m_nPositionNumber);
    } else {
        m_nPositionNumber = kUnnumbered;
    }
    m_result.Serialize(ar);
    m_nShearVersion = 1;
}

void CColumnShearInfo::CopyFrom(const CColumnPositionBase& other) {
    CColumnPositionBase::CopyFrom(other);
    if (const auto* position = dynamic_cast<const CColumnShearInfo*>(&other); position != nullptr && position != this) {
        m_nShearVersion = position->m_nShearVersion;
        m_result.Copy(position->m_result);
        m_nPositionNumber = position->m_nPositionNumber;
    }
}

std::unique_ptr<CColumnPositionBase> CColumnShearInfo::Clone() const {
    auto copy = std::make_unique<CColumnShearInfo>();
    copy->CopyFrom(*this);
    return copy;
}

void CColumnShearCaseInfo::Serialize(platform::Archive& ar) {
    CColumnPositionListRoot::Serialize(ar);
    if (ar.IsStoring()) m_nShearCaseVersion = 1;
    ar.Transfer(m_nShearCaseVersion);
    ar.Transfer(m_dCaseValue);
    ar.Transfer(m_nShearCaseWord);
    if (ar.IsStoring() || m_nShearCaseVersion >= 1) {
        ar.Transfer(m_nNumberedCount);
    } else {
        m_nNumberedCount = static_cast<std::int32_t>(GetCount());
        for (std::size_t i = 0; i < GetCount(); ++i) {
            if (CColumnShearInfo* position = GetPosition(static_cast<std::ptrdiff_t>(i)))
                position->m_nPositionNumber = static_cast<std::int32_t>(i);
        }
    }
    m_nShearCaseVersion = 1;
}

void CColumnShearCaseInfo::CopyFrom(const CColumnPositionListRoot& other) {
    if (&other == this) return;
    CColumnPositionListRoot::CopyFrom(other);
    if (const auto* shearCase = dynamic_cast<const CColumnShearCaseInfo*>(&other)) {
        m_nShearCaseVersion = shearCase->m_nShearCaseVersion;
        m_dCaseValue = shearCase->m_dCaseValue;
        m_nShearCaseWord = shearCase->m_nShearCaseWord;
        m_nNumberedCount = shearCase->m_nNumberedCount;
    }
}

int CColumnShearCaseInfo::AddShearPosition(double height, std::int32_t kinds) {
    return InsertPosition(std::make_unique<CColumnShearInfo>(height), kinds);
}

CColumnShearInfo* CColumnShearCaseInfo::FindPositionByNumber(std::int32_t k) const {
    for (std::ptrdiff_t i = k; i >= 0 && static_cast<std::size_t>(i) < GetCount(); ++i) {
        CColumnShearInfo* position = GetPosition(i);
        if (position != nullptr && position->m_nPositionNumber == k) return position;
    }
    return nullptr;
}

void CColumnSrListRoot::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nInertiaDirection);
    ar.Transfer(m_nBuoyancy);
    ar.Transfer(m_nCaseIndex);
    ar.Transfer(m_nShearCase);
    ar.Transfer(m_dGoverningValue);
    ar.Transfer(m_dSecondValue);
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_nResultFlag);
        ar.Transfer(m_dFurtherValue);
        ar.Transfer(m_dAngleValue);
    } else {
        m_nResultFlag = 0;
        m_dFurtherValue = 0.0;
        m_dAngleValue = 90.0;
    }
    m_nVersion = 1;
}

}  // namespace pier
