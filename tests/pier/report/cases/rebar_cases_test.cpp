// The main bars and the shear reinforcement of the pier's members against their dialogs' ranges: every fixture
// holds layers of the cap beam, the column (level 1 and 2) and the footing (level 1 and 2), all read
// and all within (nothing an engineer made is refused); and a fixture saved with one cover, bar area,
// pitch or layer area beyond its range, then read back, opens with one message that names it, and every
// calculation and the print refuse it (the print before its dialog).

#include "common/model/document/input_bounds.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "support/bar_layer_rows.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace pier_rebar_cases_test {
namespace {

using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using bar_layer_rows::FootingSection;
using bar_layer_rows::Layer;

// The layers of the main bars (their do rows), counted by the member their names begin with ("柱(ﾚﾍﾞﾙ2)").
std::map<std::string, int> RebarRows(const pier::CTarvoPCalc& model) {
    return bar_layer_rows::CoverRowsPerMember(pier::calc::PierInputValues(model));
}

bool StartsAndEnds(const std::string& name, const std::string& start, const std::string& end) {
    return name.rfind(start, 0) == 0 && name.size() >= end.size() &&
           name.compare(name.size() - end.size(), end.size(), end) == 0;
}

TEST(PierStoredValues, TheFixturesHoldShearBarsOfEachMemberAndTheyAreRead) {
    // Each kind is read from at least one document an engineer made, so that the conservativeness
    // test covers it. (No fixture lays the column's level-1 hoops; their rows are pinned by a case.)
    const struct {
        const char* what;
        const char* start;
        const char* end;
    } kinds[] = {
        {"the cap beam's stirrups", "梁 ", "ｽﾀｰﾗｯﾌﾟ 組数"},
        {"the column's level-2 hoops", "柱(ﾚﾍﾞﾙ2) ", "帯鉄筋 本数"},
        {"the footing's stirrups", "底版 ", "ｽﾀｰﾗｯﾌﾟ 組数"},
        {"the footing slab's diagonal bars", "底版の斜引張鉄筋 ", "θ"},
    };
    std::vector<input_bounds::BoundedValue> all;
    for (const report_fixtures::Fixture fixture : report_fixtures::kAllFixtures) {
        test_support::GlobalsScope globals;
        pier::CVelquinDoc doc;
        ASSERT_TRUE(report_fixtures::Open(fixture, doc));
        const std::vector<input_bounds::BoundedValue> values = pier::calc::PierInputValues(doc.GetModel());
        all.insert(all.end(), values.begin(), values.end());
    }
    {
        test_support::GlobalsScope globals;
        pier::CVelquinDoc doc;
        ASSERT_TRUE(report_fixtures::OpenFile(test_support::FixtureFolder() / "cases/pier_column_level1_after_walk.zwd", doc));
        const std::vector<input_bounds::BoundedValue> values = pier::calc::PierInputValues(doc.GetModel());
        all.insert(all.end(), values.begin(), values.end());
    }
    for (const auto& k : kinds) {
        int rows = 0;
        for (const input_bounds::BoundedValue& v : all) rows += StartsAndEnds(v.name, k.start, k.end) ? 1 : 0;
        EXPECT_GT(rows, 0) << k.what << " are read from no fixture";
    }
}

TEST(PierStoredValues, EveryFixtureHoldsMainBarsOfEachMemberAndTheyAreRead) {
    // The conservativeness test (EveryFixtureAndANewDocumentLieWithinTheirDialogsRanges) proves
    // nothing about the bars unless the fixtures hold them and the table reads them.
    for (const report_fixtures::Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        test_support::GlobalsScope globals;
        pier::CVelquinDoc doc;
        ASSERT_TRUE(report_fixtures::Open(fixture, doc));
        const std::map<std::string, int> rows = RebarRows(doc.GetModel());
        for (const char* member : {"梁", "柱", "柱(ﾚﾍﾞﾙ2)", "底版", "底版(ﾚﾍﾞﾙ2)"})
            EXPECT_GT(rows.count(member) != 0 ? rows.at(member) : 0, 0)
                << "no main-bar layer of " << member << " is read from the fixture";
    }
}

const Case kCases[] = {
    {"cap beam's cover", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         if (CRcSteelBarInfo* layer = Layer(model.GetBeamInfo().GetMomentRoot(1, 0)->GetSection(), 0, 0))
             layer->SetCover(1e300);
     },
     "梁 右側の梁 鉛直方向 上側 1段 do = 1.000e+300 mm (0 以上 1000000 以下)"},
    {"column's pitch, gravitational units (held in mm)", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) {
         if (CRcSteelBarInfo* layer = Layer(model.GetColumnInfo().GetSectionBentRecord(0)->GetSection(), 3, 0))
             layer->SetSpacing(2e7);
     },
     "柱 断面1 右側 1段 ﾋﾟｯﾁ = 2.000e+007 mm (-10000000 以上 10000000 以下)"},
    {"column's level-2 cover, gravitational units", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) {
         if (CRcSteelBarInfo* layer = Layer(model.GetColumnInfo().GetLevel2Section(0)->GetSection(), 1, 0))
             layer->SetCover(2e5);
     },
     "柱(ﾚﾍﾞﾙ2) 断面1 下側 1段 do = 2.000e+005 cm (0 以上 100000 以下)"},
    {"column's layer area", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         if (CRcSteelBarInfo* layer = Layer(model.GetColumnInfo().GetSectionBentRecord(0)->GetSection(), 0, 0))
             layer->SetLayerArea(1e300);
     },
     "柱 断面1 上側 1段 As = 1.000e+300 mm2 (0 以上 1.2e+011 以下)"},
    {"footing's cover below 0", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         if (CRcSteelBarInfo* layer = Layer(FootingSection(model, true, 2, 1), 0, 0)) layer->SetCover(-5.0);
     },
     "底版 C-C断面 下側鉄筋 位置1 1段 do = -5.000e+000 mm (0 以上 1000000 以下)"},
    {"footing's level-2 bar area", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         if (CRcSteelBarInfo* layer = Layer(FootingSection(model, false, 1, 0), 0, 0)) layer->SetBarArea(1.7e308);
     },
     "底版(ﾚﾍﾞﾙ2) B-B断面 上側鉄筋 位置1 1段 鉄筋1本の断面積 = 1.700e+308 mm2 (0 以上 1000000 以下)"},
};

