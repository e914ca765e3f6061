#pragma once
// The pier's level-2 tables of a footing check position, the shear table 328 and the bending table
// 699: the shared tables (common/ui/results/footing_level2_tables.h) under the pier's names.

#include "common/pile/stability/eq_case_root.h"
#include "common/ui/results/footing_level2_tables.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier {

using ::CEqCaseRoot;
using results::kMomentCheckTableDialog;
using results::kShearCapacityTableDialog;
using results::Level2TableBlock;

class ShearCapacityTablePresenter : public results::ShearCapacityTablePresenter {
public:
    static constexpr int kTemplateId = results::kPierLevel2Tables.shearTemplate;
};

class MomentCheckTablePresenter : public results::MomentCheckTablePresenter {
public:
    static constexpr int kTemplateId = results::kPierLevel2Tables.momentTemplate;
};

}  // namespace pier
