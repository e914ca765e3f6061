#include "abutment/model/loads/superload_method.h"

#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CSuperloadMethod, platform::PersistentObject, 0)

void CSuperloadMethod::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nOption);
    ar.Transfer(m_nInputMethod);
    ar.Transfer(m_dX);
    ar.Transfer(m_dY);
}

}  // namespace abutment
