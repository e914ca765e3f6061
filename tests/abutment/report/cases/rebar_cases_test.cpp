// The main bars and the shear reinforcement of the abutment's members against their dialogs' ranges: every fixture
// holds layers of the parapet, the wall and the footing (level 1 and 2), all read and all within
// (nothing an engineer made is refused); and a fixture saved with one cover, bar area or pitch beyond
// its range, then read back, opens with one message that names it, and the quantities, the stability
// and the print refuse it (the print before its dialog).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/document/input_bounds.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "support/bar_layer_rows.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace abutment_rebar_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using bar_layer_rows::FootingSection;
using bar_layer_rows::Layer;

// The layers of the main bars (their do rows), counted by the member their names begin with ("底版(ﾚﾍﾞﾙ2)").
std::map<std::string, int> RebarRows(const abutment::CTarvoACalc& model) {
    return bar_layer_rows::CoverRowsPerMember(abutment::calc::AbutmentInputValues(model));
}

TEST(AbutmentStoredValues, EveryFixtureHoldsMainBarsOfEachMemberAndTheyAreRead) {
    // The conservativeness test (EveryFixtureAndANewDocumentLieWithinTheirDialogsRanges) proves
    // nothing about the bars unless the fixtures hold them and the table reads them.
    for (const Fixture fixture : saved_abutments::kAllFixtures) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        test_support::GlobalsScope globals;
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        const std::map<std::string, int> rows = RebarRows(doc.GetModel());
        // The footing's level-2 check is made on piles alone.
        const bool piles = fixture == Fixture::StartPiles || fixture == Fixture::EndPiles;
        for (const char* member : {"ﾊﾟﾗﾍﾟｯﾄ", "竪壁", "底版", "底版(ﾚﾍﾞﾙ2)"}) {
            if (!piles && std::string(member) == "底版(ﾚﾍﾞﾙ2)") continue;
            EXPECT_GT(rows.count(member) != 0 ? rows.at(member) : 0, 0)
                << "no main-bar layer of " << member << " is read from the fixture";
        }
    }
}

CRcBase* WallSection(abutment::CTarvoACalc& model) {
    CRcBentStArrInfo* bars = model.GetWallInfo().GetSectionArrangement(0);
    return bars != nullptr ? bars->GetSection() : nullptr;
}

const Case kCases[] = {
    {"parapet's cover", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         if (CRcSteelBarInfo* layer = Layer(model.GetParapetInfo().GetMomentArrangement(1)->GetSection(), 0, 0))
             layer->SetCover(1e300);
     },
     "ﾊﾟﾗﾍﾟｯﾄ 背面 1段 do = 1.000e+300 mm (0 以上 1000000 以下)"},
    {"wall's pitch", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         if (CRcSteelBarInfo* layer = Layer(WallSection(model), 1, 0)) layer->SetSpacing(-2e7);
     },
     "竪壁 断面1 下側 1段 ﾋﾟｯﾁ = -2.000e+007 mm (-10000000 以上 10000000 以下)"},
    {"wall's cover below 0", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         if (CRcSteelBarInfo* layer = Layer(WallSection(model), 0, 0)) layer->SetCover(-1.0);
     },
     "竪壁 断面1 上側 1段 do = -1.000e+000 mm (0 以上 1000000 以下)"},
    {"footing's level-2 cover", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         if (CRcSteelBarInfo* layer = Layer(FootingSection(model, false, 0, 1), 0, 0)) layer->SetCover(2e6);
     },
     "底版(ﾚﾍﾞﾙ2) A-A断面 下側鉄筋 位置1 1段 do = 2.000e+006 mm (0 以上 1000000 以下)"},
    {"footing's bar area", Fixture::EndDirect,
     [](abutment::CTarvoACalc& model) {
         if (CRcSteelBarInfo* layer = Layer(FootingSection(model, true, 1, 0), 0, 0)) layer->SetBarArea(2e6);
     },
     "底版 B-B断面 上側鉄筋 位置1 1段 鉄筋1本の断面積 = 2.000e+006 mm2 (0 以上 1000000 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, AMembersMainBarCoverAreaOrPitchIsNamedAndRefused) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

TEST(AbutmentStoredValues, TheFixturesHoldShearBarsOfEachMemberAndTheyAreRead) {
    // Each kind is read from at least one fixture, so that the conservativeness test covers it.
    const struct {
        const char* what;
        const char* start;
        const char* end;
    } kinds[] = {
        {"the parapet's stirrups", "ﾊﾟﾗﾍﾟｯﾄ ", "ｽﾀｰﾗｯﾌﾟ 組数"},
        {"the footing's stirrups", "底版 ", "ｽﾀｰﾗｯﾌﾟ 組数"},
    };
    std::vector<input_bounds::BoundedValue> all;
    for (const Fixture fixture : saved_abutments::kAllFixtures) {
        test_support::GlobalsScope globals;
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        const std::vector<input_bounds::BoundedValue> values = abutment::calc::AbutmentInputValues(doc.GetModel());
        all.insert(all.end(), values.begin(), values.end());
    }
    for (const auto& k : kinds) {
        int rows = 0;
        for (const input_bounds::BoundedValue& v : all)
            rows += v.name.rfind(k.start, 0) == 0 && v.name.find(k.end) != std::string::npos ? 1 : 0;
        EXPECT_GT(rows, 0) << k.what << " are read from no fixture";
    }
}

CRcShearStArrInfo* FootingStirrups(abutment::CTarvoACalc& model, int section, int side) {
    CCheckPositionRoot* root = model.GetShearCheckRoot(section, side);
    CRcPosition* position = root != nullptr ? root->GetPosition(0) : nullptr;
    CRcShearStArrInfo* bars = position != nullptr ? position->GetShearArrangement() : nullptr;
    if (bars == nullptr) ADD_FAILURE() << "the fixture has no footing shear position there";
    return bars;
}

const Case kShearCases[] = {
    {"parapet's stirrup area within a spacing", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         const_cast<CRcShearStArrInfo&>(model.GetParapetInfo().GetShearRoot(1).GetBars()).m_dAw = 1e300;
     },
     "ﾊﾟﾗﾍﾟｯﾄ 背面 ｽﾀｰﾗｯﾌﾟ Aw = 1.000e+300 mm2 (0 より大きく 1e+010 以下)"},
    {"footing's stirrup spacing", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         if (CRcShearStArrInfo* bars = FootingStirrups(model, 1, 1)) bars->m_dSpacing = 20000.0;
     },
     "底版 B-B断面 下側鉄筋 位置1 ｽﾀｰﾗｯﾌﾟ 間隔 = 2.000e+004 mm (0 より大きく 10000 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, AMembersShearBarIsNamedAndRefused) {
    for (const Case& c : kShearCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_rebar_cases_test
