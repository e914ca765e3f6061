/*
 * Passes the level-2 front resistance to and from an archive with one field list for both
 * directions, since Transfer loads or stores as the archive asks. The outer record moves its
 * settings and doubles, then hands the same archive to its two direction records, which also
 * accept an older, shorter layout. The order of the calls is the file format.
 */
#include "common/pile/front/resist_footing_front.h"

#include "platform/core/archive.h"

#include <string>

ZW_IMPLEMENT_PERSISTENT(CPassiveEPFootingFrontInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CResistFootingFrontDirectInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CResistFootingFrontInfo, platform::PersistentObject, 0)

namespace resist_footing_front_stream {
void CheckEntryCount(std::int32_t count) {
    if (count < 0 || count > CResistFootingFrontDirectInfo::kEntriesPerGroup)
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "footing front: " + std::to_string(count) + " passive-pressure entries");
}
}  // namespace resist_footing_front_stream

void CResistFootingFrontDirectInfo::Serialize(platform::Archive& ar) {
    using resist_footing_front_stream::CheckEntryCount;
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dKH);
    ar.Transfer(m_dBH);
    ar.Transfer(m_dValue);
    ar.Transfer(m_dWidth);
    if (m_nVersion >= 1) {
        for (std::int32_t& count : m_nEntryCounts) ar.Transfer(count);
        // Version 1 holds all eight entries whatever the counts say, so the counts do not steer
        // the entry loops below.
        if (ar.IsLoading())
            for (std::int32_t count : m_nEntryCounts) CheckEntryCount(count);
        for (auto& group : m_entries)
            for (CPassiveEPFootingFrontInfo& entry : group) entry.Serialize(ar);
    } else {
        std::int32_t n = 0;
        ar >> n;
        CheckEntryCount(n);
        m_nEntryCounts = {n, n};
        // Entries from n upward are absent from a version-0 record and are reset here: with n = 2
        // each group reads entries 0 and 1 and keeps 2 and 3 at their defaults.
        m_entries = {};
        for (auto& group : m_entries)
            for (std::int32_t i = 0; i < n; ++i) group[static_cast<std::size_t>(i)].Serialize(ar);
    }
    m_nVersion = 1;
}

void CResistFootingFrontInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nKind);
    ar.Transfer(m_nDistribution);
    ar.Transfer(m_nSetting);
    for (double& value : m_dValues) ar.Transfer(value);
    for (CResistFootingFrontDirectInfo& direction : m_directions) direction.Serialize(ar);
}
