#include "common/pile/level2/lv2_layer_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CLV2ReactLimitElement, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2PassiveEPInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2ReactLimitInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2LayerInfo, platform::PersistentObject, 0)

void CLV2ReactLimitInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nSetting);
    ar.Transfer(m_dValue);
    for (CLV2ReactLimitElement& element : m_elements) element.Serialize(ar);
}

void CLV2LayerInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    for (double& value : m_dValues) ar.Transfer(value);
    for (CLV2PassiveEPInfo& entry : m_passive) entry.Serialize(ar);
    for (CLV2ReactLimitInfo& limit : m_reactLimits) limit.Serialize(ar);
}
