// Every section writer of the member and foundation input data keeps the chapter-writer contract on
// every fixture, first on its page and below other units, in detailed and in summary print: the
// height measured without a surface is the height drawn, y is not moved and nothing is drawn outside
// it. The whole walk of the input-data chapter's order draws the height it measured at every unit.

#include "common/model/globals.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/report/members/member_walk.h"
#include "pier/report/members/members_test.h"
#include "platform/core/program_folder.h"

#include <algorithm>
#include <filesystem>

namespace report_test {
namespace {

using graphics::DrawingSurface;
using pier::SectionUse;
using report_fixtures::Fixture;

// A section writer with the arguments that pick its section already bound, so one loop can call
// them all with just the surface, y and the first-on-page flag. Several entries share a name, so
// the name in a failure points to a group of calls.
struct NamedWriter {
    std::string name;
    std::function<int(DrawingSurface*, int, bool)> writer;
};

// Builds the writers that apply to the open model. The lambdas hold the sections and the model by
// reference, so the list must not outlive either. Loop variables are captured by value, because
// the writers run after the loops have ended.
std::vector<NamedWriter> Writers(pier::MemberSections& s, pier::CTarvoPCalc& model) {
    std::vector<NamedWriter> all;
    const auto add = [&](std::string name, std::function<int(DrawingSurface*, int, bool)> writer) {
        all.push_back({std::move(name), std::move(writer)});
    };
    // Members 0, 1 and 2 are the cap beam, the column and the footing, the same numbers the
    // chapter walk uses.
    for (int member = 0; member < 3; ++member)
        for (SectionUse use : {SectionUse::InputData, SectionUse::DesignConditions})
            for (int part = 0; part < pier::MemberMaterialSection::kParts; ++part)
                add("材質 " + std::to_string(member) + "/" + std::to_string(part), [&s, member, use, part](DrawingSurface* d, int y, bool f) {
                    return s.materials.PrintMemberMaterialSection(d, y, 1, 5, 2, part, use, member, f);
                });
    for (int line = 0; line < 2; ++line) {
        add("支承位置 " + std::to_string(line), [&s, line](DrawingSurface* d, int y, bool f) {
            return s.beamSuperload.PrintBeamBearingPositionSection(d, y, 1, 5, 4, line, 0, -1, f);
        });
        for (int direction = 0; direction < 2; ++direction)
            for (int c = 0; c < static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(direction)); ++c)
                if (model.GetShoeLoadPositions(line).GetCount() > 0)
                    for (SectionUse use : {SectionUse::InputData, SectionUse::DesignConditions})
                        add("上部工反力", [&s, line, direction, c, use](DrawingSurface* d, int y, bool f) {
                            return s.beamSuperload.PrintBeamSuperloadSection(d, y, direction, c, line, 0, -1, use, f);
                        });
        add("水平反力 " + std::to_string(line), [&s, &model, line](DrawingSurface* d, int y, bool f) {
            const int n = static_cast<int>(model.GetBeamInfo().m_yieldInfo.GetReactionCount(line));
            // Row indices are inclusive, so three reactions are the run 0 to 2. Without reactions
            // the last index would be -1, and the writer answers height 0 in both passes instead.
            return n == 0 ? 0 : s.beamLevel2.PrintLevel2DataList(d, y, line, 0, n - 1, SectionUse::InputData, f);
        });
    }
    for (SectionUse use : {SectionUse::InputData, SectionUse::DesignConditions})
        add("レベル２地震時データ", [&s, use](DrawingSurface* d, int y, bool f) {
            return s.beamLevel2.PrintLevel2DataSection(d, y, 1, 5, 5, use, f);
        });
    for (int part = 0; part < pier::ColumnOptionSections::kLevel1Parts; ++part)
        add("柱オプション " + std::to_string(part), [&s, part](DrawingSurface* d, int y, bool f) {
            return s.columnOptions.PrintColumnOptionSection(d, y, 1, 6, 1, part, f);
        });
    for (int part = 0; part < pier::ColumnOptionSections::kLevel2Parts; ++part)
        add("柱ﾚﾍﾞﾙ2オプション " + std::to_string(part), [&s, part](DrawingSurface* d, int y, bool f) {
            return s.columnOptions.PrintColumnLevel2OptionSection(d, y, 1, 7, 1, part, f);
        });
    add("慣性力作用位置", [&s](DrawingSurface* d, int y, bool f) {
        return s.columnHeights.PrintColumnInertiaPositionSection(d, y, 1, 6, 3, f);
    });
    add("柱の計算範囲", [&s](DrawingSurface* d, int y, bool f) {
        return s.columnHeights.PrintColumnCalcRangeSection(d, y, 1, 6, 4, f);
    });
    for (int direction = 0; direction < 2; ++direction)
        for (auto data : {pier::SeismicDataSections::InertiaData::Column, pier::SeismicDataSections::InertiaData::Footing})
            for (SectionUse use : {SectionUse::InputData, SectionUse::DesignConditions})
                add("慣性力データ", [&s, direction, data, use](DrawingSurface* d, int y, bool f) {
                    return s.seismic.PrintSuperstructureInertiaSection(d, y, 1, 7, 2, direction, data, use, f);
                });
    add("重要度", [&s](DrawingSurface* d, int y, bool f) { return s.seismic.PrintBridgeClassSection(d, y, 1, 7, 3, f); });
    add("固有周期", [&s](DrawingSurface* d, int y, bool f) { return s.seismic.PrintNaturalPeriodSection(d, y, 1, 7, 4, f); });
    add("設計水平震度", [&s](DrawingSurface* d, int y, bool f) {
        return s.seismic.PrintEquivalentSeismicCoefficientSection(d, y, 1, 7, 5, f);
    });
    for (int part = 0; part < pier::FootingOptionSections::kLevel1Parts; ++part)
        add("底版オプション " + std::to_string(part), [&s, part](DrawingSurface* d, int y, bool f) {
            return s.footingOptions.PrintFootingOptionSection(d, y, 1, 8, part, f);
        });
    for (int part = 0; part < pier::FootingOptionSections::kLevel2Parts; ++part)
        add("底版ﾚﾍﾞﾙ2オプション " + std::to_string(part), [&s, part](DrawingSurface* d, int y, bool f) {
            return s.footingOptions.PrintFootingLevel2OptionSection(d, y, 1, 9, part, f);
        });
    // Type 0 is the direct foundation and any other value counts as piles. The pile sections are
    // called just for pile models, and the foundation reactions and ground data just for direct
    // ones, as in the chapter walk.
    if (model.GetFoundationType() != 0) {
        for (int direction = 0; direction < 2; ++direction) {
            add("杭配置", [&s, direction](DrawingSurface* d, int y, bool f) {
                return s.foundation.PrintPileLayoutSection(d, y, 1, 8, 3, direction, 0, 2, f);
            });
            for (auto level : {pier::FoundationSections::ReactionLevel::Level1, pier::FoundationSections::ReactionLevel::Level2})
                for (SectionUse use : {SectionUse::InputData, SectionUse::DesignConditions})
                    add("杭反力", [&s, &model, direction, level, use](DrawingSurface* d, int y, bool f) {
                        // The number of entries depends on the level: a model can have one
                        // reaction per pile at level 1 and one per pile row at level 2. The run is
                        // cut to five entries at most: 11 piles give 0 to 4, 4 pile rows give 0 to
                        // 3.
                        const int rows = pier::calc::GetReactionEntryCount(model, direction, static_cast<int>(level));
                        return s.foundation.PrintPileReactionSection(d, y, 1, 8, 4, direction, 0, 0, std::min(rows - 1, 4),
                                                                     level, use, f);
                    });
        }
    } else {
        for (int direction = 0; direction < 2; ++direction)
            add("基礎反力", [&s, &model, direction](DrawingSurface* d, int y, bool f) {
                const int n = model.GetEqCaseRoot().GetCaseCount(direction);
                return n == 0 ? 0 : s.foundation.PrintLevel2FoundationReactionSection(d, y, 1, 9, 3, direction, 0, n - 1, f);
            });
        add("安定計算", [&s](DrawingSurface* d, int y, bool f) { return s.stability.PrintStabilityOptionSection(d, y, 1, 10, f); });
        add("許容値", [&s](DrawingSurface* d, int y, bool f) {
            return s.stability.PrintStabilityAllowableSection(d, y, 1, 10, 2, true, f);
        });
        for (SectionUse use : {SectionUse::InputData, SectionUse::DesignConditions, SectionUse::StabilityChapter})
            add("地盤データ", [&s, use](DrawingSurface* d, int y, bool f) {
                return s.stability.PrintStabilityGroundDataSection(d, y, 1, 10, use, f);
            });
        add("根入れ", [&s](DrawingSurface* d, int y, bool f) { return s.stability.PrintEmbedmentBlock(d, y, f); });
    }
    add("数量計算", [&s](DrawingSurface* d, int y, bool f) { return s.stability.PrintQuantityDataSection(d, y, 1, 11, f); });
    add("概算工費", [&s](DrawingSurface* d, int y, bool f) { return s.stability.PrintCostDataSection(d, y, 1, 12, f); });
    return all;
}

// Runs its tests once per fixture. Each test opens its own bench, so a change to the model, such
// as the detail flag, stays within that test.
class MemberContract : public testing::TestWithParam<Fixture> {};

// Takes each writer through the contract four times: detailed and summary print, each first on the
// page and below other units. The position matters because sections such as the materials leave
// out their leading blank lines at the top of a page.
TEST_P(MemberContract, EverySectionDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::MemberSections sections(bench.context);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    for (bool detailed : {true, false}) {
        model.GetPrintOrder().GetRecord(0)->m_bDetail = detailed ? 1 : 0;
        const std::vector<NamedWriter> writers = Writers(sections, model);
        // Guards against a test that passes after checking next to nothing: the length of the list
        // follows the counts in the model and the parts of the sections.
        ASSERT_GT(writers.size(), 50u);
        for (const NamedWriter& w : writers)
            for (bool first : {true, false}) {
                const std::string what = w.name + (first ? " first" : "") + (detailed ? " detailed" : "");
                ExpectSectionContract(bench, [&](DrawingSurface* d, int y) { return w.writer(d, y, first); }, what);
            }
    }
    // Heights alone would not show a missing figure, because its framed box takes the same room,
    // so the messages collected over all the writers are checked too.
    EXPECT_TRUE(bench.messages.Shown().empty()) << "a figure could not be drawn";
}

// Walks the chapter twice over the same model, first without a surface and then with one. The
// drawing walk compares heights unit by unit; the logs then show that both walks broke the pages
// at the same places.
TEST_P(MemberContract, TheChapterOrderDrawsEveryUnitAtTheHeightItMeasured) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::MemberSections sections(bench.context);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    SectionWalk measured(bench.context.Page(), nullptr);
    ASSERT_TRUE(WalkMemberSections(sections, model, measured, 1, 5)) << measured.Failure();
    int pages = 1;
    // The first page is there before the walk starts and the callback runs just at the breaks,
    // hence the count from 1.
    SectionWalk drawn(bench.context.Page(), &bench.surface, [&] { ++pages; });
    ASSERT_TRUE(WalkMemberSections(sections, model, drawn, 1, 5)) << drawn.Failure();
    // The log has the units with their row ranges and an entry for each new page, so equal logs
    // mean the same units, splits and page breaks in the same order.
    EXPECT_EQ(drawn.Log(), measured.Log());
    EXPECT_EQ(pages, measured.Pages());
    // Five pages need at least four breaks, so the page-breaking paths are known to have run.
    EXPECT_GE(measured.Pages(), 5);
}

