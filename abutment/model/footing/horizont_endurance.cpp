/*
 * Stores the level-2 footing data of both directions and gives range-checked access to the table
 * of seven rows by two motion types. The outer record writes its version and then lets each
 * direction's record serialize itself under its own version.
 */
#include "abutment/model/footing/horizont_endurance.h"

#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CHorizontEnduranceData, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHorizontEnduranceInfo, platform::PersistentObject, 0)

void CHorizontEnduranceData::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nCaseIndex);
    ar.Transfer(m_strCaseName);
    for (double& value : m_dValues) ar.Transfer(value);
    if (ar.IsStoring() || m_nVersion >= 1) {
        // The motion type is the outer loop, so the archive holds one full column after the other
        // although memory is laid out by row.
        for (int type = 0; type < 2; ++type) {
            for (auto& row : m_dTable) ar.Transfer(row[static_cast<std::size_t>(type)]);
        }
    } else {
        for (auto& row : m_dTable) {
            ar >> row[0];
            row[1] = row[0];
        }
    }
    // A store writes both columns regardless, so a record loaded as version 0 must be marked 1 or
    // its next load would read only one.
    m_nVersion = kCurrentVersion;
}

double CHorizontEnduranceData::GetValue(int row, int motionType) const {
    if (row < 0 || row >= kRowCount || motionType < 0 || motionType > 1) return 0.0;
    return m_dTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(motionType)];
}

void CHorizontEnduranceData::SetValue(int row, int motionType, double value) {
    if (row < 0 || row >= kRowCount || motionType < 0 || motionType > 1) return;
    m_dTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(motionType)] = value;
}

void CHorizontEnduranceInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (CHorizontEnduranceData& data : m_data) data.Serialize(ar);
}

}  // namespace abutment
