// The self-weight section: its items, headings and blank lines, the totals row that adds the parts,
// and the notes and captions the force chapters share.

#include "pier/report/forces/forces_test.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/stability/safety_results.h"

#include <algorithm>
#include <array>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

constexpr int kChapter = 3;
constexpr int kSection = 1;

class SelfWeightSectionTest : public ForcesTest {
protected:
    int Item(int direction, int item, int first = 0) {
        return Draw([&](DrawingSurface* s, Point& p) {
            return forces.selfWeight.PrintSelfWeightForces(s, p.y, kChapter, kSection, direction, item, first);
        });
    }
    int MeasureItem(int direction, int item, int first = 0) {
        return Measure([&](DrawingSurface* s, Point& p) {
            return forces.selfWeight.PrintSelfWeightForces(s, p.y, kChapter, kSection, direction, item, first);
        });
    }
    bool Drew(const std::string& text) const {
        const std::vector<std::string> texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::string ChapterHeading() const { return bench.context.Page().ChapterTitleText(kChapter, "底版中心作用力"); }
    std::string SectionHeading() const {
        return bench.context.Page().SectionTitleText(kChapter, kSection, "躯体自重による作用力");
    }
    int HeadingsHeight() const {
        const report::PrintMetrics& m = bench.context.Page().Metrics();
        return m.chapterHeadingHeight + L() + m.sectionHeadingHeight + L();
    }
    // Only the direction's cases: the other direction's are removed.
    void KeepCasesOf(int direction) {
        std::vector<std::unique_ptr<CTarvoCalcCaseBase>> kept;
        for (int i = 0; i < static_cast<int>(Model().GetCalcCaseCount(direction)); ++i) {
            auto copy = std::make_unique<pier::CTarvoCalcCaseInfo>();
            copy->CopyFrom(*dynamic_cast<const pier::CTarvoCalcCaseInfo*>(Model().GetCalcCase(direction, i)));
            kept.push_back(std::move(copy));
        }
        Model().RemoveAllCalcCases();
        for (auto& c : kept) Model().AddCalcCase(direction, std::move(c));
    }
};

TEST_F(SelfWeightSectionTest, TheFirstItemCarriesTheHeadingsTheFormulasAndTheDirection) {
    Open(Fixture::DirectSi4);
    const int volumes = 2 * L() + 4 * Row12();  // two beam solids
    const int height = HeadingsHeight() + 3 * L() + L() + L() + volumes;
    EXPECT_EQ(MeasureItem(0, 0), height);
    EXPECT_EQ(Item(0, 0), height);
    EXPECT_EQ(Item(0, 0, 1), height);  // no blank lines above the headings either way
    EXPECT_TRUE(Drew(ChapterHeading()));
    EXPECT_TRUE(Drew(SectionHeading()));
    ASSERT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Tables()[0].rows, 3);  // the formulas of the rectangular solids
    EXPECT_EQ(dump.Tables()[0].Text(2, 0), "ｵﾍﾞﾘｽｸ");
    EXPECT_EQ(dump.Tables()[0].Cell(2, 1).m_nSymbol, 3);
    EXPECT_EQ(dump.Tables()[0].x, Mm(8.0));
    EXPECT_EQ(dump.Lines()[0].text, "[橋軸方向]");
    EXPECT_EQ(dump.Lines()[0].y, bench.Start().y + HeadingsHeight() + 4 * L());
    EXPECT_EQ(dump.Lines()[1].text, "■梁部");

    // Direction 1 keeps its caption but not the headings; not first on its page two blank lines.
    EXPECT_EQ(Item(1, 0), 2 * L() + L() + volumes);
    EXPECT_FALSE(Drew(SectionHeading()));
    EXPECT_EQ(dump.Lines()[0].text, "[直角方向]");
    EXPECT_EQ(dump.Lines()[0].y, bench.Start().y + 2 * L());
    EXPECT_EQ(Item(1, 0, 1), L() + volumes);

