#include "pier/calc/checks/pier_inertia_bounds.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier::calc {

namespace {

constexpr int kInertiaSeparatePressure = 3;   // "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"
constexpr int kInertiaKhcEntered = 1;         // "入力する"
constexpr int kInertiaSecondHgFormula = 1;    // "式-2(水平震度含む)"
constexpr int kInertiaLevel2Edition = 3;      // 平成８年: the level-2 checks exist from here
constexpr int kInertiaNewestEdition = 4;      // 平成１４年

bool ComputesStepCoefficients(const CTarvoPCalc& model, int member) {
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, member, 0);
    return record != nullptr && record->m_nInputMethod == 0;
}

// One record's values of a motion type, named "上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅠ WU" (the footing's
// tabs with their side, "上部構造の慣性力(底版) 橋軸方向 ﾀｲﾌﾟⅠ(起点側) WU"; side −1 the column's).
void AddRecord(const CEqLV2SuperStructWeightInfo& record, const InertiaInUse& use, const char* member, int direction,
               int side, std::vector<input_bounds::BoundedValue>& out) {
    const bool si = g_UnitSystem == 1;
    const std::string force = si ? "kN" : "tf", moment = si ? "kN·m" : "tf·m";
    for (std::size_t t = 0; t < 2; ++t) {
        if (!use.types[t]) continue;
        std::string name = std::string("上部構造の慣性力(") + member + ") " + GetDirectionName(direction, 1) + " " +
                           GetSeismicTypeName(static_cast<int>(t), 0);
        if (side >= 0) name += std::string("(") + GetSideName(direction, side) + ")";
        if (use.weights) {
            out.push_back({name + " WU", record.m_dWU[t], kInertiaWeight, force});
            if (use.me) out.push_back({name + " Me", record.m_dMe[t], kInertiaSigned, moment});
            out.push_back({name + " ｈU", record.m_dHU[t], kInertiaSigned, "m"});
        }
        if (use.khcF) out.push_back({name + " ｋhcF", record.m_dKhcF[t], kInertiaKhc, ""});
        if (use.khcG) out.push_back({name + " ｋhcG", record.m_dKhcG[t], kInertiaKhc, ""});
    }
}

}  // namespace

InertiaInUse ColumnInertiaInUse(const CTarvoPCalc& model) {
    const CColumnEqBasicInfo& basic = model.GetColumnInfo().m_eqBasic;
    const CFootingOption footing = FootingOptionsOf(model);
    const bool direct = model.GetFoundationType() == 0;
    const bool entered = basic.m_nKhcFGMode != 0;
    const bool refersColumn = g_CodeEdition >= kInertiaLevel2Edition && footing.Get(kFootColumnLevel2Data) != 0;
    InertiaInUse use;
    use.me = basic.m_nEccentricMoment != 0;
    use.khcF = entered && direct && refersColumn &&
               (g_CodeEdition >= kInertiaNewestEdition || footing.Get(kFootHgFormula) == kInertiaSecondHgFormula);
    const bool columnPressure =
        basic.m_bEarthPressure != 0 && ComputesStepCoefficients(model, StepPressureMember::Column);
    const bool footingPressure = refersColumn && footing.Get(kFootLevel2EarthPressure) == kInertiaSeparatePressure &&
                                 ComputesStepCoefficients(model, StepPressureMember::Footing);
    use.khcG = entered && (direct || columnPressure || footingPressure);
    return use;
}

InertiaInUse FootingInertiaInUse(const CTarvoPCalc& model) {
    const CFootingOption options = FootingOptionsOf(model);
    const bool direct = model.GetFoundationType() == 0;
    InertiaInUse use;
    use.typeChoice = model.GetEqCaseRoot().m_nMotionRule;
    use.types = {use.typeChoice != 2, use.typeChoice != 1};
    // A pile foundation takes no superstructure weight of its own; the dead-load case may still be
    // needed for the arbitrary dead loads.
    use.weights = direct;
    use.me = direct;
    use.khcF = direct && options.Get(kFootKhcInput) == kInertiaKhcEntered &&
               (g_CodeEdition >= kInertiaNewestEdition || options.Get(kFootHgFormula) == kInertiaSecondHgFormula);
    int asksInput = 0;
    NeedsFootingLevel2Check(model, 0, &asksInput);
    use.khcG = asksInput != 0;
    use.caseNeeded = options.Get(kFootDeadAnyloads) != 0;
    return use;
}

void AddPierInertiaData(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const InertiaInUse column = ColumnInertiaInUse(model);
    for (int d = 0; d < 2; ++d)
        AddRecord(model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(d)], column, "柱", d, -1, out);
    if (NeedsFootingLevel2Check(model, 0) == 0) return;
    const InertiaInUse footing = FootingInertiaInUse(model);
    for (int d = 0; d < 2; ++d)
        for (int side = 0; side < 2; ++side) AddRecord(model.GetLevel2SuperWeight(d, side), footing, "底版", d, side, out);
}

}  // namespace pier::calc
