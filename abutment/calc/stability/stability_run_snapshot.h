#pragma once
// What a stability run of a direct foundation replaces before the engineer has confirmed it: the
// stored results of both directions, their summaries and the stability bits. The run computes the
// new action forces into the results first and then, with the factors entered by hand, shows
// "支持力係数の設定"; a Cancel there ends the run, and the document is to be left as it was before
// the run, its earlier results (and what the report prints of them) intact.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/stability/safety_basic_info.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CTarvoSafetyBase;

namespace abutment::calc {

class StabilityRunSnapshot {
public:
    // Copies the results, the summaries and the root's state ints (the stability bits 0x200 and
    // 0x400 among them, the pile foundation's stability int too) as they stand.
    explicit StabilityRunSnapshot(const CTarvoACalc& model);
    ~StabilityRunSnapshot();
    StabilityRunSnapshot(const StabilityRunSnapshot&) = delete;
    StabilityRunSnapshot& operator=(const StabilityRunSnapshot&) = delete;

    // Puts them back (the results' copies replace whatever the run left) and rebuilds the case-kind
    // and earth-pressure tables that are derived from the results.
    void Restore(CTarvoACalc& model) const;

private:
    std::array<std::vector<std::unique_ptr<CTarvoSafetyBase>>, 2> results_;
    std::array<CTarvoSafetyBasicInfo, 2> summaries_;
    // Every state int: clearing 0x200 clears the pile foundation's stability int as well, which a
    // direct foundation's run never sets again.
    std::array<std::int32_t, CTarvoACalc::kCalcStateCount> states_{};
};

}  // namespace abutment::calc
