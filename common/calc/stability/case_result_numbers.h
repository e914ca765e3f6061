#pragma once
// The stability check of one load case stores its result only when every number of it is finite.
// A dimension far beyond what the dimension dialogs accept (1e300 m read from a damaged document)
// overflows the weights and moments to infinity; such a result is never shown, printed or saved as
// a result: the calculation names the case and stops with its results marked as not calculated.

#include <string>

#include "platform/core/finite_numbers.h"

namespace stability_results {

// The line under the direction and case name in the message of such a case.
inline const char* const kCaseResultNotNumber =
    "計算結果が数値になりません(無限大)。\n寸法などの入力値が大きすぎないか確認してください";

// "橋軸方向 2 ｹｰｽ 地震時\n計算結果が数値になりません…": the text that names the case by its number
// (from 1) and its name.
inline std::string CaseResultNotNumberText(const std::string& directionName, int caseNumber,
                                           const std::string& caseName) {
    return directionName + " " + std::to_string(caseNumber) + " ｹｰｽ " + caseName + "\n" + kCaseResultNotNumber;
}

}  // namespace stability_results
