// A pier saved with a level-2 datum beyond what its dialog holds: a seismic class of
// "重要度/地域区分/地盤種別" (the zone factor cZ, the ground type past its combo), then read back as the
// program reads it, opens with one message that names the value and its range, and every
// calculation and the print refuse it (the print before its dialog).

#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

namespace pier_level2_data_cases_test {
namespace {

using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

const Case kCases[] = {
    {"zone factor cZ", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_eqBasic.m_dZoneFactor = 1e300; },
     "地域別補正係数 cZ = 1.000e+300 (0 より大きく 1 以下)"},
    {"ground type past its combo, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_eqBasic.m_nGroundType = 5; },
     "地盤種別 = 5.000e+000 (0 以上 2 以下)"},
};

TEST(PierValueBeyondItsDialog, ALevel2DatumIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_level2_data_cases_test
