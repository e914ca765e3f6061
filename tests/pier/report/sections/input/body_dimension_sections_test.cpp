// The body dimensions of the input data: the column's position on the footing, the beam and column,
// the hollow part and the footing, each with its figure in detailed print and its dimension table of
// three groups; the values those of the fixtures' pier (tests/fixtures/report/README.md).

#include "pier/report/sections/input/conditions_test.h"

namespace body_dimension_sections_test {

using report_fixtures::Fixture;
using namespace report_test;

// The cases set a pier shape with Shape, draw one unit through Draw, which returns the unit's
// height, and then look into dump for the figure names, text lines and table cells of that
// drawing. The expected heights are written as sums of their parts (gap, heading, figure, rows),
// so a changed layout shows which part moved.
class BodyDimensionSections : public ConditionsTest {
protected:
    // Reads the whole option record before it overwrites five fields, so that the lengths of the
    // fixture's pier stay as they are and only the shape changes. A top shape of 0 is the level
    // beam, 1 and 2 the raised ones; a column shape of 1 is round, 0 rectangular. The steps count
    // from zero: 0 gives a footing of one step, 1 a footing of two.
    void Shape(int topShape, int columnShape, bool symmetric, bool hollow, int steps = 0) {
        pier::CTarvoBodyOption body;
        Model().GetBodyOption(body);
        body.m_nTopShape = topShape;
        body.m_nColumnShape = columnShape;
        body.m_bSymmetric = symmetric ? 1 : 0;
        body.m_bHollow = hollow ? 1 : 0;
        body.m_nStepCount = steps;
        Model().SetBodyOption(body);
    }
    int BeamColumn(bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) { return writers.body.PrintBeamColumnDimensions(s, y, 1, 13, first); });
    }
    // The labels of a group's rows (empty cells left out).
    std::vector<std::string> Group(const DumpedTable& t, int group) {
        std::vector<std::string> labels;
        // A group takes four columns (label, "=", value, unit), so the label of group g stands in
        // column 4g: 0, 4 and 8. Groups shorter than the table leave blank cells at their end, and
        // a test sees their true length only because those are skipped.
        for (int r = 0; r < t.rows; ++r)
            if (!t.Text(r, 4 * group).empty()) labels.push_back(t.Text(r, 4 * group));
        return labels;
    }
    using Labels = std::vector<std::string>;
};

TEST_F(BodyDimensionSections, ALevelSymmetricBeamOnASolidRoundColumnHasThreeRows) {
    Open(Fixture::DirectSi4, 1);
    Shape(0, 1, true, false);
    const int height = BeamColumn(false);
    EXPECT_EQ(FigureNames(), Labels{"FigColumnStructHCS.wmf"});
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.rows, 3);
    EXPECT_EQ(Group(t, 0), (Labels{"H", "H1", "H2"}));
    EXPECT_EQ(Group(t, 1), (Labels{"B1", "B2", "D"}));
    EXPECT_EQ(Group(t, 2), (Labels{"L1", "L2"}));
    // A unit that is not the first on its page starts with a gap of two lines; then come the
    // heading, one more line, the 43 mm of the figure and the three rows of the longest groups.
    EXPECT_EQ(height, 2 * L() + SubsectionHeading() + L() + Mm(43.0) + 3 * L());
    // The table starts exactly three rows above the end of the unit, so nothing may follow it.
    EXPECT_EQ(t.y, Top() + 2 * L() + SubsectionHeading() + L() + Mm(43.0));
    // The heading passes with or without the chapter number in front.
    EXPECT_TRUE(Drew("13-2 .梁・柱部の構造寸法") || Drew("1-13-2 .梁・柱部の構造寸法"));
    // The pier of the fixtures: H 8 m, H1 = H2 = 1 m, B1 2.5, B2 2.0, D 2.0, L1 10, L2 4 m.
    EXPECT_EQ(t.RowText(0), "H | = | 8.000 | m | B1 | = | 2.500 | m | L1 | = | 10.000 | m");
    // The third group has only L1 and L2, so its four cells in the last row stay empty.
    EXPECT_EQ(t.RowText(2), "H2 | = | 1.000 | m | D | = | 2.000 | m |  |  |  | ");
    // The groups share their widths; the values at least "888.888" wide; the unit 12 mm apart.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(t.widths[static_cast<std::size_t>(c)], t.widths[static_cast<std::size_t>(c + 4)]);
        EXPECT_EQ(t.widths[static_cast<std::size_t>(c)], t.widths[static_cast<std::size_t>(c + 8)]);
    }
    // As the groups share their widths, the widest value of all three decides: here the 10.000 of
    // L1 from the third group, unless the minimum is wider.
    EXPECT_EQ(t.widths[2], std::max(Width("10.000"), Width("888.888")) + Mm(2.0));
    EXPECT_EQ(t.widths[3], Width("m") + Mm(12.0));
    EXPECT_EQ(t.Flags(0, 2), 0x14);
}

