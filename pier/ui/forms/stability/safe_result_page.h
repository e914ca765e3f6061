#pragma once
// The stability result page (CPPageSafeResult, template 653) of the result sheet "安定計算結果" that
// the stability calculation form embeds, one page per direction: "計算ケース数" and, under
// "アウト数", the number of cases out on each check. Its owner sets the page's fields and then
// refreshes it.

#include <array>
#include <cstdint>

#include "pier/ui/forms/form_display.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

struct SafeResultPage {
    // Controls of template 653: the count edits, and the labels of the two lines that switch off.
    static constexpr int kCaseCount = 1848;
    // Out-counts in the order of outCounts: ground reaction, sliding, overturning, ultimate
    // bearing capacity, stepped rock face.
    static constexpr std::array<int, 5> kOutCounts{1843, 1844, 1845, 1846, 1847};
    static constexpr int kBearingLabel = 1841, kStepFaceLabel = 1842;
    static constexpr std::array<const char*, 5> kCheckNames{"地盤反力に対する照査", "滑動に対する照査", "転倒に対する照査",
                                                           "極限支持力に対する照査", "段切り岩盤面に対する照査"};

    std::int32_t resultsValid = 0;
    std::int32_t bearingShown = 0;   // the ultimate-bearing line
    std::int32_t caseCount = 0;
    std::int32_t stepFaceShown = 0;  // the stepped-face line
    std::array<std::int32_t, 5> outCounts{};

    // What the page shows: "%d" of each count; the two switchable lines empty and disabled with
    // their labels while off; all six empty while the results are not valid.
    void Refresh(FormDisplay& page) const;
};

// The page of a direction as the stability calculation form fills it from the model: the direct
// foundation's stability bit, the two switches of the direct-foundation data (the stepped face
// only on the step direction's page) and the direction's stability summary.
SafeResultPage SafeResultPageOf(const CTarvoPCalc& model, int direction);

}  // namespace pier::ui
