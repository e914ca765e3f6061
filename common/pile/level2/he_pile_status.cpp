#include "common/pile/level2/he_pile_status.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CHePileStatusInfo, platform::PersistentObject, 0)

void CHePileStatusInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nBits);
    ar.Transfer(m_dStepValue);
    ar.Transfer(m_dFirstResponse);
    ar.Transfer(m_dSecondResponse);
    for (double& value : m_dValues6) ar.Transfer(value);
    for (double& value : m_dResponses) ar.Transfer(value);
    if (m_nVersion >= 2)
        for (double& value : m_dValues12) ar.Transfer(value);
    else
        m_dValues12 = {};
    if (m_nVersion >= 1) {
        for (std::int32_t& row : m_nRows) ar.Transfer(row);
    } else {
        std::array<std::int32_t, 4> first{};
        std::array<std::int32_t, 4> last{};
        for (std::int32_t& value : first) ar >> value;
        for (std::int32_t& value : last) ar >> value;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::int64_t count = static_cast<std::int64_t>(last[i]) - first[i] + 1;
            m_nRows[i] = first[i] < 0 ? 0 : static_cast<std::int32_t>(count);
        }
    }
    m_nVersion = 2;
}

void CHePileStatusInfo::Clear() {
    m_nBits = 0;
    m_nRows = {};
}

std::int32_t CHePileStatusInfo::GetRow(int event) const {
    return event >= 0 && event < 4 ? m_nRows[static_cast<std::size_t>(event)] : 0;
}

bool CHePileStatusInfo::IsSameRow(const CHePileStatusInfo* other, int event) const {
    if (other == nullptr || event < 0 || event >= 4) return false;
    const std::int32_t row = GetRow(event);
    return row >= 0 && row == other->GetRow(event);
}
