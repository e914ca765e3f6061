// The stability data of a direct foundation (options, allowable values, ground data, embedment), the
// quantity data and the cost data of the input data: rows by the options and the foundation, the
// units of the quantities, the figures by the ground, and the headings by the chapter.

#include "pier/model/structure/tarvo_body_option.h"
#include "pier/report/members/members_test.h"
#include "pier/report/tables/stability/bearing_capacity_tables.h"
#include "pier/report/tables/stability/stability_tables.h"

namespace report_test {
namespace {

using pier::SectionUse;
using report_fixtures::Fixture;

// Checks the stability, quantity and cost sections by comparing the height a section returns with
// a sum of heading, blank line, figure and table heights, then reading the recorded lines, tables
// and figures back from the dump. Each test opens a fixture document first, edits its model in
// place and draws afterwards, because the sections take their values from the model. The helpers
// fix the chapter and section numbers that the expected headings repeat. The assertions after a
// draw describe the latest drawing only.
class StabilitySectionsTest : public MembersTest {
protected:
    pier::StabilityDataSections& Stability() { return sections.stability; }
    // The rows are built anew on each call, so a model edit shows in the next lookup. "?" stands
    // for a label without a row, which lets a test assert that a row is absent.
    std::string Option(const std::string& label) {
        for (const pier::LabelValueRow& row : Stability().StabilityOptionRows())
            if (row.label == label) return row.value;
        return "?";
    }
    int Ground(SectionUse use, bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return Stability().PrintStabilityGroundDataSection(s, y, 1, 10, use, first);
        });
    }
    // The null surface makes this a measurement that gives only the table height. It is evaluated
    // in the same assertion as a drawing, in either order, so it must add nothing to the dump that
    // the following lines inspect.
    int BearingTables(int withNeighbours) {
        pier::BearingCapacityTables tables(bench.context);
        graphics::Point at{Mm(8.0), Top()};
        return tables.PrintBearingCapacityTable(nullptr, at, withNeighbours);
    }
    int Quantities(bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) { return Stability().PrintQuantityDataSection(s, y, 1, 11, first); });
    }
};

TEST_F(StabilitySectionsTest, TheOptionsGetTheCorrectionFactorWithTheH21Manual) {
    Open(Fixture::DirectSi4);
    const auto draw = [this] {
        return Draw([this](graphics::DrawingSurface* s, int y) { return Stability().PrintStabilityOptionSection(s, y, 1, 10, false); });
    };
    // Not first on the page: two blank lines, then each heading with a line below it, then 21
    // option rows of one line each.
    EXPECT_EQ(draw(), 2 * L() + SectionH() + L() + SubH() + L() + 21 * L());
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-10 .安定計算", "1-10-1 .オプション"}));
    EXPECT_EQ(Option("支持力推定上の補正係数 γ"), "?");
    // Method 4 selects the H21 manual, which brings in the correction factor row. The table grows
    // from 21 to 22 rows, so the last row has index 21.
    Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 4;
    Model().GetSafetyDirectInfo().m_dGamma = 0.86;
    EXPECT_EQ(draw(), 2 * L() + SectionH() + L() + SubH() + L() + 22 * L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(2), "斜面上の極限支持力の計算方法 | : | NEXCO(旧道路公団)設計要領(H21)");
    EXPECT_EQ(t.RowText(5), "支持力推定上の補正係数 γ | : | γ= 0.9");  // "%10.1f" of 0.86
    EXPECT_EQ(t.RowText(21), "極限支持力度の照査 | : | 行う");
}

TEST_F(StabilitySectionsTest, TheSlopeSideIsNamedByTheStepDirection) {
    Open(Fixture::DirectSi4);  // the footing steps along the bridge axis
    Model().GetSafetyDirectInfo().m_nSlopePosition = 1;
    EXPECT_EQ(Option("段差直角方向の斜面位置"), "左側");
    pier::CTarvoBodyOption body;
    Model().GetBodyOption(body);
    body.m_nStepPosition = 1;
    // The edit was made on a local object and reaches the model only through this call. The slope
    // position stays 1, yet its wording changes from left side to the side of the starting point.
    Model().SetBodyOption(body);
    EXPECT_EQ(Option("段差直角方向の斜面位置"), "起点側");
    EXPECT_EQ(Option("支持力係数を求めるグラフの適用"), "新ｸﾞﾗﾌ値");
}

