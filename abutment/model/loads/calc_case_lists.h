#pragma once
// The abutment's load cases: one list per direction (0 the bridge axis, any other value the list
// across it), owning its cases. The model root keeps one and stores each list as an object list.

#include "abutment/model/loads/calc_case_info.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

namespace abutment {

class CalcCaseLists {
public:
    // Null when index < 0 or index >= the count; no case is created.
    CTarvoCalcCaseInfo* GetCalcCase(int direction, std::ptrdiff_t index) const;
    // Appends the case to the end of that list, which owns it from then on; a null case is ignored.
    void AddCalcCase(int direction, std::unique_ptr<CTarvoCalcCaseInfo> calcCase);
    int GetCalcCaseCount(int direction) const;
    // Deletes every case of both lists.
    void ClearCalcCases();

    // The list of one direction in the object-list form (count, then each case with its class).
    void SerializeList(platform::Archive& ar, int direction);

private:
    std::vector<std::unique_ptr<CTarvoCalcCaseInfo>>& List(int direction) { return direction == 0 ? axis_ : across_; }
    const std::vector<std::unique_ptr<CTarvoCalcCaseInfo>>& List(int direction) const {
        return direction == 0 ? axis_ : across_;
    }

    std::vector<std::unique_ptr<CTarvoCalcCaseInfo>> axis_;
    std::vector<std::unique_ptr<CTarvoCalcCaseInfo>> across_;
};

}  // namespace abutment
