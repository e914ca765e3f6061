// An abutment on piles saved with a pile reaction beyond the range "杭反力の設定" takes (a level-1
// case's H with the pile-head forces taken, a level-2 case's R), then read back as the program reads
// it, opens with one message that names the reaction and its range, and the quantities, the
// stability and the print refuse it (the print before its dialog).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/model/globals.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_pile_reaction_cases_test {
namespace {

using value_beyond_dialog::Bytes;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using value_beyond_dialog::Stored;
using saved_abutments::Fixture;

// The first pile's reaction of the first case of a level (bridge axis); null, with a failure, where
// the fixture has none.
CPileReactRoot* FirstCaseReactions(abutment::CTarvoACalc& model, bool level2) {
    CPileReactRoot* reactions = nullptr;
    if (level2) {
        if (CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(0, 0)) reactions = eqCase->GetPileReactRoot();
    } else if (model.GetSafetyResultCount(0) > 0) {
        reactions = model.GetSafetyResult(0, 0)->GetPileReactRoot();
    }
    if (reactions == nullptr || reactions->GetReactCount(0) == 0)
        ADD_FAILURE() << "the fixture holds no pile reactions of that case";
    return reactions;
}

void SetFirst(abutment::CTarvoACalc& model, bool level2, double CPileReactInfo::*component, double value) {
    CPileReactRoot* reactions = FirstCaseReactions(model, level2);
    if (reactions == nullptr) return;
    CPileReactInfo react;
    reactions->GetReact(0, 0, react);
    react.*component = value;
    reactions->SetReact(0, 0, react);
}

const Case kCases[] = {
    {"level-1 horizontal pile reaction", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1);
         SetFirst(model, false, &CPileReactInfo::m_dH, 1e300);
     },
     "杭反力 橋軸方向 ケース1 第1列 1本目 Ｈ = 1.000e+300 kN (-10000000 以上 10000000 以下)"},
    {"level-2 pile reaction", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) { SetFirst(model, true, &CPileReactInfo::m_dR, -2e7); },
     "杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 1本目 Ｒ = -2.000e+007 kN (-10000000 以上 10000000 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, APileReactionIsNamedOnOpeningAndRefusedByTheCalculationsAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_pile_reaction_cases_test
