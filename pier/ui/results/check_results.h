#pragma once
// The pier's footing check-result dialogs of one check position: the bending results (418) and the
// shear results (426), whose tables both programs share (common/ui/results/check_results.h).
//
// Opener contract (the footing check-section page of the check sheets): a CheckResultBlock with the
// program options' minimum-rebar rule, the computed check position and the names of its
// direction's load cases; for 426 the page's mode flag. The dialogs return nothing.

#include "common/ui/results/check_results.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier {

using results::CheckResultBlock;
using results::kMinCaseColumns;
using results::kTauA1WarningColour;
using results::kVerdictOkColour;
using results::kVerdictOutColour;
using results::kVerdictTextColour;

class MomentCheckResultPresenter : public results::MomentCheckResultTable {
public:
    static constexpr int kTemplateId = results::kPierCheckResultDialogs.moment;
};

class ShearCheckResultPresenter : public results::ShearCheckResultTable {
public:
    static constexpr int kTemplateId = results::kPierCheckResultDialogs.shear;
};

}  // namespace pier
