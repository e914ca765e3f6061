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
        return model.IsCalcDone(model.GetFoundationType() != 0 ? CalcBit::FootingMoment1 : CalcBit::Stability, 0) != 0;
    case ResultTest::BeamMoment: return calc::HasBeamMomentCheck(model, entry.arg) != 0;
    case ResultTest::BeamShear: return calc::HasBeamShearCheck(model, entry.arg) != 0;
    case ResultTest::ColumnLevel2: return calc::HasColumnLevel2Result(model, entry.arg) != 0;
    // GetFootingSectionCaseFlag and GetShearRootState: the last non-zero state of the section's roots.
    case ResultTest::FootingMoment: return calc::IsMomentCheckEnabled(model, entry.arg, kBothSides, entry.flag) != 0;
    case ResultTest::FootingShear: return calc::IsShearCheckEnabled(model, entry.arg, kBothSides, entry.flag) != 0;
    case ResultTest::FootingSlab: return model.GetFootingSlabFlag(entry.arg) != 0;
    }
    return false;
}

}  // namespace pier::ui
