// The superstructure inertia sheets' "RD/任意死荷重を計算する荷重ｹｰｽ" (column and footing records) saved
// beyond the document's cases of the record's direction, then read back: one message on opening
// names it with the cases' range, the file saves back to its own bytes, and every calculation and
// the print refuse it (an index past the cases would only show asterisks on the sheet).

#include "pier/calc/checks/level2_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

namespace pier_inertia_case_cases_test {
namespace {

using pier_value_beyond_dialog::Case;

const Case kCases[] = {
    {"column's dead-load case past the cases", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_superWeight[0].m_nDeadLoadCase = 40; },
     "任意死荷重を計算する荷重ｹｰｽ 柱 橋軸方向 = 4.100e+001 (0 以上 3 以下)"},
    {"footing's dead-load case below none, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) {
         if (pier::calc::NeedsFootingLevel2Check(model, 0) == 0) ADD_FAILURE() << "the fixture asks for no footing level-2 data";
         model.GetLevel2SuperWeight(1, 1).m_nDeadLoadCase = -5;
     },
     "任意死荷重を計算する荷重ｹｰｽ 底版 橋軸直角方向(右側) = -4.000e+000 (0 以上 2 以下)"},
};

TEST(PierValueBeyondItsDialog, AnInertiaSheetsDeadLoadCaseBeyondTheCasesIsNamedAndRefused) {
    for (const Case& c : kCases) pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_inertia_case_cases_test
