// The blocks of the level-1 shear write-up: heights (measured = drawn, and how far each moves y),
// which rows each edition and option print, the numbers of the check lines worked by hand, on the
// footing's shear positions of the fixtures.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/shear_check_position.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/report/tables/shear/shear_write_up.h"
#include "support/globals_scope.h"

#include <cstdlib>
#include <functional>

namespace report_test {
namespace {

using report_fixtures::Fixture;

// Each test opens a fixture, plants figures in a stored shear result where it needs known ones,
// and has a block of ShearWriteUp written once with no surface (measuring) and once with one
// (drawing). It then compares three things: the returned height in multiples of L(), how far y
// moved, and the texts that the observer caught in dump. Edition and unit system are globals that
// the blocks answer to, so a test sets them before the call it wants them to affect.
class ShearWriteUpTest : public TablesTest {
protected:
    void Open(Fixture fixture) {
        TablesTest::Open(fixture);
        // The observer is what fills dump. It has to be in place before the first block is drawn,
        // because the tests read their tables and lines from there.
        blocks.SetObserver(&dump);
    }
    // Draws and measures a block; both must agree. Returns the height; `at` holds where y went.
    int Block(const PositionedWriter& writer) {
        // The mismatch is reported without ending the test, so the comparisons that follow still
        // run, on the drawn height.
        const int measured = Measure(writer);
        const int drawn = Draw(writer);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    // Reads the footing's whole option set, changes the one entry and stores the set again, so the
    // other options keep the values of the fixture.
    void SetSpanOption(bool on) {
        pier::CFootingOption options = pier::calc::FootingOptionsOf(Model());
        options.Set(pier::kFootShearSpanCorrection, on ? 1 : 0);
        Model().SetFootingOption(options);
    }
    // The first footing level-1 shear position with a stored result of case 0, as (section, side, index).
    struct Found {
        int section = -1, side = -1, index = -1;
        CRcShearPosition* position = nullptr;
    };
    // Searches sections 0 to 3 and, within each, sides 0 and 1; a wantSide of -1 accepts both
    // sides. If nothing fits, the test is marked as failed but goes on with a null position and
    // indices of -1, so callers check the position before they use it.
    Found FirstShearPosition(int wantSide = -1) {
        for (int section = 0; section < 4; ++section)
            for (int side = 0; side < 2; ++side) {
                if (wantSide >= 0 && side != wantSide) continue;
                CShearCheckRoot* root = Model().GetShearCheckRoot(section, side);
                if (root == nullptr) continue;
                for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                    // The cast passes over positions of another kind. The result is asked for as
                    // well because the tests write their numbers straight into it.
                    auto* p = dynamic_cast<CRcShearPosition*>(root->GetPosition(static_cast<std::ptrdiff_t>(i)));
                    if (p != nullptr && p->GetResult(0, 1) != nullptr)
                        return {section, side, static_cast<int>(i), p};
                }
            }
        ADD_FAILURE() << "no footing shear position with a result";
        return {};
    }
    // Result k must exist and be a CRcShearAnswerInfo, since the reference is taken without a
    // test. FirstShearPosition only hands out positions that have a result for case 0, and the
    // tests ask for that case.
    CRcShearAnswerInfo& Result(CRcShearPosition& p, int k) {
        return *dynamic_cast<CRcShearAnswerInfo*>(p.GetResult(k, 1));
    }
    // The texts of the legend tables' value column (column 4) in order of the rows.
    std::vector<std::string> LegendValues(const DumpedTable& t) {
        std::vector<std::string> values;
        for (int r = 0; r < t.rows; ++r) values.push_back(t.Text(r, 4));
        return values;
    }

