#include "pier/report/tables/forces/case_force_sum_table.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/force_queries.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pier {

namespace case_force_sum_detail {

// The kinds a force table of the pier prints (the hydrodynamic name is the longest).
constexpr int kPrintedKinds = 17;

}  // namespace case_force_sum_detail

int CaseForceSumTable::PrintCaseForceSumTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                              int direction, int caseIndex, int footingBottom) {
    const CTarvoPCalc& model = Model();
    const CForceTableRoot* forces = calc::FindCaseForceTable(model, direction, caseIndex, footingBottom);
    if (forces == nullptr || forces->GetCaseIndex() < 0) return -1;
    // The moment about the footing centre: at the footing bottom in the step direction only.
    const auto* stability = footingBottom != 0 ? dynamic_cast<const CTarvoSafetyBase*>(forces) : nullptr;
    report::ForceTables::FootingCentreMoment centre;
    centre.shown = stability != nullptr && direction == model.GetStepDirection();
    if (centre.shown) {
        centre.sumM = stability->m_dSumM;
        centre.stepSign = model.GetStepSign(direction);
        centre.b = stability->m_dB;
        centre.sumMDash = stability->m_dSumMDash;
    }
    // The table both programs print (common/report/forces/force_tables.h), with the pier's kinds.
    report::ForceTables shared(Context());
    shared.SetObserver(Observer());
    return shared.PrintCaseForceSum(surface, position, *forces, CaseCaption(direction, caseIndex, *forces), centre,
                                    {15, 9, case_force_sum_detail::kPrintedKinds, true});
}

}  // namespace pier