TEST_F(StabilitySectionsTest, TheGroundDataByChapterWithTheGroundsFigure) {
    Open(Fixture::DirectSi4);  // level ground
    // The input data have a subsection heading, a 38 mm figure and the soil constants without the
    // neighbouring tables.
    EXPECT_EQ(Ground(SectionUse::InputData, false), 2 * L() + SubH() + L() + Mm(38.0) + BearingTables(0));
    EXPECT_EQ(LineTexts().front(), "1-10-3 .地盤データ");
    EXPECT_EQ(dump.Figures().front().text, "FigGraundFlat.wmf");
    EXPECT_EQ(dump.Tables().size(), 1u);  // the soil constants alone
    // The design conditions use the section heading instead, drop the figure and print three
    // tables. Being first on the page removes the two leading blank lines.
    EXPECT_EQ(Ground(SectionUse::DesignConditions, true), SectionH() + L() + BearingTables(1));
    EXPECT_EQ(LineTexts().front(), "1-10 .安定計算");
    EXPECT_TRUE(dump.Figures().empty());
    EXPECT_EQ(dump.Tables().size(), 3u);
    // The stability chapter puts its chapter heading on top, so the section heading becomes the
    // second recorded line.
    EXPECT_EQ(Ground(SectionUse::StabilityChapter, true), ChapterH() + L() + SectionH() + L() + BearingTables(1));
    EXPECT_EQ(LineTexts()[1], "1-10 .設計条件");
    SetDetailed(false);
    // The short report drops the figure together with its 38 mm, so no empty gap is left above the
    // table.
    EXPECT_EQ(Ground(SectionUse::InputData, true), SubH() + L() + BearingTables(0));
    EXPECT_TRUE(dump.Figures().empty());

    // A figure is expected again here, so the short form set above must not outlast the opening of
    // another document.
    Open(Fixture::DirectGravity2);  // sloped ground
    Ground(SectionUse::InputData, true);
    EXPECT_EQ(dump.Figures().front().text, "FigGraundSlope.wmf");
}

TEST_F(StabilitySectionsTest, TheEmbedmentBlockLeaves3MmUnlessFirstOnThePage) {
    Open(Fixture::DirectGravity2);
    const int first = Draw([this](graphics::DrawingSurface* s, int y) { return Stability().PrintEmbedmentBlock(s, y, true); });
    EXPECT_EQ(dump.Only().y, Top());
    // Only the offset differs: the 3 mm is part of the returned height and also moves the table
    // down, so the caller must not add it again.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) { return Stability().PrintEmbedmentBlock(s, y, false); }),
              first + Mm(3.0));
    EXPECT_EQ(dump.Only().y, Top() + Mm(3.0));
    pier::StabilityTables tables(bench.context);
    graphics::Point at{Mm(8.0), Top()};
    const int allowables = tables.PrintStabilityAllowableTable(nullptr, at);
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) {
                  return Stability().PrintStabilityAllowableSection(s, y, 1, 10, 2, true, false);
              }),
              2 * L() + SubH() + L() + allowables);
    EXPECT_EQ(LineTexts().front(), "1-10-2 .許容値");
    EXPECT_EQ(dump.Only().y, Top() + 2 * L() + SubH() + L());
    // Without its heading and first on the page, the section takes exactly the height of the
    // table.
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, int y) {
                  return Stability().PrintStabilityAllowableSection(s, y, 1, 10, 2, false, true);
              }),
              allowables);
}

TEST_F(StabilitySectionsTest, QuantitiesInGravitationalUnitsWithThePilesTotalLength) {
    Open(Fixture::DirectSi4);
    // One value per member; the row for the column, checked below, shows the second entry, 0.125.
    Model().GetVolume().m_dQuantity[pier::CTarvoVolume::kRebarPerConcrete] = {0.12, 0.125, 0.1};
    // A direct foundation has seven rows, beside the 38 mm of the figure.
    EXPECT_EQ(Quantities(false), 2 * L() + SectionH() + L() + Mm(38.0) + 7 * L());
    EXPECT_EQ(LineTexts().front(), "1-11 .数量計算");
    EXPECT_EQ(dump.Figures().front().text, "FigVolumeData.wmf");
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(1), "柱中心・底版下面からの掘削深さ | Ｈ | = | 2.500 | m");
    EXPECT_EQ(t.RowText(3), "掘削勾配(1:n) | ｎ | = | 0.50 | ");
    // The rebar per m3 stays in tf in an SI document.
    EXPECT_EQ(t.RowText(5), "ｺﾝｸﾘｰﾄ1@RU[m][3]当りの鉄筋量(柱部) |  | = | 0.125 | tf/@RU[m][3]");
    EXPECT_EQ(t.Flags(5, 3), 0x14);
    SetDetailed(false);
    EXPECT_EQ(Quantities(true), SectionH() + L() + 7 * L());
    EXPECT_TRUE(dump.Figures().empty());

    Open(Fixture::PileSi4);
    Model().GetVolume().m_dPileTotalLength = 132.04;
    // Piles add an eighth row, index 7, for the total length; 132.04 is printed with one decimal
    // as 132.0.
    EXPECT_EQ(Quantities(true), SectionH() + L() + Mm(38.0) + 8 * L());
    EXPECT_EQ(dump.Only().RowText(7), "全杭長 |  | = | 132.0 | m");
}

TEST_F(StabilitySectionsTest, TheCostDataUnderTheirHeading) {
    Open(Fixture::PileGravity4);
    // The cost table is counted in Row12() heights, not in the L() lines of the option and
    // quantity tables, and starts one line below the heading.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) { return Stability().PrintCostDataSection(s, y, 1, 12, false); }),
              2 * L() + SectionH() + L() + 13 * Row12());
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"1-12 .概算工費"});
    EXPECT_EQ(dump.Only().y, Top() + 2 * L() + SectionH() + L());
}

}  // namespace
}  // namespace report_test