    // Tests here assign g_CodeEdition and g_UnitSystem and mostly leave them changed at the end,
    // so each test holds its own scope object for the globals.
    test_support::GlobalsScope globals;
    pier::ShearWriteUp blocks{bench.context};
};

TEST_F(ShearWriteUpTest, FormulaBlocksHaveTheirHeightsAndTheFormulaStaysAt11mm) {
    Open(Fixture::DirectSi4);
    struct Case {
        const char* name;
        // The spelled-out signature does two jobs: it lets lambdas of different types share one
        // array, and it gives nullptr a pointer type below. A bare lambda with an auto* parameter
        // could not deduce its type from nullptr.
        std::function<int(graphics::DrawingSurface*, graphics::Point&)> writer;
        int lines;
    };
    const Case cases[] = {
        {"stress formula", [this](auto* s, auto& p) { return blocks.PrintShearStressFormula(s, p, true); }, 9},
        {"effective-height shear", [this](auto* s, auto& p) { return blocks.PrintEffectiveHeightShear(s, p); }, 3},
        {"its legend", [this](auto* s, auto& p) { return blocks.PrintEffectiveHeightShearLegend(s, p); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics::Point start = bench.Start();
        const graphics::Point before = start;
        // Calls the writer directly with no surface, so that the point passed in can be compared
        // before and after. Block then repeats the measurement through the helpers and adds the
        // drawing pass, where y must move by the full height.
        EXPECT_EQ(c.writer(nullptr, start), c.lines * L());
        EXPECT_EQ(start.y, before.y);  // measuring keeps the position
        EXPECT_EQ(Block(c.writer), c.lines * L());
        EXPECT_EQ(Moved(), c.lines * L());
    }

    // Given x = 20 mm: the formula stands at 11 mm, the legend at 20 mm.
    dump.Clear();
    bench.surface.Clear();
    graphics::Point p = bench.Start();
    p.x = Mm(20.0);
    blocks.PrintShearStressFormula(&bench.surface, p, false);
    ASSERT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Tables()[0].x, Mm(11.0));
    // A fraction is recorded as one cell with a line break between numerator and denominator, here
    // S over b·d.
    EXPECT_EQ(dump.Tables()[0].Text(0, 2), "Ｓ\nｂ･ｄ");
    EXPECT_EQ(dump.Tables()[1].x, Mm(20.0));
    EXPECT_EQ(dump.Tables()[1].rows, 3);
}

TEST_F(ShearWriteUpTest, LegendUnitsFollowTheUnitSystem) {
    Open(Fixture::DirectSi4);
    const auto writer = [this](auto* s, auto& p) { return blocks.PrintShearStressFormula(s, p, false); };
    const auto legend = [this](auto* s, auto& p) { return blocks.PrintEffectiveHeightShearLegend(s, p); };
    struct Case {
        int unitSystem;
        const char* stress;
        const char* length;
    } const cases[] = {{1, "(N/@RU[mm][2])", "(mm)"}, {0, "(kgf/@RU[cm][2])", "(cm)"}};
    for (const Case& c : cases) {
        g_UnitSystem = c.unitSystem;
        Draw(writer);
        // The formula is recorded first and the legend after it, so the last table is the one with
        // the units.
        const DumpedTable& t = dump.Tables().back();
        EXPECT_EQ(t.Text(0, 5), c.stress);
        EXPECT_EQ(t.Text(1, 5), c.length);
        EXPECT_EQ(t.Text(2, 5), c.length);
        Draw(legend);
        // The last two rows are angles and stay in degrees under both unit systems, so their
        // expected text is not part of the case table.
        EXPECT_EQ(dump.Only().Text(2, 5), "(度)");
        EXPECT_EQ(dump.Only().Text(3, 5), "(度)");
    }
}

TEST_F(ShearWriteUpTest, AllowableCorrectionRowsFollowEditionAndAxialForce) {
    Open(Fixture::DirectSi4);
    struct Case {
        int edition;
        bool axial;
        int rows;  // legend rows; -1: the block does not apply
        const char* firstSymbol;
    } const cases[] = {
        {2, false, -1, ""}, {2, true, 5, "α"}, {3, true, 7, "@RD[Ｃ][e]"}, {3, false, 2, "@RD[Ｃ][e]"},
        {4, true, 7, "@RD[Ｃ][e]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << " axial " << c.axial);
        g_CodeEdition = c.edition;
        // The axial flag decides whether the α rows are printed, and the edition whether the two
        // Ce rows are. Edition 3 with axial force has both, 2 + 5 = 7 rows; edition 2 without it
        // has neither, and the block takes no space at all.
        const auto writer = [&](auto* s, auto& p) { return blocks.PrintShearAllowableCorrection(s, p, c.axial); };
        const int h = Block(writer);
        if (c.rows < 0) {
            EXPECT_EQ(h, 0);
            EXPECT_EQ(Moved(), 0);
            EXPECT_TRUE(dump.Tables().empty());
            continue;
        }
        // Three lines stand above the legend, which takes one line a row: edition 2 with axial
        // force gives 3 + 5 = 8 lines, edition 3 gives 3 + 7 = 10.
        EXPECT_EQ(h, 3 * L() + c.rows * L());
        EXPECT_EQ(Moved(), h);
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.Text(0, 1), c.firstSymbol);
        if (c.axial) {
            // The α formula is in the second of the α rows. From edition 3 on the two Ce rows come
            // before them, which moves it from row 1 to row 3.
            const int formulaRow = c.edition >= 3 ? 3 : 1;
            const std::string formula = t.Text(formulaRow, 3);
            // Only editions before 3 have the factor 2 before M in the formula. Comparing two
            // booleans checks both directions at once: the text must be there for edition 2 and
            // must be absent for 3 and 4.
            EXPECT_EQ(formula.find("2Ｍ") != std::string::npos, c.edition < 3) << formula;
            EXPECT_EQ(t.Text(formulaRow, 1), "");
            EXPECT_EQ(t.Text(t.rows - 1, 5), "(N･mm)");
        }
    }
}

TEST_F(ShearWriteUpTest, ShearSpanBlocksFollowEditionSideAndOption) {
    Open(Fixture::DirectSi4);
    const Found f = FirstShearPosition();
    ASSERT_NE(f.position, nullptr);
    // (edition, option, side) → heights of the Cdc, legend and Cds blocks in lines.
    struct Case {
        int edition;
        bool option;
        int side;
        int cdc, legend, cds;
    } const cases[] = {
        {3, true, 0, 0, 0, 0}, {3, true, 1, 4, 3, 4}, {3, false, 1, 0, 0, 0},
        {4, true, 0, 2, 3, 4}, {4, true, 1, 2, 3, 4}, {4, false, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << " option " << c.option << " side " << c.side);
        g_CodeEdition = c.edition;
        // Edition 3 prints the blocks for side 1 only, and only with the option on. Edition 4
        // treats both sides alike and keeps the two Cdc lines even with the option off, while the
        // legend and Cds go.
        SetSpanOption(c.option);
        // The drawing pass reads the position's result; give both sides the one found.
        const int section = f.section;
        const int index = f.index;
        const Found other = FirstShearPosition(c.side);
        // Section and index must belong to the same side as c.side, as a position index means
        // nothing under another side. Should that side have no position, the one found first is
        // used and the search has already marked the test as failed.
        const int sec = other.position ? other.section : section;
        const int idx = other.position ? other.index : index;
        const auto cdc = [&](auto* s, auto& p) { return blocks.PrintShearSpanIncreaseFactor(s, p, sec, c.side, idx, false); };
        const auto legend = [&](auto* s, auto& p) { return blocks.PrintShearSpanLegend(s, p, sec, c.side, idx); };
        const auto cds = [&](auto* s, auto& p) { return blocks.PrintShearSpanReductionFactor(s, p, sec, c.side, idx); };
        EXPECT_EQ(Block(cdc), c.cdc * L());
        // Height and movement differ in one case: edition 3 on side 1 returns 4 lines but moves y
        // by 2. In edition 4 both are 2 lines.
        EXPECT_EQ(Moved(), c.cdc == 0 ? 0 : 2 * L());  // the H8 formula is drawn without moving y
        EXPECT_EQ(Block(legend), c.legend * L());
        EXPECT_EQ(Moved(), c.legend * L());
        EXPECT_EQ(Block(cds), c.cds * L());
        EXPECT_EQ(Moved(), c.cds * L());
    }
}

// Before H8 the upper bars take the deep-beam factor: their block prints α, a, a1, do and the end
// thickness d2, so that a1 = L − d2/2 can be checked against the footing's length L beyond the face.
TEST_F(ShearWriteUpTest, DeepBeamAndSpanLegendsPrintTheirLengths) {
    Open(Fixture::DirectSi4);
    const Found f = FirstShearPosition(0);
    ASSERT_NE(f.position, nullptr);
    // The figures are planted in the stored result after the fixture is opened, so the legend must
    // show exactly these and not what the fixture's own calculation left there.
    CRcShearAnswerInfo& r = Result(*f.position, 0);
    r.SetCalculated(1);
    r.m_dDo = 1234.56;
    r.m_dA1OrCdcRaw = 800.0;
    r.m_dA2OrCdsRaw = 0.0;
    r.m_dAGoverning = 800.0;
    r.m_dA = 1000.0;        // d2: an overhang L of 1300 mm gives a1 = 1300 − 1000/2 = 800
    r.m_dAlphaOrCdc = 2.0;  // 3 - 800 / 1234.56 = 2.352 → clamped to 2.0
    // Needed for the span legend of edition 4 at the end of this test, which has no lines at all
    // while the option is off.
    SetSpanOption(true);

    g_CodeEdition = 2;
    const auto deep = [&](auto* s, auto& p) {
        return blocks.PrintShearSpanIncreaseFactor(s, p, f.section, f.side, f.index, false);
    };
    EXPECT_EQ(Block(deep), 13 * L());
    EXPECT_EQ(Moved(), 13 * L());
    const DumpedTable& legend = dump.Tables().back();
    ASSERT_EQ(legend.rows, 7);
    EXPECT_EQ(legend.Text(0, 4), "2.000");
    EXPECT_EQ(legend.Text(1, 4), "800.0");
    EXPECT_EQ(legend.Text(4, 4), "");      // a2 = 0: no value
    EXPECT_EQ(legend.Text(4, 5), "(mm)");  // but its unit
    EXPECT_EQ(legend.Text(5, 4), "1234.6");
    EXPECT_EQ(legend.Text(6, 3), "フーチング端部のフーチング厚");
    EXPECT_EQ(legend.Text(6, 4), "1000.0") << "d2 is named without the value a1 = L − d2/2 was taken with";
    EXPECT_EQ(legend.Text(6, 5), "(mm)");
    // Works on the printed texts, not on the fields: 800.0 + 1000.0 / 2 = 1300.0. The planted
    // lengths have no digits beyond the one decimal printed, so the exact comparison holds.
    EXPECT_EQ(std::atof(legend.Text(3, 4).c_str()) + std::atof(legend.Text(6, 4).c_str()) / 2.0, 1300.0)
        << "the printed a1 and d2 do not give back the overhang L";
    EXPECT_EQ(dump.Tables().front().x, Mm(11.0));

    // The lower bars take none: the same values planted there print "-" for α, a and a1, do as it is.
    const Found lower = FirstShearPosition(1);
    ASSERT_NE(lower.position, nullptr);
    CRcShearAnswerInfo& l = Result(*lower.position, 0);
    // The result is marked as calculated and given the same lengths as the upper one, so a "-" in
    // the legend can only come from the side and not from a result left empty.
    l.SetCalculated(1);
    l.m_dDo = 1234.56;
    l.m_dA1OrCdcRaw = l.m_dAGoverning = 800.0;
    l.m_dA = 1000.0;
    l.m_dAlphaOrCdc = 2.0;
    Block([&](auto* s, auto& p) {
        return blocks.PrintShearSpanIncreaseFactor(s, p, lower.section, lower.side, lower.index, false);
    });
    const DumpedTable& lowerLegend = dump.Tables().back();
    ASSERT_EQ(lowerLegend.rows, 7);
    EXPECT_EQ(lowerLegend.Text(0, 4), "-") << "the lower bars print an α their check never took";
    EXPECT_EQ(lowerLegend.Text(1, 4), "-") << "the lower bars print a deep-beam span a";
    EXPECT_EQ(lowerLegend.Text(3, 4), "-") << "the lower bars print an a1";
    EXPECT_EQ(lowerLegend.Text(6, 4), "-") << "the lower bars print the d2 of an a1 never worked out";
    EXPECT_EQ(lowerLegend.Text(5, 4), "1234.6");

    g_CodeEdition = 4;
    const auto span = [&](auto* s, auto& p) { return blocks.PrintShearSpanLegend(s, p, f.section, f.side, f.index); };
    // Edition 4 prints the span legend for side 0 too, so the upper position found at the start
    // serves here. The planted do now appears with two decimals, where the deep-beam legend
    // rounded it to one.
    Block(span);
    EXPECT_EQ(dump.Only().Text(2, 4), "1234.56");
    EXPECT_EQ(dump.Only().Text(0, 3), "せん断スパン");

    // Gravitational units: do with one decimal in the span legend.
    g_UnitSystem = 0;
    Block(span);
    // The unit system changes the decimals and the unit text but not the number: the stored
    // 1234.56 is printed as 1234.6 and is not divided by ten for cm.
    EXPECT_EQ(dump.Only().Text(2, 4), "1234.6");
    EXPECT_EQ(dump.Only().Text(2, 5), "(cm)");

    // A missing position while drawing: nothing.
    const auto missing = [&](auto* s, auto& p) { return blocks.PrintShearSpanLegend(s, p, f.section, f.side, 999); };
    // Uses Draw and not Block, because the claim is about the drawing pass alone; nothing is said
    // here about the height that measuring gives for such an index.
    EXPECT_EQ(Draw(missing), 0);
    EXPECT_EQ(Moved(), 0);
    EXPECT_TRUE(dump.Tables().empty());
}

TEST_F(ShearWriteUpTest, DiagonalTensionRebarHeights) {
    Open(Fixture::DirectSi4);
    // A free-standing arrangement is enough, as the block takes the bars by pointer and prints
    // their fields as given. The area 506.8 is planted too and is not worked out from the name and
    // the count.
    CRcShearStArrInfo bars;
    bars.m_strBarName = "D13";
    bars.m_nSets = 4;
    bars.m_dSpacing = 250.0;
    bars.m_dAw = 506.8;
    bars.m_dTheta = 90.0;
    const auto provided = [&](auto* s, auto& p) {
        return blocks.PrintDiagonalTensionRebar(s, p, &bars, false, false, false, false, false);
    };
    EXPECT_EQ(Block(provided), 3 * L());
    // With the bars given and all flags off, the table takes three lines but leaves y where it
    // was, so a caller has to move on by the returned height.
    EXPECT_EQ(Moved(), 0);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.x, Mm(11.0));
    EXPECT_EQ(t.Text(1, 1), "D13 - 4 本 ＠ 250.0 mm");
    EXPECT_EQ(t.Text(2, 3), "506.8");
    EXPECT_EQ(t.Text(2, 4), "@RU[mm][2]");
    // The bar text fits in columns 1 to 4.
    EXPECT_GE(t.widths[1] + t.widths[2] + t.widths[3] + t.widths[4], Width("D13 - 4 本 ＠ 250.0 mm"));
    // Stirrups not arranged: no bar, so no count and no pitch (it printed "- 1 本 ＠ 1.0 mm").
    CRcShearStArrInfo none;
    const auto notArranged = [&](auto* s, auto& p) {
        return blocks.PrintDiagonalTensionRebar(s, p, &none, false, false, false, false, false);
    };
    Block(notArranged);
    EXPECT_EQ(dump.Only().Text(1, 1), "-");

    struct Case {
        bool exceeds, note, heading, pierHeight;
        // Counted in half lines to keep the trailing L/2 in a whole number. The first case is 2·10
        // + 1 = 21, that is 10 lines and a half; y moves by 5 of them, and the remaining 5 and a
        // half belong to the last table, which does not move y.
        int height2;  // height in half lines
        int moved2;
    } const cases[] = {
        {true, true, true, false, 2 * (2 + 3 + 5) + 1, 2 * (2 + 3)},
        {false, false, false, false, 2 * (2 + 3) + 1, 2 * 2},
        {false, true, true, true, 2 * (2 + 2 + 5) + 1, 2 * (2 + 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exceeds << c.note << c.heading);
        const auto formula = [&](auto* s, auto& p) {
            // No bars are passed this time; the seventh argument, now true, brings the formula
            // instead of the provided bars.
            return blocks.PrintDiagonalTensionRebar(s, p, nullptr, c.exceeds, c.note, c.heading, true, c.pierHeight);
        };
        const int h = Block(formula);
        // L/2 is the half pitch truncated.
        EXPECT_EQ(h, (c.height2 / 2) * L() + L() / 2);
        EXPECT_EQ(Moved(), (c.moved2 / 2) * L());
        const DumpedTable& f = dump.Tables().back();
        EXPECT_EQ(f.Text(0, 2), "1.15･Σ@RD[Ｓ][h]'･ｓ\n@RD[σ][sa]･ｄ(sinθ+cosθ)");  // edition H14
        EXPECT_EQ(f.Text(2, 2), " @RD[Ｓ][h] - @RD[Ｓ][ca]");
        // The note is in row 4 of the formula table and exists only when asked for. The pierHeight
        // flag changes nothing but the meaning it gives for a: pier height or shear span.
        if (c.note) {
            EXPECT_EQ(f.Text(4, 0), c.pierHeight ? "※ｄ/1.15 ＞ ａ の場合は、ｄ/1.15の代わりに ａ(橋脚高) を用いる。"
                                                 : "※ｄ/1.15 ＞ ａ の場合は、ｄ/1.15の代わりに ａ(せん断スパン) を用いる。");
        }
    }
}

TEST_F(ShearWriteUpTest, CapacityFormulaAndLegendFollowTheEdition) {
    Open(Fixture::DirectSi4);
    for (int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        g_CodeEdition = edition;
        // Editions before 3 need one line more, and their symbol is Sc where the later ones have
        // Sca. The same count serves the formula block and the legend, which has one row a line.
        const int lines = edition < 3 ? 8 : 7;
        const auto formula = [&](auto* s, auto& p) { return blocks.PrintShearCapacityFormula(s, p); };
        EXPECT_EQ(Block(formula), lines * L());
        EXPECT_EQ(Moved(), 6 * L());  // the formula under the legend keeps y
        EXPECT_EQ(dump.Tables().front().Text(4, 1), edition < 3 ? "@RD[Ｓ][c]" : "@RD[Ｓ][ca]");
        // Without a position the legend still prints its rows, but the value column stays blank in
        // every one of them.
        const auto legend = [&](auto* s, auto& p) { return blocks.PrintShearCapacityLegend(s, p, nullptr); };
        EXPECT_EQ(Block(legend), lines * L());
        EXPECT_EQ(dump.Only().rows, lines);
        for (int r = 0; r < lines; ++r) EXPECT_EQ(dump.Only().Text(r, 4), "");
    }
}

TEST_F(ShearWriteUpTest, CheckLinesPrintWholeNewtonsOfTheGoverningCase) {
    Open(Fixture::DirectSi4);
    const Found f = FirstShearPosition();
    ASSERT_NE(f.position, nullptr);
    CRcShearPosition& p = *f.position;
    // With all three indices at -1 the lines below come out for stored case 0, which is printed as
    // case 1.
    p.m_arrangement.m_nRequiredIndices = {-1, -1, -1};
    p.m_arrangement.m_strBarName = "D16";
    p.m_arrangement.m_nSets = 2;
    p.m_arrangement.m_dSpacing = 200.0;
    p.m_arrangement.m_dTheta = 90.0;
    p.m_arrangement.m_dAw = 397.2;
    // The same figure goes into m_dAwn below; keep the two equal, since the expected texts show
    // 310.5 as Awn.
    p.m_arrangement.m_dRequiredArea = 310.5;
    CRcShearAnswerInfo& r = Result(p, 0);
    // Sca = τa1·b·d = 0.35 × 1000 × 1500 = 525000 N = 525.0 kN; ΣSh' = Sh − Sca = 648.4 − 525.0 = 123.4 kN.
    r.m_dTauA = 0.35;
    r.m_dB = 1000.0;
    r.m_dD = 1500.0;
    // Forces are stored in kN but printed in whole newtons, so 525.0 appears as 525000 and 648.4
    // as 648400.
    r.m_dSc = 525.0;
    r.m_dSh = 648.4;
    r.m_dShPrime = 123.4;
    r.m_dSigmaSa = 180.0;
    // In this block the field is the span a that replaces d once m_nSpanLimit is 1. The deep-beam
    // test above plants the end thickness d2 in the same field.
    r.m_dA = 1200.0;
    r.m_dAwn = 310.5;

    // The last argument is a position index from 0: -1 leaves the position out of the heading
    // line, and 2 is printed as the third position.
    const auto check = [&](auto* s, auto& pos) { return blocks.PrintShearCapacityCheck(s, pos, p, -1); };
    EXPECT_EQ(Block(check), 5 * L());
    EXPECT_EQ(Moved(), 5 * L());
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "※第 1 ケースで照査を行う。");
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.Text(0, 2), " 0.350 @MM[][*] 1000.0 @MM[][*] 1500.0");
    EXPECT_EQ(t.Text(0, 4), "525000");
    EXPECT_EQ(t.Text(0, 5), "N");
    EXPECT_EQ(t.Text(2, 0), "Σ@RD[Ｓ][h]'");
    EXPECT_EQ(t.Text(2, 2), " 648400 - 525000");
    EXPECT_EQ(t.Text(2, 4), "123400");

