/*
 * Transfers one direction's summary as seven consecutive ints, with no branch on the version.
 */
#include "common/pile/stability/safety_basic_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CSafetyBasicInfo, platform::PersistentObject, 0)

void CSafetyBasicInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nFirstSetting);
    for (std::int32_t& count : m_nCounts) ar.Transfer(count);
}
