// A pier saved with a value of an earth-pressure coefficient sheet's state page beyond its range (a
// surcharge ｑ of the column's level-1 sheet, an entered seismic δ of the step's sheet of an older
// edition), its record's coefficients computed, then read back as the program reads it: one message
// on opening names the value and its range, and every calculation and the print refuse it (the print
// before its dialog).

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

namespace pier_earth_state_cases_test {
namespace {

using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

CEarthPressInfo& Computed(pier::CTarvoPCalc& model, int member) {
    CEarthPressInfo& record = *pier::calc::GetStepEarthPressInfo(model, member, 1);
    record.m_nInputMethod = 0;
    return record;
}

const Case kCases[] = {
    {"column's level-1 surcharge", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) { Computed(model, pier::calc::StepPressureMember::Column).m_dQ = 2e5; },
     "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 常時 過載荷重強度ｑ = 2.000e+005 kN/m2 (0 以上 100000 以下)"},
    {"entered seismic wall friction angle, gravitational units", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) {
         CEarthPressInfo& record = Computed(model, pier::calc::StepPressureMember::Footing);
         record.m_nWallFrictionRule = 2;
         record.m_dDeltaActiveSeismic = 90.0;
     },
     "段差背面土圧 地震時 壁面摩擦角δ(主働土圧) = 9.000e+001 度 (0 以上 85 以下)"},
};

TEST(PierValueBeyondItsDialog, AComputedEarthPressuresStateValueIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_earth_state_cases_test
