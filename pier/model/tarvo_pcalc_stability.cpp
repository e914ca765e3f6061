/*
 * Keeps the stability results of each direction in an owning list and copies pile data to the
 * volume and drawing records. GetSafetyResult hands out an entry or makes the next one through
 * AppendSafetyResult, which also writes the list's length into that direction's basic info;
 * FindSafetyResult only looks up. The pointers handed out stay owned by the list and are dead once
 * their entry is truncated or removed.
 */
#include "pier/model/tarvo_pcalc.h"

namespace pier {

int CTarvoPCalc::GetSafetyResultCount(int direction) const {
    return static_cast<int>(m_safetyResults[Side(direction)].size());
}

const CTarvoSafetyBase* CTarvoPCalc::FindSafetyResult(int direction, std::ptrdiff_t index) const {
    const auto& list = m_safetyResults[Side(direction)];
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// With three entries, index 0 to 2 returns an existing one, 3 appends a new one and 4 gives null,
// so a caller filling the list has to go up one index at a time.
CTarvoSafetyBase* CTarvoPCalc::GetSafetyResult(int direction, std::ptrdiff_t index) {
    auto& list = m_safetyResults[Side(direction)];
    if (index < 0 || static_cast<std::size_t>(index) > list.size()) return nullptr;
    if (static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)].get();
    std::unique_ptr<CTarvoSafetyBase> result;
    if (m_nFoundationType != 0)
        result = std::make_unique<CTarvoSafetyPileResult>();
    else
        result = std::make_unique<CTarvoSafetyFoundResult>();
    // Taken before the move, which leaves result empty; the object itself keeps its address.
    CTarvoSafetyBase* added = result.get();
    return AppendSafetyResult(std::move(result), direction) != 0 ? added : nullptr;
}

int CTarvoPCalc::AppendSafetyResult(std::unique_ptr<CTarvoSafetyBase> result, int direction) {
    if (!result) return 0;
    auto& list = m_safetyResults[Side(direction)];
    list.push_back(std::move(result));
    GetSafetyBasicInfo(direction).m_nResultCount = static_cast<std::int32_t>(list.size());
    return 1;
}

// Only shortens: a negative n empties the list, and an n past the end does nothing, since resize
// would then add null entries.
void CTarvoPCalc::TruncateSafetyResults(int direction, std::ptrdiff_t n) {
    auto& list = m_safetyResults[Side(direction)];
    if (n < 0) n = 0;
    if (static_cast<std::size_t>(n) < list.size()) list.resize(static_cast<std::size_t>(n));
}

void CTarvoPCalc::RemoveSafetyResults() {
    for (auto& list : m_safetyResults) list.clear();
    m_eqCaseRoot.RemoveAll();
}

// For a type other than 1 only the flag is cleared and the other pile fields keep their values, so
// m_bPile has to be tested before they are read.
void CTarvoPCalc::CopyPileDataToVolume() {
    if (m_nFoundationType != 1) {
        m_volume.m_bPile = 0;
        return;
    }
    m_volume.m_bPile = 1;
    m_volume.m_dPileDiameter = m_pileArrangement.m_dDiameter;
    m_volume.m_dPileLength = m_pileArrangement.m_dPileLength;
    m_volume.m_nPileCount = m_pileArrangement.m_nTotalPileCount;
    m_volume.m_strPileTitle = m_pileArrangement.m_strName;
}

int CTarvoPCalc::CopyPileDrawElements(int direction, CPileDrawElementRoot& out) const {
    out.CopyFrom(m_pileDrawRoots[Side(direction)]);
    return 1;
}

}  // namespace pier
