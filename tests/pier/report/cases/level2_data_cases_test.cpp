// A pier saved with a level-2 datum beyond what its dialog holds: a seismic class of
// "重要度/地域区分/地盤種別" (the zone factor cZ, the ground type past its combo) or of the
// superstructure's inertia data "上部構造の慣性力ﾃﾞｰﾀ" (the column's WU, the footing's ｈU), then read back as the
// program reads it, opens with one message that names the value and its range, and every
// calculation and the print refuse it (the print before its dialog).

#include "pier/calc/checks/level2_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

namespace pier_level2_data_cases_test {
namespace {

using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

// The footing's own inertia record of a direction and side, where its sheet is asked for.
void SetFootingHeight(pier::CTarvoPCalc& model, int direction, int side, double hU) {
    if (pier::calc::NeedsFootingLevel2Check(model, 0) == 0) ADD_FAILURE() << "the fixture asks for no footing level-2 data";
    model.GetLevel2SuperWeight(direction, side).m_dHU[1] = hU;
}

const Case kCases[] = {
    {"zone factor cZ", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_eqBasic.m_dZoneFactor = 1e300; },
     "地域別補正係数 cZ = 1.000e+300 (0 より大きく 1 以下)"},
    {"ground type past its combo, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_eqBasic.m_nGroundType = 5; },
     "地盤種別 = 5.000e+000 (0 以上 2 以下)"},
    {"column's superstructure weight", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_superWeight[0].m_dWU[0] = 1e300; },
     "上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅠ WU = 1.000e+300 kN (0 以上 1000000000 以下)"},
    {"footing's inertia height", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { SetFootingHeight(model, 1, 1, -2e9); },
     "上部構造の慣性力(底版) 橋軸直角方向 ﾀｲﾌﾟⅡ(右側) ｈU = -2.000e+009 m (-1000000000 以上 1000000000 以下)"},
};

TEST(PierValueBeyondItsDialog, ALevel2DatumIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_level2_data_cases_test
