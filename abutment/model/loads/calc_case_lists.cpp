/*
 * Keeps the load cases of the two directions in separate owning lists, and routes each access
 * through List, where 0 is the bridge axis and anything else the other.
 */
#include "abutment/model/loads/calc_case_lists.h"

#include "platform/core/archive.h"

namespace abutment {

CTarvoCalcCaseInfo* CalcCaseLists::GetCalcCase(int direction, std::ptrdiff_t index) const {
    const auto& list = List(direction);
    // The pointer returned remains owned by the list and dies with ClearCalcCases.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void CalcCaseLists::AddCalcCase(int direction, std::unique_ptr<CTarvoCalcCaseInfo> calcCase) {
    if (calcCase) List(direction).push_back(std::move(calcCase));
}

int CalcCaseLists::GetCalcCaseCount(int direction) const { return static_cast<int>(List(direction).size()); }

void CalcCaseLists::ClearCalcCases() {
    axis_.clear();
    across_.clear();
}

void CalcCaseLists::SerializeList(platform::Archive& ar, int direction) {
    platform::SerializeObjectList(ar, List(direction));
}

}  // namespace abutment
