/*
 * Stores, copies and clones an abutment load case by letting the shared base handle its fields
 * first and then adding the case option and the superstructure load.
 */
#include "abutment/model/loads/calc_case_info.h"

#include "platform/core/archive.h"

#include <new>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTarvoCalcCaseInfo, CTarvoCalcCaseBase, 0)

void CTarvoCalcCaseInfo::Serialize(platform::Archive& ar) {
    CTarvoCalcCaseBase::Serialize(ar);
    ar.Transfer(m_nAbutCaseOption);
    m_superload.Serialize(ar);
}

void CTarvoCalcCaseInfo::Copy(const CTarvoCalcCaseBase& other) {
    if (this == &other) return;
    CTarvoCalcCaseBase::Copy(other);
    // A case of another class has no abutment fields to give, so these two keep their present
    // values.
    if (const auto* abutmentCase = dynamic_cast<const CTarvoCalcCaseInfo*>(&other)) {
        m_nAbutCaseOption = abutmentCase->m_nAbutCaseOption;
        m_superload.CopyFrom(abutmentCase->m_superload);
    }
}

std::unique_ptr<CTarvoCalcCaseBase> CTarvoCalcCaseInfo::Clone() const {
    // If the case itself can't be allocated the result is null, so callers must test it.
    std::unique_ptr<CTarvoCalcCaseInfo> copy(new (std::nothrow) CTarvoCalcCaseInfo);
    if (copy) copy->Copy(*this);
    return copy;
}

}  // namespace abutment