    // A force table sits one line under its solids, the other items two; none first on a page.
    const int beamForces = L() + 4 * Row12();
    EXPECT_EQ(Item(0, 1), L() + beamForces);
    EXPECT_EQ(Item(0, 1, 1), beamForces);
    EXPECT_EQ(Item(0, 2), 2 * L() + 2 * L() + 3 * Row12());
    EXPECT_EQ(Item(0, 2, 1), 2 * L() + 3 * Row12());
    EXPECT_EQ(dump.Lines()[0].text, "■柱部");
    EXPECT_EQ(Item(0, 6), 2 * L() + 2 * L() + 3 * Row12());
    EXPECT_EQ(dump.Lines()[0].text, "■控除部");
    EXPECT_EQ(Item(0, 8), 2 * L() + L() + 4 * L());
    EXPECT_EQ(dump.Lines()[0].text, "■合計");
    EXPECT_EQ(Item(0, 9), 0);
}

// The totals of the four parts: ΣV = beam + column + footing - the deducted volume, which is the
// body ("躯体") of the stability forces in both directions and on every fixture.
TEST_F(SelfWeightSectionTest, TheTotalOfThePartsIsTheBodyOfTheStabilityForces) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        Open(fixture);
        for (int d = 0; d < 2; ++d) {
            Item(d, 8);
            const DumpedTable& t = dump.Only();
            ASSERT_EQ(t.columns, 2 * 4 + 4);
            EXPECT_EQ(t.grid, 0);
            EXPECT_EQ(t.Text(0, 0), "ΣV");
            EXPECT_EQ(t.Text(0, 7), "-");  // the deducted volume is taken away
            const double total = std::stod(t.Text(0, 10));
            EXPECT_NEAR(total, std::stod(t.Text(0, 2)) + std::stod(t.Text(0, 4)) + std::stod(t.Text(0, 6)) - std::stod(t.Text(0, 8)),
                        1e-6);
            const CForceTableElement* body = Model().FindSafetyResult(d, 0)->FindElement(ForceKind::Body);
            ASSERT_NE(body, nullptr);
            EXPECT_NEAR(total, body->m_dV, 1e-6);
            EXPECT_EQ(t.Text(0, 11), fixture == Fixture::DirectSi4 || fixture == Fixture::PileSi4 ? "kN" : "tf");
            EXPECT_EQ(t.Text(1, 0), "ΣMx");
            EXPECT_EQ(t.Text(1, 11), fixture == Fixture::DirectSi4 || fixture == Fixture::PileSi4 ? "kN･m" : "tf･m");
            EXPECT_EQ(t.rows, 4);  // both directions have seismic cases
            EXPECT_EQ(t.Text(2, 0), "ΣH");
            EXPECT_EQ(t.Text(3, 0), "ΣMy");
            // Every row of the table shares the operator and value widths.
            EXPECT_EQ(t.widths[1], t.widths[9]);
            EXPECT_EQ(t.widths[2], t.widths[10]);
        }
    }
}

TEST_F(SelfWeightSectionTest, WithoutSeismicCasesTheTablesAreVerticalOnly) {
    Open(Fixture::DirectSi4);
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < static_cast<int>(Model().GetCalcCaseCount(d)); ++i)
            Model().GetCalcCase(d, i)->m_inertiaDirection = CaseInertiaDirection::None;
    Item(0, 5, 1);
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_EQ(dump.Only().RowText(0), "No | V(kN) | X(m) | Mx(kN･m)");
    Item(0, 8, 1);
    EXPECT_EQ(dump.Only().rows, 2);
}

