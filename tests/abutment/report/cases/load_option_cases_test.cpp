// An abutment saved with a value beyond the range its dialog takes — the parapet's arbitrary load, the
// approach slab's length, the overload, the backfill's slope or the wall's zero-moment height — then
// read back as the program reads it, opens with one message that names the value and its range, and
// the quantities, the stability and the print refuse it (the print before its dialog).

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

namespace abutment_load_option_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;

const Case kCases[] = {
    {"parapet's arbitrary load at its open bound", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         model.GetParapetInfo().m_nAnyloads = 1;
         model.GetParapetInfo().m_anyloads[1].m_dH = 10000000.0;
     },
     "ﾊﾟﾗﾍﾟｯﾄ 任意荷重 背面鉄筋計算用 作用力 H = 1.000e+007 kN (-10000000 以上 10000000 より小)"},
    {"approach slab's length", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetParapetInfo().m_nApproachSlab = 1;
         model.GetParapetInfo().m_nApproachSlabForces = 0;
         model.GetParapetInfo().m_dLo = 1e300;
     },
     "踏掛版 踏掛版の長さ Lo = 1.000e+300 m (0 以上 100000 以下)"},
    {"overload below 0", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         abutment::COverloadInfo overload;
         model.GetOverload(overload);
         overload.m_dQ = -5.0;
         model.SetOverload(overload);
     },
     "過載荷重 ｑ 常時 = -5.000e+000 kN/m2 (0 以上 100000 以下)"},
    {"backfill's slope", Fixture::EndDirect,
     [](abutment::CTarvoACalc& model) {
         abutment::SoilOnFootingBlock soil;
         model.GetSoilOnFooting(soil);
         soil.m_dAlpha = 75.0;
         model.SetSoilOnFooting(soil);
     },
     "裏込め土の勾配 α = 7.500e+001 度 (-60 以上 60 以下)"},
    {"surcharge soil's height", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         abutment::SoilOnFootingBlock soil;
         model.GetSoilOnFooting(soil);
         soil.m_nShape = 2;
         soil.m_dHd = -1e300;
         model.SetSoilOnFooting(soil);
     },
     "上載土 上載土高 Hd = -1.000e+300 m (-10000 以上 10000 以下)"},
    {"wall's zero-moment height", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         model.GetWallInfo().m_nMomentMethod = 1;
         model.GetWallInfo().m_dZeroMomentHeight = 1e300;
     },
     "竪壁 ﾓｰﾒﾝﾄ０位置 Ho = 1.000e+300 m (0 以上 1000 以下)"},
    {"footing's level-2 khcG", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetFootingOptionRecord().Set(abutment::kFootLevel2EarthPressure, 3);
         model.GetHorizontEnduranceInfo().m_data[0].SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 1, 250.0);
     },
     "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀ 設計水平震度 khcG ﾀｲﾌﾟⅡ = 2.500e+002 (0 以上 100 より小)"},
};

TEST(AbutmentValueBeyondItsDialog, MoreLoadAndWallOptionValuesAreNamedOnOpeningAndRefusedByTheCalculationsAndThePrint) {
    for (const Case& c : kCases) value_beyond_dialog::ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_load_option_cases_test
