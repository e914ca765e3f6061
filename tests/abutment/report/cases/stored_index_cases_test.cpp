// Values no dialog types but a damaged file can hold, which a calculation reads: the footing's
// level-2 "任意死荷重を計算する荷重ｹｰｽ" beyond the document's cases and a wall hoop range's bar area
// beyond any bar of the steel-bar table. Saved into a fixture and read back, each opens with one
// message that names it, and the quantities, the stability and the print refuse it.

#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>

namespace abutment_stored_index_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;

// One hoop range from the wall base, D16 at 4 sets of 300 mm.
CRcShearStArrInfo& AddHoop(abutment::CTarvoACalc& model) {
    abutment::CAbutTWallInfo& wall = model.GetWallInfo();
    auto range = std::make_unique<CRcShearStArrInfo>();
    range->m_strBarName = "D16";
    range->m_dBarArea = 198.6;
    range->m_nSets = 4;
    range->m_dSpacing = 300.0;
    wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    return *wall.GetShearBarRange(static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()) - 1);
}

const Case kCases[] = {
    {"footing level-2 dead-load case beyond the cases", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) { model.GetHorizontEnduranceInfo().m_data[0].m_nCaseIndex = 98; },
     "任意死荷重を計算する荷重ｹｰｽ 橋軸方向 = 9.900e+001 (0 以上 2 以下)"},
    {"footing level-2 dead-load case across the bridge below none", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) { model.GetHorizontEnduranceInfo().m_data[1].m_nCaseIndex = -7; },
     "任意死荷重を計算する荷重ｹｰｽ 橋軸直角方向 = -6.000e+000 (0 以上 2 以下)"},
    {"hoop range's bar area", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) { AddHoop(model).m_dBarArea = 1e300; },
     "竪壁 帯鉄筋 No.1 鉄筋1本の断面積 = 1.000e+300 mm2 (0 以上 2027 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, AStoredCaseNumberOrBarAreaBeyondWhatTheProgramGivesIsNamedAndRefused) {
    for (const Case& c : kCases) value_beyond_dialog::ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_stored_index_cases_test
