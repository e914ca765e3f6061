// An abutment saved with a value of an earth-pressure coefficient sheet's state page beyond its
// range (the wall's seismic surcharge ｑ, the parapet's entered δ below 0), its coefficients
// computed, then read back as the program reads it: one message on opening names the value and its
// range, and the quantities, the stability and the print refuse it (the print before its dialog).

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/soil/earth_press_info.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

namespace abutment_earth_state_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

const Case kCases[] = {
    {"wall's seismic surcharge", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         CEarthPressInfo& record =
             abutment::calc::GetEarthPressInfo(model, abutment::calc::EarthPressMember::Wall, 1, 1);
         record.m_nInputMethod = 0;
         record.m_dQSeismic = 1e300;
     },
     "竪壁設計用土圧 地震時 過載荷重強度ｑ = 1.000e+300 kN/m2 (0 以上 100000 以下)"},
    {"parapet's entered wall friction angle", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetParapetInfo().m_nEarthPressureMode = 0;
         CEarthPressInfo& record = model.GetParapetInfo().m_earthPressure;
         record.m_nWallFrictionRule = 2;
         record.m_dDeltaActive = -5.0;
     },
     "胸壁設計用土圧 常時 壁面摩擦角δ(主働土圧) = -5.000e+000 度 (0 以上 85 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, AComputedEarthPressuresStateValueIsNamedAndRefused) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_earth_state_cases_test
