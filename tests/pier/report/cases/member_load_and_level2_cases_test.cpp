// A pier saved with a cap-beam bearing's position or load beyond the range its sheet takes, a
// column level-2 option beyond its sheet's (the division count, a damping constant with isolation),
// or on piles with a pile reaction beyond the range "杭反力の設定" takes (a level-1 case's R in SI
// units, a level-2 case's R in gravitational units), then read back as the program reads it, opens with one
// message that names the value and its range, and every calculation and the print refuse it (the
// print before its dialog).

#include "common/model/document/input_bounds.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pier_member_load_and_level2_cases_test {
namespace {

using pier_value_beyond_dialog::Bytes;
using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using pier_value_beyond_dialog::Stored;

// The reactions of the first case of a level and direction; null, with a failure, where the fixture
// has none.
CPileReactRoot* FirstCaseReactions(pier::CTarvoPCalc& model, bool level2, int direction) {
    CPileReactRoot* reactions = nullptr;
    if (level2) {
        if (CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, 0))
            reactions = eqCase->GetPileReactRoot();
    } else if (model.GetSafetyResultCount(direction) > 0) {
        reactions = model.GetSafetyResult(direction, 0)->GetPileReactRoot();
    }
    if (reactions == nullptr || reactions->GetReactCount(0) == 0)
        ADD_FAILURE() << "the fixture holds no pile reactions of that case";
    return reactions;
}

void SetFirstR(pier::CTarvoPCalc& model, bool level2, int direction, double r) {
    CPileReactRoot* reactions = FirstCaseReactions(model, level2, direction);
    if (reactions == nullptr) return;
    CPileReactInfo react;
    reactions->GetReact(0, 0, react);
    react.m_dR = r;
    reactions->SetReact(0, 0, react);
}

// The first bearing of line 1: its position Ｘ, or a load of the first cap-beam case of a kind.
void SetFirstBearingX(pier::CTarvoPCalc& model, double x) {
    pier::CPierShoeLoadPositionArr positions = model.GetShoeLoadPositions(0);
    pier::CShoeLoadPosition first;
    if (!positions.GetPosition(0, first)) {
        ADD_FAILURE() << "the fixture has no bearing";
        return;
    }
    first.m_dX = x;
    positions.SetPosition(0, first);
    model.SetShoeLoadPositions(positions, 0);
}

void SetFirstBearingLoad(pier::CTarvoPCalc& model, int kind, int component, double value) {
    auto* beamCase = dynamic_cast<pier::CBeamCalcCaseInfo*>(model.GetBeamInfo().GetCalcCase(kind, 0));
    if (beamCase == nullptr || !beamCase->SetShoeLoadValue(0, 0, component, value))
        ADD_FAILURE() << "the fixture has no cap-beam case of that kind with a bearing";
}

const Case kCases[] = {
    {"level-2 division count", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_eqBasic.m_nDivisions = 20000; },
     "ﾚﾍﾞﾙ2 橋脚の高さ方向分割数 = 2.000e+004 (10 以上 10000 より小)"},
    {"level-2 damping constant", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) {
         model.GetColumnInfo().m_eqBasic.m_bIsolation = 1;
         model.GetColumnInfo().m_eqDir[1].m_dDamping = 1000.0;
     },
     "ﾚﾍﾞﾙ2 橋軸直角方向の減衰定数 = 1.000e+003 (0 以上 1000 より小)"},
    {"bearing position", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { SetFirstBearingX(model, -1e300); },
     "支承位置 支承１ No.1 Ｘ = -1.000e+300 m (-1000000 以上 1000000 以下)"},
    {"bearing load, gravitational units", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) { SetFirstBearingLoad(model, 0, pier::CShoeLoadInfo::kDeadLoad, 2e6); },
     "支承反力 鉛直方向 ケース1 支承１ No.1 死荷重 = 2.000e+006 tf (-1000000 以上 1000000 以下)"},
    {"level-1 pile reaction", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) { SetFirstR(model, false, 0, 2e7); },
     "杭反力 橋軸方向 ケース1 第1列 1本目 Ｒ = 2.000e+007 kN (-10000000 以上 10000000 以下)"},
    {"level-2 pile reaction, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) { SetFirstR(model, true, 1, -1e300); },
     "杭反力(ﾚﾍﾞﾙ2) 橋軸直角方向 ケース1 第1列 1本目 Ｒ = -1.000e+300 tf (-10000000 以上 10000000 以下)"},
};

TEST(PierValueBeyondItsDialog, ABearingLevel2OptionOrPileReactionIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_member_load_and_level2_cases_test
