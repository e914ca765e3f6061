/*
 * Transfers the footing displacement and the extreme pile-head values of a load case to and from
 * an archive, field by field in a fixed order that is the stored format.
 */
#include "common/pile/results/pile_result_summary.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileVariance, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CSafetyPileResultByHead, platform::PersistentObject, 0)

void CPileVariance::Serialize(platform::Archive& ar) {
    // No version is stamped on storing, so a loaded one is written back unchanged.
    ar.Transfer(m_nVersion);
    for (double& value : m_dValues) ar.Transfer(value);
}

void CSafetyPileResultByHead::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nMaxAxialRow);
    ar.Transfer(m_dMaxAxial);
    ar.Transfer(m_dMomentAtMaxAxial);
    ar.Transfer(m_nMinAxialRow);
    ar.Transfer(m_dMinAxial);
    for (auto& pair : m_dMinAxialPairs) {
        ar.Transfer(pair[0]);
        ar.Transfer(pair[1]);
    }
    ar.Transfer(m_nMaxHeadMomentRow);
    // Transferred member by member, so padding inside Group never reaches the archive.
    for (Group& group : m_groups) {
        ar.Transfer(group.first);
        ar.Transfer(group.second);
        ar.Transfer(group.row);
        ar.Transfer(group.value);
    }
    for (double& value : m_dTrailing) ar.Transfer(value);
    // The indexes come last, so an older record simply ends before them; they are zeroed in case
    // the object was used before.
    if (ar.IsStoring() || m_nVersion >= 1)
        for (std::int32_t& index : m_nResultIndexes) ar.Transfer(index);
    else
        m_nResultIndexes.fill(0);
}
