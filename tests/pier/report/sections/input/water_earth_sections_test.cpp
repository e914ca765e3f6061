// The water level and the step earth pressure of the input data: the figures of detailed print, the
// four parts by the input method, the headings of the member blocks, and the conditions as the
// design conditions print them.

#include "pier/report/sections/input/conditions_test.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"

namespace water_earth_sections_test {

using report_fixtures::Fixture;
using namespace report_test;

class WaterEarthSections : public ConditionsTest {
protected:
    int Part(int part, int member, int level, bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return writers.earth.PrintStepEarthPressureSection(s, y, 1, 8, 3, part, member, level, first);
        });
    }
    CEarthPressInfo& Record(int member, int level) { return *pier::calc::GetStepEarthPressInfo(Model(), member, level); }
};

TEST_F(WaterEarthSections, TheWaterLevelFigureIsDrawnInDetailedPrintOnly) {
    Open(Fixture::DirectSi4, 1);
    const auto water = [&](graphics::DrawingSurface* s, int y) { return writers.earth.PrintWaterLevelSection(s, y, 1, 7, false); };
    const int detailed = Draw(water);
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigWaterLevel.wmf"});
    const DumpedTable& table = dump.Only();
    EXPECT_EQ(table.y, Top() + 2 * L() + SectionHeading() + L() + Mm(28.0));
    EXPECT_EQ(detailed, 2 * L() + SectionHeading() + L() + Mm(28.0) + table.Height());
    SetDetailed(0);
    EXPECT_EQ(Draw(water), detailed - Mm(28.0));
    EXPECT_TRUE(dump.Figures().empty());
}

TEST_F(WaterEarthSections, EnteredPressuresPrintTheConditionsWithStarsAndTheEnteredPart) {
    Open(Fixture::PileGravity4, 1);  // pressures entered (input method 1) behind the step
    ASSERT_EQ(Record(3, 1).m_nInputMethod, 1);
    const int conditions = Part(0, 3, 1, false);
    EXPECT_TRUE(Drew("8 .段差背面土圧") || Drew("1-8 .段差背面土圧")) << "a section heading at level 1";
    ExpectRows(dump.Only(), {"常時土圧の水位による影響 | : | ****************", "地震時土圧の水位による影響 | : | ****************",
                             "土圧の取扱 | : | 常に主働土圧として取扱う", "土圧の種類 | : | 土圧力を入力する"});
    EXPECT_EQ(conditions, 2 * L() + SectionHeading() + L() + 4 * L());

    const int entered = Part(1, 3, 1, false);
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigEpInputP.wmf"});
    ASSERT_FALSE(dump.Tables().empty());
    EXPECT_EQ(dump.Tables()[0].y, Top() + 2 * L() + Mm(38.0));
    EXPECT_GT(entered, 2 * L() + Mm(38.0) + dump.Tables()[0].Height());
    EXPECT_EQ(Part(2, 3, 1, false), 0);
    EXPECT_EQ(Part(3, 3, 1, false), 0);
    EXPECT_TRUE(bench.surface.DrawingCalls().empty());

    // The column's entered pressures (its level-1 record copies the step's) in the level-1 column
    // block: a subsection heading, its own figure.
    Part(0, 1, 1, true);
    EXPECT_TRUE(Drew("8-3 .段差背面土圧") || Drew("1-8-3 .段差背面土圧"));
    Part(1, 1, 1, true);
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigEpColumnInputP.wmf"});
    // Summary print: no figure, 38 mm less.
    SetDetailed(0);
    EXPECT_EQ(Part(1, 3, 1, false), entered - Mm(38.0));
    EXPECT_TRUE(dump.Figures().empty());
}