TEST_F(SelfWeightSectionTest, APierWithoutCapBeamPutsTheHeadingsOnTheColumn) {
    Open(Fixture::DirectSi4);
    pier::CTarvoStructPier pier = Model().GetStructPier();
    pier.m_dH1 = pier.m_dH2 = pier.m_dHT = 0.0;
    Model().GetStructPierRecord().CopyFrom(pier);
    EXPECT_EQ(Item(0, 0), 0);
    EXPECT_EQ(Item(0, 1), 0);
    EXPECT_TRUE(bench.surface.DrawingCalls().empty());
    EXPECT_EQ(Item(0, 2), HeadingsHeight() + 3 * L() + L() + L() + 2 * L() + 3 * Row12());
    EXPECT_TRUE(Drew(SectionHeading()));
    EXPECT_EQ(dump.Lines()[0].text, "[橋軸方向]");
    Item(0, 8);
    EXPECT_EQ(dump.Only().columns, 3 * 2 + 4);  // column, footing, deducted volume
}

TEST_F(SelfWeightSectionTest, DirectionOneCarriesTheHeadingsWhenDirectionZeroHasNoCase) {
    Open(Fixture::DirectSi4);
    KeepCasesOf(1);
    EXPECT_EQ(Item(0, 0), 0);
    EXPECT_EQ(Item(0, 8), 0);
    Item(1, 0);
    EXPECT_TRUE(Drew(SectionHeading()));
    EXPECT_EQ(dump.Lines()[0].text, "[直角方向]");
    // And the other way round.
    Open(Fixture::DirectSi4);
    KeepCasesOf(0);
    EXPECT_EQ(Item(1, 0), 0);
    Item(0, 0);
    EXPECT_TRUE(Drew(SectionHeading()));
}

TEST_F(SelfWeightSectionTest, ARoundColumnShowsTheFormulasOfTheCircularSolids) {
    Open(Fixture::DirectSi4);
    pier::CTarvoBodyOption body;
    Model().GetBodyOption(body);
    body.m_nColumnShape = 1;
    Model().SetBodyOption(body);
    EXPECT_EQ(Item(0, 0), HeadingsHeight() + 10 * L() + L() + L() + 2 * L() + 4 * Row12());
    const DumpedTable& notes = dump.Tables()[0];
    ASSERT_EQ(notes.rows, 10);
    EXPECT_EQ(notes.RowText(7), "円錐 |  | : | V=1/3･π･H･(@RU[φ1][2]+φ1･φ2+@RU[φ2][2])･γ");
    EXPECT_EQ(notes.Cell(4, 1).m_nSymbol, 5);
    EXPECT_EQ(notes.Cell(7, 1).m_nSymbol, 6);
    EXPECT_EQ(notes.Flags(8, 0), 0x111);
    // The column's solids in the circular layout.
    Item(0, 2);
    EXPECT_EQ(dump.Only().Text(0, 3), "R(m)");
}

TEST_F(SelfWeightSectionTest, TheFormulaNotesAreAsWideAsTheirLongestLine) {
    Open(Fixture::DirectSi4);
    const auto notes = [&](int set) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.notes.PrintVolumeFormulaNotes(s, p, set); });
    };
    // The formulas measured as the table measures them (markup in the table's font).
    CPrintTable measure(1, 1, bench.context.Page().UnitsPerMm(), 0);
    bench.context.Page().SetupReportTable(measure, L());
    const auto widest = [&](int rows) {
        int w = 0;
        for (int r = 0; r < rows; ++r) {
            std::array<int, 2> size{};
            w = std::max(w, measure.MeasureText(size, bench.surface, 0, dump.Only().Text(r, 3))[0]);
        }
        return w;
    };
    EXPECT_EQ(notes(0), 3 * L());
    EXPECT_EQ(Moved(), 0);
    EXPECT_EQ(dump.Only().widths[1], L() + Mm(2.0));
    EXPECT_EQ(dump.Only().widths[2], Width(":") + Mm(2.0));
    EXPECT_EQ(dump.Only().widths[3], widest(3) + Mm(2.0));
    EXPECT_EQ(dump.Only().grid, 0);
    // Shape set 2: ten rows; the two notes run over the whole row, and the table is as wide as the
    // widest of its formulas and its notes (here the formulas).
    EXPECT_EQ(notes(2), 10 * L());
    const DumpedTable& circular = dump.Only();
    const int note = std::max(Width("※αは底版上面の斜面の角度"), Width("※円錐のφ1は上端,φ2は下端の半径(m)"));
    EXPECT_EQ(circular.widths[3], widest(8) + Mm(2.0));
    EXPECT_GE(circular.Width(), note);
    EXPECT_EQ(circular.Text(9, 0), "※円錐のφ1は上端,φ2は下端の半径(m)");
}

