/*
 * Stores, loads and copies stress check records kept as plain number arrays, whose element order
 * is the record layout. Each Serialize runs one Transfer sequence for both directions, so a
 * reordered call changes what old documents mean. The moment result alone carries a version; the
 * position record owns its shear results, so copying it duplicates them.
 */
#include "common/pile/results/pile_stress_results.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileMomentStressResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileShearStressResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileShearPositionInfo, platform::PersistentObject, 0)

void CPileMomentStressResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    for (std::size_t i = 0; i < 5; ++i) ar.Transfer(m_nInts[i]);
    // A version-0 record goes straight from the fifth int to the reals. Reading two more ints
    // there would consume bytes of the first real and shift everything after it.
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_nInts[5]);
        ar.Transfer(m_nInts[6]);
    } else {
        m_nInts[5] = m_nInts[6] = 0;
    }
    for (double& value : m_dReals) ar.Transfer(value);
    // An old record has been completed by now, so it counts as version 1 from here on.
    m_nVersion = 1;
}

CPileShearStressResult::CPileShearStressResult() {
    m_nInts[6] = m_nInts[7] = -1;
    m_dReals[9] = m_dReals[13] = m_dReals[14] = m_dReals[15] = 1.0;
}

void CPileShearStressResult::Serialize(platform::Archive& ar) {
    for (std::int32_t& value : m_nInts) ar.Transfer(value);
    for (double& value : m_dReals) ar.Transfer(value);
}

CPileShearPositionInfo::CPileShearPositionInfo() = default;

void CPileShearPositionInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& value : m_nInts) ar.Transfer(value);
    ar.Transfer(m_dReal);
    for (ResultList& list : m_lists) platform::SerializeObjectList(ar, list);
}

void CPileShearPositionInfo::CopyFrom(const CPileShearPositionInfo& other) {
    if (&other == this) return;
    m_nInts = other.m_nInts;
    m_dReal = other.m_dReal;
    for (std::size_t l = 0; l < m_lists.size(); ++l) {
        m_lists[l].clear();
        for (const auto& result : other.m_lists[l]) {
            auto copy = std::make_unique<CPileShearStressResult>();
            copy->CopyFrom(*result);
            m_lists[l].push_back(std::move(copy));
        }
    }
}

void CPileShearPositionInfo::AddResult(int i, int j, std::unique_ptr<CPileShearStressResult> result) {
    // The pointer is taken by value, so a rejected result is destroyed on return.
    if (i < 0 || i > 1 || j < 0 || j > 1 || !result) return;
    m_lists[ListIndex(i, j)].push_back(std::move(result));
}
