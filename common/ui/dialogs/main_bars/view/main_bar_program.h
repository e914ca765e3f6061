#pragma once
// The ids one program's main-bar dialogs use: their own templates (../main_bar_layouts.h) and those
// of the result dialogs their check opens (dialog 140 and 316).

#include "common/ui/dialogs/main_bars/main_bar_layouts.h"
#include "common/ui/results/rebar_check_results.h"

struct MainBarProgram {
    MainBarIds ids;
    StressResultIds stress;
    YieldMomentResultIds yield;
};

inline constexpr MainBarProgram kPierMainBars{kPierMainBarIds, kPierStressResultIds, kPierYieldMomentResultIds};
inline constexpr MainBarProgram kAbutmentMainBars{kAbutmentMainBarIds, kAbutmentStressResultIds,
                                                  kAbutmentYieldMomentResultIds};
