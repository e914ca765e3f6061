#include "pier/model/stability/found_pile_result.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CFoundPileResult, CSafetyPileResult, 0)

void CFoundPileResult::Serialize(platform::Archive& ar) {
    CSafetyPileResult::Serialize(ar);
    ar.Transfer(m_nFoundValue1);
    ar.Transfer(m_strName);
    ar.Transfer(m_nFoundValue2);
    ar.Transfer(m_nFoundValue3);
}

void CFoundPileResult::CopyFrom(const CSafetyResultBase& other) {
    CSafetyPileResult::CopyFrom(other);
    if (const auto* o = dynamic_cast<const CFoundPileResult*>(&other); o && o != this) {
        m_nFoundValue1 = o->m_nFoundValue1;
        m_strName = o->m_strName;
        m_nFoundValue2 = o->m_nFoundValue2;
        m_nFoundValue3 = o->m_nFoundValue3;
    }
}

std::unique_ptr<CForceTableRoot> CFoundPileResult::Clone() const {
    auto copy = std::make_unique<CFoundPileResult>();
    copy->CopyFrom(*this);
    return copy;
}

}  // namespace pier
