/*
 * Copies what the shared result tables need out of a footing page's block. The shear-span flag
 * travels as modeFlag, and material and section name are not passed on.
 */
#include "abutment/ui/results/footing_check_results.h"

#include "abutment/ui/sheets/footing/footing_position_host.h"

namespace abutment::ui {

results::CheckResultBlock FootingCheckResultBlock(const FootingPositionResultBlock& block) {
    results::CheckResultBlock shown;
    shown.minRebarRule = block.minRebarRule;
    shown.position = block.position;
    shown.caseNames = block.caseNames;
    shown.modeFlag = block.shearSpanFlag;
    return shown;
}

}  // namespace abutment::ui
