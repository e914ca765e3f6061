#include "pier/ui/frame/result_availability.h"

#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/frame/tree_items.h"

namespace pier::ui {

bool ResultItemHasResults(int item, const CTarvoPCalc& model) {
    if (item < 0 || item >= kResultItemCount) return false;
    const ResultItem& entry = ResultItems()[static_cast<std::size_t>(item)];
    constexpr int kBothSides = -1;
    switch (entry.test) {
    case ResultTest::Always: return true;
    case ResultTest::Group: return false;
    case ResultTest::CalcDone: return model.IsCalcDone(entry.arg, entry.flag) != 0;
    case ResultTest::FoundationForces:
        // The forces at the footing's underside come with the footing check on piles and with the
        // stability calculation on a direct foundation.
        // A section without such loads (no surcharge soil, no arbitrary load...) has no page.
        return model.IsCalcDone(model.GetFoundationType() != 0 ? CalcBit::FootingMoment1 : CalcBit::Stability, 0) != 0 &&
               calc::HasFootingForceSection(model, entry.arg);
    case ResultTest::BeamMoment: return calc::HasBeamMomentCheck(model, entry.arg) != 0;
    case ResultTest::BeamShear: return calc::HasBeamShearCheck(model, entry.arg) != 0;
    case ResultTest::ColumnLevel2: return calc::HasColumnLevel2Result(model, entry.arg) != 0;
    // A section whose check is on but holds no results yet has nothing to show.
    case ResultTest::FootingMoment: return calc::HasComputedFootingCheck(model, 0, entry.arg, kBothSides, entry.flag) != 0;
    case ResultTest::FootingShear: return calc::HasComputedFootingCheck(model, 1, entry.arg, kBothSides, entry.flag) != 0;
    case ResultTest::FootingSlab: return calc::HasFootingSlabCheck(model, entry.arg) != 0;
    }
    return false;
}

}  // namespace pier::ui
