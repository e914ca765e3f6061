// The rest of a direct foundation's ground data (the size-effect reference values, the embedment
// depths and the slope) and the inputs of an earth pressure behind the step whose coefficients are
// computed, saved beyond the range of the dialog or sheet the engineer is shown for them: the
// document opens with one message naming the value, and every calculation and the print refuse it
// (the print before its dialog).

#include "common/model/document/input_bounds.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/model/document/velquin_doc.h"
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

namespace pier_more_stored_value_cases_test {

using pier_value_beyond_dialog::Bytes;
using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using pier_value_beyond_dialog::Stored;

const Case kCases[] = {
    {"size-effect reference value", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         CTarvoSafetyDirectInfo& ground = model.GetSafetyDirectInfo();
         ground.m_nLevelCapacityMethod = 2;  // the reference dialog (377)
         ground.m_nSizeEffectFixed = 0;
         ground.m_dBo = 2e4;
     },
     "基礎幅の補正の基準値 Ｂo = 2.000e+004 m (0 以上 10000 以下)"},
    {"size-effect exponent", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         CTarvoSafetyDirectInfo& ground = model.GetSafetyDirectInfo();
         ground.m_nLevelCapacityMethod = 2;
         ground.m_dMu = -150.0;
     },
     "寸法効果の係数 μ = -1.500e+002 (-100 以上 100 以下)"},
    {"embedment depth", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) { model.GetSafetyDirectInfo().m_slopes[1].m_dH2 = -1.0; },
     "橋軸直角方向 支持地盤への根入れ深さ ｈ2 = -1.000e+000 m (0 以上 10000 以下)"},
    {"slope angle", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         CTarvoSafetyDirectInfo& ground = model.GetSafetyDirectInfo();
         ground.m_nLevelCapacityMethod = 1;  // the slope dialog (373)
         ground.m_nSlopePosition = 1;
         ground.m_slopes[0].m_dBeta = 89.0;
     },
     "橋軸方向 斜面の傾斜角 β = 8.900e+001 度 (0 以上 85 以下)"},
    {"computed step earth pressure", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         CEarthPressInfo& record =
             *pier::calc::GetStepEarthPressInfo(model, pier::calc::StepPressureMember::Column, 1);
         record.m_nInputMethod = 0;
         record.m_dC = 2e5;
     },
     "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 段差背面土の粘着力 Ｃ = 2.000e+005 kN/m2 (0 以上 100000 以下)"},
};

TEST(PierValueBeyondItsDialog, TheRestOfTheGroundDataAndTheComputedEarthPressuresAreNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace pier_more_stored_value_cases_test