TEST_F(BodyDimensionSections, AnAsymmetricBeamOnARectangularColumnPutsL3IntoAFourthRow) {
    Open(Fixture::DirectSi4, 1);
    Shape(0, 0, false, false);
    BeamColumn(true);
    EXPECT_EQ(FigureNames(), Labels{"FigColumnStructHRU.wmf"});
    const DumpedTable& t = dump.Only();
    // The longest group sets the number of rows. Without symmetry L1 splits into L1L and L1R,
    // which makes the third group four labels long, while the other two keep three and leave the
    // last row blank.
    ASSERT_EQ(t.rows, 4);
    EXPECT_EQ(t.RowText(3), " |  |  |  |  |  |  |  | L3 | = | 3.000 | m");
    EXPECT_EQ(Group(t, 2), (Labels{"L1L", "L1R", "L2", "L3"}));
    // A raised beam top: HT and BT lead their groups.
    Shape(1, 0, true, true);
    BeamColumn(true);
    EXPECT_EQ(FigureNames(), Labels{"FigColumnStructFRSV.wmf"});
    // The raised top now makes the first two groups four long. The third falls back to three
    // labels, because a symmetric beam needs a single L1; L3 stays, as it belongs to the
    // rectangular column.
    EXPECT_EQ(Group(dump.Only(), 0), (Labels{"HT", "H", "H1", "H2"}));
    EXPECT_EQ(Group(dump.Only(), 1), (Labels{"BT", "B1", "B2", "B3"}));
    EXPECT_EQ(Group(dump.Only(), 2), (Labels{"L1", "L2", "L3"}));
}

TEST_F(BodyDimensionSections, TheHollowUnitOfASolidColumnTakesNoRoom) {
    Open(Fixture::PileSi4, 1);
    const auto hollow = [&](graphics::DrawingSurface* s, int y) { return writers.body.PrintHollowDimensions(s, y, false); };
    // The fixture's column is solid, so the unit returns 0, without even the gap or the caption,
    // and must leave the surface untouched.
    EXPECT_EQ(Draw(hollow), 0);
    EXPECT_TRUE(bench.surface.DrawingCalls().empty());
    Shape(2, 1, true, true);
    // One line of gap, one for the caption, the figure, and four rows, since YV, HV, HVA and HVB
    // form the longest group. The gap is one line here, not the two of the units with a numbered
    // heading.
    EXPECT_EQ(Draw(hollow), L() + L() + Mm(43.0) + 4 * L());
    ASSERT_FALSE(dump.Lines().empty());
    EXPECT_EQ(dump.Lines()[0].text, "[中空断面部]");
    EXPECT_EQ(dump.Lines()[0].y, Top() + L());
    EXPECT_EQ(FigureNames(), Labels{"FigVoidStructBC.wmf"});
    EXPECT_EQ(Group(dump.Only(), 0), (Labels{"YV", "HV", "HVA", "HVB"}));
    EXPECT_EQ(Group(dump.Only(), 1), (Labels{"DV", "DVA", "DVB"}));
    // A round hollow is described by its diameters in the second group; the third group gets
    // labels only for a rectangular column, as the next shape shows.
    EXPECT_TRUE(Group(dump.Only(), 2).empty());
    Shape(0, 0, true, true);
    Draw(hollow);
    EXPECT_EQ(FigureNames(), Labels{"FigVoidStructHR.wmf"});
    EXPECT_EQ(Group(dump.Only(), 2), (Labels{"LV", "LVA", "LVB"}));
}

