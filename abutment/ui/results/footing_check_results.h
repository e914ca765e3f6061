#pragma once
// The abutment's bending (395) and shear (406) results of one level-1 footing check position: the
// pier's tables (common/ui/results/check_results.h) on what the footing result sheets' check-position
// pages hand over. The minimum-rebar rule is the footing options' one, with which the footing's
// checks computed the minimum-rebar values the rows show.

#include "common/ui/results/check_results.h"

namespace abutment::ui {

struct FootingPositionResultBlock;

inline constexpr int kMomentCheckResultDlgId = results::kAbutmentCheckResultDialogs.moment;
inline constexpr int kShearCheckResultDlgId = results::kAbutmentCheckResultDialogs.shear;

// The tables' input: the page's rule, position, case names and shear-span flag.
results::CheckResultBlock FootingCheckResultBlock(const FootingPositionResultBlock& block);

}  // namespace abutment::ui
