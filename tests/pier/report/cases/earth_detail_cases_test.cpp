// A pier saved with a value of a computed step earth pressure's detail dialog beyond its range (φpeak
// of the column's level-1 sheet on the newest edition, "φpeak/φresの設定"; the footing's passive limit
// of δ on an older edition, "受働土圧係数計算時の制限"), then read back as the program reads it: one
// message on opening names the value and its range, and every calculation and the print refuse it
// (the print before its dialog).

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

namespace pier_earth_detail_cases_test {
namespace {

using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

CEarthPressInfo& Computed(pier::CTarvoPCalc& model, int member) {
    CEarthPressInfo& record = *pier::calc::GetStepEarthPressInfo(model, member, 1);
    record.m_nInputMethod = 0;
    return record;
}

const Case kCases[] = {
    {"column's level-1 φpeak", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         CEarthPressInfo& record = Computed(model, pier::calc::StepPressureMember::Column);
         record.m_nLevel2ActiveMethod = 1;
         record.m_dPhiPeak = 1e300;
     },
     "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 地震時 φpeak = 1.000e+300 度 (0 以上 85 以下)"},
    {"footing's passive limit of δ, gravitational units", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) {
         CEarthPressInfo& record = Computed(model, pier::calc::StepPressureMember::Footing);
         record.m_nActivePassiveRule = 0;
         record.m_bPassiveLimit = 1;
         record.m_dDeltaLimit = 95.0;
     },
     "段差背面土圧 受働土圧係数計算時の制限 δの上限 = 9.500e+001 度 (0 以上 90 以下)"},
};

TEST(PierValueBeyondItsDialog, AComputedEarthPressuresDetailValueIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_earth_detail_cases_test