TEST(MemberSectionFailures, AFigureThatCannotBeDrawnLeavesItsBoxAndAMissingCaseStopsTheSection) {
    ReportBench bench;
    bench.Open(Fixture::PileSi4);
    pier::MemberSections sections(bench.context);
    // The measure pass reserves the figure's room; drawing without the figure file frames the
    // empty box and takes the same height.
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "zw_no_figures";
    std::filesystem::create_directories(empty);
    // The setting reaches beyond this test's own objects, so it is set again further down. The
    // checks in between are EXPECTs, which do not leave the test on failure; an ASSERT could skip
    // that second call and leave later tests without figures.
    platform::OverrideProgramDataFolder(empty);
    const int measured = sections.stability.PrintQuantityDataSection(nullptr, 0, 1, 11, true);
    EXPECT_GT(measured, 0);
    EXPECT_EQ(sections.stability.PrintQuantityDataSection(&bench.surface, 0, 1, 11, true), measured);
    // Direction 0 from row 0 is the run that carries the pile figure, so this call meets the
    // missing file as well.
    EXPECT_EQ(sections.foundation.PrintPileLayoutSection(&bench.surface, 0, 1, 8, 3, 0, 0, 3, true),
              sections.foundation.PrintPileLayoutSection(nullptr, 0, 1, 8, 3, 0, 0, 3, true));
    platform::OverrideProgramDataFolder({});
    bench.messages.Clear();
    // A pile-reaction case that does not exist: the probe reports the error.
    EXPECT_EQ(sections.foundation.NextPileReactionRun(0, 0, pier::FoundationSections::ReactionLevel::Level1, 99, 0,
                                                      SectionUse::InputData, true).kind,
              pier::RowRun::Kind::Error);
}

// Makes one instance of each MemberContract test per fixture. GoogleTest uses the returned name as
// the suffix of the test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, MemberContract, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
