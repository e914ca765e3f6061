#include "abutment/model/loads/old_calc_case_info.h"

#include "abutment/model/loads/calc_case_info.h"

namespace abutment {

// Old documents write these cases as list elements with schema 1.
ZW_IMPLEMENT_PERSISTENT(CCalcCaseInfo, platform::PersistentObject, 1)

void CCalcCaseInfo::ConvertTo(CTarvoCalcCaseInfo& out) const {
    out.m_nVersion = 0;
    CopySharedTo(out);
    out.m_superload.CopyFrom(m_superload);
}

}  // namespace abutment
