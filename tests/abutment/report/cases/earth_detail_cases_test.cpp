// An abutment saved with a value of an earth-pressure sheet's detail dialog beyond its range (the
// wall's passive limit of α, "受働土圧係数計算時の制限"; the parapet's φpeak, "φpeak/φresの設定"), its
// coefficients computed, then read back as the program reads it: one message on opening names the
// value and its range, and the quantities, the stability and the print refuse it (the print before
// its dialog).

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/soil/earth_press_info.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

namespace abutment_earth_detail_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

const Case kCases[] = {
    {"wall's passive limit of α", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         CEarthPressInfo& record =
             abutment::calc::GetEarthPressInfo(model, abutment::calc::EarthPressMember::Wall, 1, 1);
         record.m_nInputMethod = 0;
         record.m_nActivePassiveRule = 0;
         record.m_bPassiveLimit = 1;
         record.m_dAlphaLimit = -1.0;
     },
     "竪壁設計用土圧 受働土圧係数計算時の制限 αの上限 = -1.000e+000 度 (0 以上 90 以下)"},
    {"parapet's φpeak", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetParapetInfo().m_nEarthPressureMode = 0;
         CEarthPressInfo& record = model.GetParapetInfo().m_earthPressure;
         record.m_nLevel2ActiveMethod = 1;
         record.m_dPhiPeak = 1e300;
     },
     "胸壁設計用土圧 地震時 φpeak = 1.000e+300 度 (0 以上 85 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, AnEarthPressureSheetsDetailValueIsNamedAndRefused) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_earth_detail_cases_test
