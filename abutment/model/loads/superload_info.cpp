#include "abutment/model/loads/superload_info.h"

#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CSuperloadInfo, platform::PersistentObject, 0)

void CSuperloadInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nFirst);
    for (double& value : m_dValues) ar.Transfer(value);
}

double CSuperloadInfo::GetValue(int index) const {
    return index >= 0 && index < SuperloadQuantity::Count ? m_dValues[static_cast<std::size_t>(index)] : 0.0;
}

void CSuperloadInfo::SetValue(int index, double value) {
    if (index >= 0 && index < SuperloadQuantity::Count) m_dValues[static_cast<std::size_t>(index)] = value;
}

}  // namespace abutment
