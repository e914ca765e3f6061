/*
 * Builds the table from the page's own inputs in the current unit system.
 */
#include "common/ui/results/view/moment_result_page.h"

#include "common/model/globals.h"

results::ResultTable CPPageDispMomentResult::BuildTable() const {
    return results::BuildMomentResultTable(*this, g_UnitSystem);
}
