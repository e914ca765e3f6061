#pragma once
// The ids one program's main-bar dialogs use: their own templates (../main_bar_layouts.h), those of
// the result dialogs their check opens (dialog 140 and 316), of the four-face dialogs' embedded
// arrangement sheets and of the detailed-arrangement dialogs the four-face decision opens.

#include "common/ui/dialogs/main_bars/main_bar_layouts.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_layouts.h"
#include "common/ui/results/rebar_check_results.h"
#include "common/ui/sheets/rebar/steel_arrange_pages.h"

struct MainBarProgram {
    MainBarIds ids;
    StressResultIds stress;
    YieldMomentResultIds yield;
    SteelArrangePageIds pages;      // the pages of the four-face dialogs' sheets
    int sheetFrame;                 // the frame those sheets are placed over (707/741, 718, 719, 713, 716, 717)
    RebarDetailProgram detail;      // 722, 723, 724, 736, 375
};

inline constexpr MainBarProgram kPierMainBars{kPierMainBarIds, kPierStressResultIds, kPierYieldMomentResultIds,
                                              kPierSteelArrangeIds, 1836, kPierRebarDetail};
inline constexpr MainBarProgram kAbutmentMainBars{kAbutmentMainBarIds, kAbutmentStressResultIds,
                                                  kAbutmentYieldMomentResultIds, kAbutmentSteelArrangeIds, 1529,
                                                  kAbutmentRebarDetail};