TEST_F(SelfWeightSectionTest, TheTotalsRowWritesEachTermWithTheOperatorThatAddsOrTakesItAway) {
    Open(Fixture::DirectSi4);
    const auto row = [&](std::vector<pier::CForceTotalsItem> terms, int kind) {
        CPrintTable table(1, 2 * static_cast<int>(terms.size()) + 4, bench.context.Page().UnitsPerMm(), 0);
        for (int c = 0; c < table.GetColumnCount(); ++c) table.SetColumnWidth(c, 0);
        forces.notes.PrintForceTotalsTable(bench.surface, table, 0, terms, kind);
        std::string text;
        for (int c = 0; c < table.GetColumnCount(); ++c) text += (c ? " | " : "") + table.Cell(0, c).m_strText;
        return text;
    };
    // One part: label, "=", the value, "=", the same value, the unit.
    EXPECT_EQ(row({{0, 1176.0, "底版部"}}, 0), "ΣV | = | 1176.0 | = | 1176.0 | kN");
    // A deducted positive value is written "-" and lowers the total; a negative value is added as
    // "-" its magnitude, and a deducted negative one "+".
    EXPECT_EQ(row({{0, 100.0, ""}, {1, 30.5, ""}}, 1), "ΣMx | = | 100.0 | - | 30.5 | = | 69.5 | kN･m");
    EXPECT_EQ(row({{0, 100.0, ""}, {0, -30.5, ""}, {1, -10.0, ""}}, 2), "ΣH | = | 100.0 | - | 30.5 | + | 10.0 | = | 79.5 | kN");
    EXPECT_EQ(row({{0, -5.0, ""}, {0, 2.0, ""}}, 3), "ΣMy | = | -5.0 | + | 2.0 | = | -3.0 | kN･m");
}

TEST_F(SelfWeightSectionTest, TheCaptionAndThePositionNote) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Draw([&](DrawingSurface* s, Point& p) { return forces.notes.PrintBracketCaption(s, p, "橋軸方向"); }), L());
    EXPECT_EQ(Moved(), L());
    EXPECT_EQ(dump.Lines()[0].text, "[橋軸方向]");
    Point start = bench.Start();
    EXPECT_EQ(forces.notes.PrintBracketCaption(nullptr, start, "橋軸方向"), L());
    EXPECT_EQ(start.y, bench.Start().y);
    // The step direction at the toe of the step, the other at the footing centre.
    for (int d = 0; d < 2; ++d) {
        const int atStep = d == Model().GetStepDirection() ? 1 : 0;
        EXPECT_EQ(Draw([&](DrawingSurface* s, Point& p) { return forces.notes.PrintForcePositionNote(s, p, d, atStep); }), L());
        EXPECT_EQ(Moved(), 0);
    }
    EXPECT_EQ(dump.Lines()[0].text, "※直角方向は、底版中心位置で作用力を求める。");
    Draw([&](DrawingSurface* s, Point& p) { return forces.notes.PrintForcePositionNote(s, p, 0, 1); });
    EXPECT_EQ(dump.Lines()[0].text, "※橋軸方向は、段差つま先位置で作用力を求める。");
}

}  // namespace
}  // namespace report_test