TEST_F(WaterEarthSections, CoefficientsPrintTheirTablesPartByPart) {
    Open(Fixture::DirectSi4, 1);
    // Calculated coefficients: the water rows carry words (the ordinary one at level 1 only).
    Record(3, 1).m_bWaterOrdinary = 1;
    Record(3, 1).m_bWaterSeismic = 0;
    Part(0, 3, 1, true);
    EXPECT_EQ(dump.Only().RowText(0), "常時土圧の水位による影響 | : | 考慮する");
    EXPECT_EQ(dump.Only().RowText(1), "地震時土圧の水位による影響 | : | 考慮しない");
    Part(0, 3, 0, true);
    EXPECT_TRUE(Drew("8-3 .段差背面土圧") || Drew("1-8-3 .段差背面土圧")) << "a subsection at level 2";
    EXPECT_EQ(dump.Only().RowText(0), "常時土圧の水位による影響 | : | ****************");

    // Entered coefficients (method 2): stars in both water rows, parts 1-3 the tables.
    Record(3, 1).m_nInputMethod = 2;
    Part(0, 3, 1, true);
    EXPECT_EQ(dump.Only().RowText(0), "常時土圧の水位による影響 | : | ****************");
    EXPECT_EQ(dump.Only().RowText(1), "地震時土圧の水位による影響 | : | ****************");
    EXPECT_EQ(dump.Only().RowText(3), "土圧の種類 | : | 土圧係数を入力する");
    const int first = Part(1, 3, 1, true);
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigTarvoEp.wmf"});
    EXPECT_EQ(Part(1, 3, 1, false), first + 2 * L());
    EXPECT_GT(Part(2, 3, 1, false), 0);
    EXPECT_EQ(Part(2, 3, 1, false), Part(2, 3, 1, true)) << "the soil table takes no blank lines";
    EXPECT_GT(Part(3, 3, 0, true), 0) << "the level-2 methods of the newest edition";
    EXPECT_EQ(Part(4, 3, 1, true), 0);

    // The column at level 1: its own figure; in summary print 38 mm less.
    const int column = Part(1, 1, 1, true);
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigColumnEarthPress.wmf"});
    SetDetailed(0);
    EXPECT_EQ(Part(1, 1, 1, true), column - Mm(38.0));
    EXPECT_TRUE(dump.Figures().empty());
}

TEST_F(WaterEarthSections, TheDesignConditionsNameTheMemberAndLeaveOutWhatDoesNotApply) {
    Open(Fixture::DirectSi4, 1);
    const auto conditions = [&](int member, int level, bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return writers.earth.PrintEarthPressureConditions(s, y, 2, 5, 2, member, level, Record(member, level), false, first);
        });
    };
    // The column at level 2, coefficients calculated: a text line and three rows.
    ASSERT_EQ(Record(1, 0).m_nInputMethod, 0);
    Record(1, 0).m_bWaterSeismic = 0;
    EXPECT_EQ(conditions(1, 0, true), L() + L() + 3 * L());
    ASSERT_FALSE(dump.Lines().empty());
    EXPECT_EQ(dump.Lines()[0].text, "柱設計用土圧(レベル２地震時)");
    EXPECT_EQ(dump.Lines()[0].y, Top());
    EXPECT_EQ(dump.Only().rows, 3);
    EXPECT_EQ(dump.Only().RowText(0), "地震時土圧の水位による影響 | : | 考慮しない");
    EXPECT_EQ(dump.Only().y, Top() + 2 * L());
    // The stability data at level 1: a section heading and four rows.
    EXPECT_EQ(conditions(3, 1, false), 2 * L() + SectionHeading() + L() + 4 * L());
    EXPECT_TRUE(Drew("2-5 .安定計算用土圧(レベル１地震時)") || Drew("5 .安定計算用土圧(レベル１地震時)"));
    EXPECT_TRUE(dump.Lines().empty());
    // Pressures entered: two rows.
    Record(3, 1).m_nInputMethod = 1;
    conditions(3, 1, true);
    EXPECT_EQ(dump.Only().rows, 2);
    // The stability data at level 2: a text line.
    conditions(3, 0, true);
    ASSERT_FALSE(dump.Lines().empty());
    EXPECT_EQ(dump.Lines()[0].text, "安定計算用土圧(レベル２地震時)");
}

}  // namespace water_earth_sections_test
