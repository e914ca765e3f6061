#pragma once
// What both programs' stability calculation forms hand to "支持力係数の設定" (CPSheetNcNqNr) when the
// bearing-capacity factors are entered by the user, and take back after OK (each program keys the
// sheet under its own template or caption id). Index 0 of the pages is the bridge axis
// ("橋軸方向"), index 1 the direction across it ("橋軸直角方向").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/model/loads/calc_case_root.h"
#include "common/pile/stability/safety_results.h"

namespace forms {

// Per direction page: its caption, the internal friction angle φ of the bearing ground (degrees),
// whether the slope factors Nc' and Nγ' apply, a copy of every stability result of the direction in
// case order and a copy of every load case of the direction. After OK the result copies carry the
// factors that the user entered; the form copies each result copy back into the model's result of
// its index.
struct BearingFactorSheetBlock {
    struct Page {
        std::string caption;
        double phi = 30.0;
        std::int32_t slopeFactors = 0;
        std::vector<std::unique_ptr<CTarvoSafetyFoundResult>> results;
        CCalcCaseRootBase cases;
    };
    std::array<Page, 2> pages;
};

}  // namespace forms
