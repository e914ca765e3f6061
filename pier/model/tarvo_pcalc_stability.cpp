#include "pier/model/tarvo_pcalc.h"

namespace pier {

int CTarvoPCalc::GetSafetyResultCount(int direction) const {
    return static_cast<int>(m_safetyResults[Side(direction)].size());
}

CTarvoSafetyBase* CTarvoPCalc::GetSafetyResult(int direction, std::ptrdiff_t index) {
    auto& list = m_safetyResults[Side(direction)];
    if (index < 0 || static_cast<std::size_t>(index) > list.size()) return nullptr;
    if (static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)].get();
    std::unique_ptr<CTarvoSafetyBase> result;
    if (m_nFoundationType != 0)
        result = std::make_unique<CTarvoSafetyPileResult>();
    else
        result = std::make_unique<CTarvoSafetyFoundResult>();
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

void CTarvoPCalc::TruncateSafetyResults(int direction, std::ptrdiff_t n) {
    auto& list = m_safetyResults[Side(direction)];
    if (n < 0) n = 0;
    if (static_cast<std::size_t>(n) < list.size()) list.resize(static_cast<std::size_t>(n));
}

void CTarvoPCalc::RemoveSafetyResults() {
    for (auto& list : m_safetyResults) list.clear();
    m_eqCaseRoot.RemoveAll();
}

int CTarvoPCalc::CopyPileDrawElements(int direction, CPileDrawElementRoot& out) const {
    out.CopyFrom(m_pileDrawRoots[Side(direction)]);
    return 1;
}

}  // namespace pier