TEST_F(BodyDimensionSections, TheColumnCentreAndTheFooting) {
    Open(Fixture::DirectGravity2, 1);
    const int position = Draw([&](graphics::DrawingSurface* s, int y) { return writers.body.PrintBodyDimensionSection(s, y, 1, 13, false); });
    // Of the units here only this one writes the section heading; a gap, a line and the first
    // subsection heading surround it. The table has two rows, one for each direction of the
    // offset.
    EXPECT_EQ(position, 2 * L() + SectionHeading() + L() + SubsectionHeading() + L() + Mm(43.0) + 2 * L());
    EXPECT_EQ(FigureNames(), Labels{"FigWallPos.wmf"});
    EXPECT_EQ(dump.Only().RowText(0), "底版中心～柱中心 | Ｘ | = | 0.000 | m");
    EXPECT_EQ(dump.Only().RowText(1), "底版中心～柱中心 | Ｙ | = | 0.000 | m");
    EXPECT_TRUE(Drew("13-1 .柱中心位置") || Drew("1-13-1 .柱中心位置"));

    // One step: the top 1.0 m at the toe rising 0.5 m over 1 m after 2 m, 5 m level; the underside
    // raised 0.5 m over its last 2 m; 8 m long, 6 m wide, 1.5 m high.
    const int footing = Draw([&](graphics::DrawingSurface* s, int y) { return writers.body.PrintFootingDimensions(s, y, 1, 13, true); });
    EXPECT_EQ(FigureNames(), Labels{"FigFootingStruct1.wmf"});
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.rows, 5);
    // Drawn as the first unit of a page, so the gap of two lines is missing from the sum. The five
    // rows come from the first group.
    EXPECT_EQ(footing, SubsectionHeading() + L() + Mm(43.0) + 5 * L());
    // The values can be checked against each other: HA1 1.0 and HA2 0.5 make the full height of
    // 1.5, and BA1 2.0, SA1 1.0 and BA2 5.0 make the full length of 8.0.
    EXPECT_EQ(t.RowText(0), "HA1 | = | 1.000 | m | HB1 | = | 0.500 | m | LF | = | 6.000 | m");
    EXPECT_EQ(t.RowText(1), "HA2 | = | 0.500 | m | SB1 | = | 0.000 | m | 全高 | = | 1.500 | m");
    EXPECT_EQ(t.RowText(2), "BA1 | = | 2.000 | m | BB1 | = | 2.000 | m | 全幅 | = | 8.000 | m");
    EXPECT_EQ(t.RowText(3), "SA1 | = | 1.000 | m |  |  |  |  |  |  |  | ");
    EXPECT_EQ(t.RowText(4), "BA2 | = | 5.000 | m |  |  |  |  |  |  |  | ");
    // Two steps: eight rows.
    Shape(0, 0, true, false, 1);
    Draw([&](graphics::DrawingSurface* s, int y) { return writers.body.PrintFootingDimensions(s, y, 1, 13, true); });
    EXPECT_EQ(FigureNames(), Labels{"FigFootingStruct2.wmf"});
    EXPECT_EQ(dump.Only().rows, 8);
    // The second step adds one HA, one SA and one BA to the five labels of the first, which makes
    // the eight rows.
    EXPECT_EQ(Group(dump.Only(), 0), (Labels{"HA1", "HA2", "HA3", "BA1", "SA1", "BA2", "SA2", "BA3"}));
    EXPECT_EQ(Group(dump.Only(), 1), (Labels{"HB1", "HB2", "SB1", "BB1", "SB2", "BB2"}));
}

TEST_F(BodyDimensionSections, InSummaryPrintEveryUnitIs43MillimetresShorter) {
    Open(Fixture::PileGravity4, 1);
    // The column has to be hollow here: for a solid one the hollow unit is 0 high in both kinds of
    // print, and the difference of 43 mm could not hold.
    Shape(1, 0, false, true);
    const std::vector<SectionWriter> units = {
        [&](graphics::DrawingSurface* s, int y) { return writers.body.PrintBodyDimensionSection(s, y, 1, 13, false); },
        [&](graphics::DrawingSurface* s, int y) { return writers.body.PrintBeamColumnDimensions(s, y, 1, 13, false); },
        [&](graphics::DrawingSurface* s, int y) { return writers.body.PrintHollowDimensions(s, y, false); },
        [&](graphics::DrawingSurface* s, int y) { return writers.body.PrintFootingDimensions(s, y, 1, 13, false); },
    };
    std::vector<int> detailed;
    // The detailed heights are all taken before the flag is switched, in the order of the units,
    // so that index i below compares a unit with itself.
    for (const SectionWriter& unit : units) detailed.push_back(Draw(unit));
    SetDetailed(0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Compared without tolerance: only the figure may go, while gaps, headings and rows keep
        // their heights to the last unit.
        EXPECT_EQ(Draw(units[i]), detailed[i] - Mm(43.0));
        EXPECT_TRUE(dump.Figures().empty());
    }
}

TEST_F(BodyDimensionSections, TheFigureNamesOfEveryShape) {
    using S = pier::BodyDimensionSections;
    // The name is put together from one letter for each choice: H, F or B for top shape 0, 1 or 2,
    // R or C for a rectangular or round column, S or U for symmetric or not, and a V at the end
    // when hollow. So (1, 1, false, true) gives FCUV. The hollow figures use the first two letters
    // only.
    EXPECT_EQ(S::BeamColumnFigure(0, 0, true, false), "FigColumnStructHRS.wmf");
    EXPECT_EQ(S::BeamColumnFigure(1, 1, false, true), "FigColumnStructFCUV.wmf");
    EXPECT_EQ(S::BeamColumnFigure(2, 0, false, false), "FigColumnStructBRU.wmf");
    EXPECT_EQ(S::HollowFigure(2, 1), "FigVoidStructBC.wmf");
    EXPECT_EQ(S::HollowFigure(0, 0), "FigVoidStructHR.wmf");
}

}  // namespace body_dimension_sections_test
