#include "passive_step_pier.h"

#include "common/model/globals.h"
#include "common/model/loads/case_inertia_direction.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/soil/earth_press_info.h"
#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/earth/step_earth_press_presenter.h"
#include "pier/ui/dialogs/loads/superload_reactions.h"
#include "pier/ui/forms/soil/f_data_tarvo_ep.h"

#include <gtest/gtest.h>

#include <memory>

namespace report_test {

namespace passive_step_pier {

constexpr int kFooting = pier::calc::StepPressureMember::Footing;

// "設定(&S)" of the step earth-pressure form on the level-1 record of the stability and the footing:
// the dialog's copy with "主働/受働土圧を判定(&J)" clicked goes back on OK, clearing what the form clears.
void JudgeActiveOrPassive(pier::CTarvoPCalc& model) {
    CEarthPressInfo* record = pier::calc::GetStepEarthPressInfo(model, kFooting, 1);
    ASSERT_NE(record, nullptr);
    const auto mode = pier::ui::CFDataTarvoEp::ParametersOf(model, kFooting, 0);
    ASSERT_TRUE(mode.has_value());
    pier::ui::StepEarthPressBlock block;
    block.record.CopyFrom(*record);
    block.kind = mode->kind;
    block.level = 0;
    pier::ui::StepEarthPressPresenter dialog(block);
    ASSERT_TRUE(dialog.IsEnabled(pier::ui::StepEarthPressPresenter::kJudgeId));
    dialog.Click(pier::ui::StepEarthPressPresenter::kJudgeId, true);
    record->CopyFrom(block.record);
    model.ClearCalcDone(mode->clearMask);
}

// "追加" on the bridge axis's case list: a case with the superstructure's dead load and a horizontal
// reaction per bearing line that pushes the pier toward the end side, where the soil stands against
// the face of the step (the footing's underside is raised under its end-side heel).
struct PushingCase {
    const char* name;
    CaseInertiaDirection inertia;
    std::int32_t classification;  // 0 常時, 1 地震時
    double factor;
    double horizontalKn;
};

void AddPushingCase(pier::CTarvoPCalc& model, const PushingCase& c) {
    auto added = std::make_unique<pier::CTarvoCalcCaseInfo>();
    load_dialogs::CalcCaseItemPresenter item(load_dialogs::PierCaseItem());
    item.CopyIn(*added, 1);
    ASSERT_TRUE(item.TakeName(c.name));
    item.inertia = static_cast<std::int32_t>(c.inertia);
    item.classification = c.classification;
    item.factor = c.factor;
    item.CopyOut(*added);
    // The gravitational piers are entered in tf.
    const double unit = g_UnitSystem != 0 ? 1.0 : 0.1;
    const pier::PierSuperloadReactions reactions;
    for (int line = 0; line < 2; ++line) {
        reactions.SetReaction(*added, SuperloadQuantity::DeadLoadV, line, 2000.0 * unit);
        reactions.SetReaction(*added, SuperloadQuantity::Horizontal, line, c.horizontalKn * unit);
    }
    ASSERT_TRUE(model.AddCalcCase(0, std::move(added)));
}

}  // namespace passive_step_pier

void MakePassiveStepVariant(report_fixtures::Fixture fixture, pier::CVelquinDoc& document) {
    pier::CTarvoPCalc& model = document.GetModel();
    using namespace passive_step_pier;
    JudgeActiveOrPassive(model);
    AddPushingCase(model, {kPushingOrdinaryCaseName, CaseInertiaDirection::None, 0, 1.0, -3000.0});
    AddPushingCase(model, {kPushingCaseName, CaseInertiaDirection::Right, 1, 1.5, -3000.0});
    report_fixtures::Recalculate(fixture, document);
}

}  // namespace report_test
