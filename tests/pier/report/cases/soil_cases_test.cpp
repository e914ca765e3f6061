// A pier saved with a value of its footing's soil "上載土の設定" beyond the sheet's range (Hd of a soil of
// constant height, θd of a sloping one, Hd' of a limited inertia), then read back as the program reads
// it: one message on opening names the value and its range, and every calculation and the print refuse
// it (the print before its dialog).

#include "common/model/soil/surcharge_soil.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

namespace pier_soil_cases_test {
namespace {

using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

void SetSoil(pier::CTarvoPCalc& model, std::int32_t shape, std::int32_t inertia, double CTarvoSoilData::*slot,
             double value) {
    CTarvoSoilData soil = model.GetSoilData();
    soil.m_nShape = shape;
    soil.m_nSeismicInertia = inertia;
    soil.m_dHd = 1.0, soil.m_dThetaD = 10.0, soil.m_dHdLimit = 0.5;
    soil.*slot = value;
    model.SetSoilData(soil);
}

const Case kCases[] = {
    {"soil height of a constant-height soil", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { SetSoil(model, 2, 0, &CTarvoSoilData::m_dHd, 1e300); },
     "上載土 上載土高 Hd = 1.000e+300 m (-10000 以上 10000 以下)"},
    {"surface slope of a sloping soil, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) { SetSoil(model, 1, 0, &CTarvoSoilData::m_dThetaD, 90.0); },
     "上載土 地表面の勾配 θd = 9.000e+001 度 (0 以上 85 以下)"},
    {"limit height of the soil's inertia", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) { SetSoil(model, 1, 2, &CTarvoSoilData::m_dHdLimit, -2e4); },
     "上載土 慣性力を考慮する上載土高 Hd' = -2.000e+004 m (-10000 以上 10000 以下)"},
};

TEST(PierValueBeyondItsDialog, TheSoilOnTheFootingIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_soil_cases_test