    const auto numbered = [&](auto* s, auto& pos) { return blocks.PrintShearCapacityCheck(s, pos, p, 2); };
    Draw(numbered);
    EXPECT_EQ(dump.Lines()[0].text, "※第 1 ケース、第 3 せん断照査位置で照査を行う。");

    // Gravitational units: kgf, and τa1 with two decimals.
    g_UnitSystem = 0;
    Draw(check);
    EXPECT_EQ(dump.Only().Text(0, 5), "kgf");
    EXPECT_EQ(dump.Only().Text(0, 2), " 0.35 @MM[][*] 1000.0 @MM[][*] 1500.0");
    // Back to SI, because the area lines that follow are expected in N and mm.
    g_UnitSystem = 1;

    // Awn = 1.15·ΣSh'·s / (σsa·d·(sinθ + cosθ)); with a replacing d/1.15 the 1.15 goes and a stands for d.
    const auto area = [&](auto* s, auto& pos) { return blocks.PrintDiagonalRebarAreaTable(s, pos, p); };
    r.m_nSpanLimit = 0;
    r.m_nJudgement = 1;
    EXPECT_EQ(Block(area), 6 * L() + L() / 2);
    ASSERT_EQ(dump.Tables().size(), 2u);
    // The factors are printed as they are stored and Awn is not worked out from them: the fraction
    // would give 1.15 × 123400 × 200 / (180 × 1500) = 105.1, while the line below prints the
    // planted 310.5.
    EXPECT_EQ(dump.Tables()[0].Text(0, 2),
              "1.15 @MM[][*] 123400 @MM[][*] 200.0\n180.00 @MM[][*] 1500.0 @MM[][*] (sin90.00 + cos90.00)");
    EXPECT_EQ(dump.Tables()[1].Text(1, 5), "> @RD[Ａ][wn] = 310.5 @RU[mm][2] ･･･ OK");
    EXPECT_EQ(dump.Tables()[1].Text(0, 1), "D16 - 2 本 ＠ 200.0 mm");
    // Only the stored judgement changes, the areas stay at 397.2 and 310.5. The sign and the word
    // must both follow the flag and not a fresh comparison of the two areas.
    r.m_nJudgement = 0;
    Block(area);
    EXPECT_EQ(dump.Tables()[1].Text(1, 5), "< @RD[Ａ][wn] = 310.5 @RU[mm][2] ･･･ OUT");
    r.m_nSpanLimit = 1;
    Block(area);
    EXPECT_EQ(dump.Tables()[0].Text(0, 2),
              "123400 @MM[][*] 200.0\n180.00 @MM[][*] 1200.0 @MM[][*] (sin90.00 + cos90.00)");
}

}  // namespace
}  // namespace report_test