TEST(PierValueBeyondItsDialog, AMembersMainBarCoverAreaOrPitchIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

CRcShearStArrInfo* FootingStirrups(pier::CTarvoPCalc& model, int section, int side) {
    CCheckPositionRoot* root = model.GetShearCheckRoot(section, side);
    CRcPosition* position = root != nullptr ? root->GetPosition(0) : nullptr;
    CRcShearStArrInfo* bars = position != nullptr ? position->GetShearArrangement() : nullptr;
    if (bars == nullptr) ADD_FAILURE() << "the fixture has no footing shear position there";
    return bars;
}

// A level-1 range of hoops added as the range editor stores one, with one value set beyond it.
void AddLevel1HoopRange(pier::CTarvoPCalc& model, double hoopSpacing) {
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_nSets = 2;
    tie->m_dSpacing = hoopSpacing;
    tie->m_nTieSets = 2;
    tie->m_dTieSpacing = 150.0;
    tie->m_dTieLength = 800.0;
    model.GetColumnInfo().InsertTie(1, std::move(tie), -1);
}

const Case kShearCases[] = {
    {"cap beam's stirrup spacing", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         pier::CPierBeamShearPosition* position = model.GetBeamInfo().GetShearPosition(0, 0, 0);
         if (position == nullptr) return ADD_FAILURE() << "the fixture has no cap-beam shear position", void();
         position->GetShearArrangement()->m_dSpacing = 1e300;
     },
     "梁 左側の梁 鉛直方向 位置1 ｽﾀｰﾗｯﾌﾟ 間隔 = 1.000e+300 mm (0 より大きく 10000 以下)"},
    {"column's level-2 tie length at its open bound", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         CRcShearConfinedArrInfo* tie = model.GetColumnInfo().GetLevel2Tie(0, 0);
         if (tie == nullptr) return ADD_FAILURE() << "the fixture has no level-2 hoops", void();
         tie->m_dTieLength = 1000000.0;
     },
     "柱(ﾚﾍﾞﾙ2) 橋軸方向 範囲1 横拘束筋 有効長 d = 1.000e+006 mm (0 より大きく 1000000 より小)"},
    {"column's level-1 hoop spacing, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) { AddLevel1HoopRange(model, 2e6); },
     "柱 橋軸直角方向 範囲1 帯鉄筋 間隔 = 2.000e+006 cm (0 より大きく 1000000 より小)"},
    {"footing's stirrup count", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         if (CRcShearStArrInfo* bars = FootingStirrups(model, 0, 0)) bars->m_nSets = 20000;
     },
     "底版 A-A断面 上側鉄筋 位置1 ｽﾀｰﾗｯﾌﾟ 組数 = 2.000e+004 (0 より大きく 10000 以下)"},
    {"footing slab's diagonal bar angle, gravitational units", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) { model.GetFootingSlabRoot(1)->m_dTheta = 270.0; },
     "底版の斜引張鉄筋 B-B断面 θ = 2.700e+002 度 (0 以上 180 以下)"},
};

TEST(PierValueBeyondItsDialog, AMembersShearBarIsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kShearCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_rebar_cases_test
