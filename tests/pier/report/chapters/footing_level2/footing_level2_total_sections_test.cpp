// The totals of the forces at a level-2 footing check position and the write-up of its shear
// capacity on the fixtures: the heading and notes of case 0, the case line of a pile foundation,
// the totals summed by hand, the shear total with its moment for the direction, the slab's table,
// the data table's a_max = d/1.15 and A_st = p_t·b·d·0.01 by hand, "-" for a position without a
// computed case, the legends and figures with and without the shear-span correction.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing_level2/footing_level2_total_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace footing_level2_total_test {

using report_fixtures::Fixture;
using report_test::ReportBench;
using report_test::TableDump;

class TotalSections : public testing::Test {
protected:
    void Open(Fixture fixture) {
        bench.Open(fixture);
        sections.SetObserver(&dump);
        dump.Clear();
    }
    void SetOption(pier::FootingOptionId id, int value) {
        pier::CFootingOption options;
        bench.context.Model().GetFootingOption(options);
        options.Set(id, value);
        bench.context.Model().SetFootingOption(options);
    }
    int Y() const { return bench.context.Page().TopOfPage() + bench.Mm(20.0); }
    int Totals(bool draw, int kind, int section, int side, int position, int caseIndex, bool top = false) {
        dump.Clear();
        bench.surface.Clear();
        return sections.PrintFootingLevel2ForceTotals(draw ? &bench.surface : nullptr, Y(), 4, kind, section, side,
                                                      position, caseIndex, top);
    }
    int Table(int kind, int section, int side, int position, int caseIndex) {
        graphics::Point at = bench.Start();
        return sections.PrintLevel2ForceTotalsTable(nullptr, at, kind, section, side, position, caseIndex, false);
    }
    static std::string Format(const char* format, double v) {
        char text[64];
        std::snprintf(text, sizeof text, format, v);
        std::string s = text;
        return s.substr(s.find_first_not_of(' '));
    }

    ReportBench bench;
    TableDump dump;
    pier::FootingLevel2TotalSections sections{bench.context};
};

TEST_F(TotalSections, CaseZeroCarriesTheHeadingAndNotesLaterCasesTheCaseLineOnly) {
    Open(Fixture::DirectSi4);
    const int L = bench.Pitch();
    struct Row {
        int kind;
        int caseIndex;
        bool top;
        int lines;  // before the case line
    };
    const Row rows[] = {{0, 0, false, 6}, {0, 0, true, 4}, {1, 0, false, 7}, {1, 0, true, 5},
                        {0, 1, false, 1}, {0, 1, true, 0},  {1, 2, false, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " case " << r.caseIndex << " top " << r.top);
        const int measured = Totals(false, r.kind, 0, 1, 0, r.caseIndex, r.top);
        EXPECT_EQ(measured, Table(r.kind, 0, 1, 0, r.caseIndex) + r.lines * L);
        EXPECT_EQ(Totals(true, r.kind, 0, 1, 0, r.caseIndex, r.top), measured);
        EXPECT_EQ(dump.Contains("(4)作用力の集計"), r.caseIndex == 0);
        EXPECT_EQ(dump.Contains("※せん断力は下向きを、曲げモーメントは上側鉄筋が引張となる方向を＋とする。"), r.caseIndex == 0);
        EXPECT_EQ(dump.Contains("※()内は、せん断力の作用方向の判定に用いる曲げモーメント。"),
                  r.caseIndex == 0 && r.kind == 1);
        ASSERT_EQ(dump.Tables().size(), 1u);
    }
}

// The totals row is the sum of the element rows, worked here from the stored elements; the shear
// total also shows the moment that decided the shear force's direction.
TEST_F(TotalSections, TheTotalsAreTheSumsOfTheElementsAndShearAddsTheDirectionMoment) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        Open(fixture);
        const char* format = g_UnitSystem != 0 ? "%10.1f" : "%10.2f";
        for (int kind = 0; kind < 2; ++kind) {
            const CRcResultBase* result = pier::calc::GetFootingCheckPosition(bench.context.Model(), kind, 0, 1, 0, 0)
                                              ->GetResult(1, 1);
            double s = 0.0, m = 0.0;
            for (std::size_t i = 0; i < result->GetElementCount(false); ++i) {
                s += result->GetElement(static_cast<std::ptrdiff_t>(i), false)->m_dV;
                m += result->GetElement(static_cast<std::ptrdiff_t>(i), false)->m_dMx;
            }
            Totals(true, kind, 0, 1, 0, 1);
            const auto& t = dump.Only();
            const int last = t.rows - 1;
            EXPECT_EQ(t.rows, static_cast<int>(result->GetElementCount(false)) + 2);
            EXPECT_EQ(t.Text(last, 0), "合　計");
            EXPECT_EQ(t.Text(last, 1), Format(format, s));
            if (kind == 0)
                EXPECT_EQ(t.Text(last, 2), Format(format, m));
            else
                EXPECT_EQ(t.Text(last, 2), Format(format, m) + "\n(" + Format(format, result->GetSignValue()) + ")");
            EXPECT_EQ(t.heights[static_cast<std::size_t>(last)], kind == 1 ? 2 * bench.Pitch() : t.heights[1]);
        }
        const bool pile = bench.context.Model().GetFoundationType() == 1;
        EXPECT_EQ(dump.Text().find(" [土質常数") != std::string::npos, pile) << dump.Text();
        EXPECT_NE(dump.Text().find("line: 2 ｹｰｽ [慣性力方向:"), std::string::npos) << dump.Text();
    }
}

TEST_F(TotalSections, AMissingCaseFailsAndTheSlabTableReadsTheSlabsCase) {
    Open(Fixture::PileSi4);
    EXPECT_EQ(Totals(false, 0, 0, 0, 0, 9), -1);
    EXPECT_EQ(Totals(true, 1, 0, 0, 7, 0), -1);
    bool any = false;
    for (int slab = 0; slab < 4; ++slab) {
        const auto* root = bench.context.Model().GetFootingSlabRoot(slab);
        if (root == nullptr || root->GetResultCount() == 0) continue;
        any = true;
        graphics::Point at = bench.Start();
        dump.Clear();
        const int measured = sections.PrintLevel2ForceTotalsTable(nullptr, at, -1, slab, 0, 0, 0, true);
        ASSERT_GT(measured, 0);
        EXPECT_EQ(sections.PrintLevel2ForceTotalsTable(&bench.surface, at, -1, slab, 0, 0, 0, true), measured);
        const auto& t = dump.Only();
        EXPECT_EQ(t.rows, static_cast<int>(root->GetResult(0, 1)->GetElementCount(false)) + 2);
        EXPECT_EQ(t.Text(t.rows - 1, 2).find('\n'), std::string::npos);  // no direction moment
    }
    EXPECT_TRUE(any);
}

// The shear position of A-A, lower bars, on the SI fixture: b = 6000 mm, d = 1400 mm,
// p_t = 0.289543 % (the stored check). By hand: a_max = 1400 / 1.15 = 1217.39 → "1217.4";
// A_st = 0.289543 × 6000 × 1400 × 0.01 = 24321.6 mm².
TEST_F(TotalSections, TheShearDataTableGivesTheMaximumShearSpanAndTheTensionBars) {
    Open(Fixture::DirectSi4);
    graphics::Point at = bench.Start();
    const int measured = sections.PrintFootingLevel2ShearDataTable(nullptr, at, 0, 1, 0);
    const int drawn = sections.PrintFootingLevel2ShearDataTable(&bench.surface, at, 0, 1, 0);
    EXPECT_EQ(drawn, measured);
    const auto& t = dump.Only();
    EXPECT_EQ(t.rows, 10);
    EXPECT_EQ(t.Text(0, 3), "1400.0");
    EXPECT_EQ(t.Text(1, 3), "6000.0");
    EXPECT_EQ(t.Text(2, 3), "24321.6");
    EXPECT_NEAR(0.289543 * 6000.0 * 1400.0 * 0.01, 24321.6, 0.05);
    EXPECT_EQ(t.Text(3, 3), "0.290");
    EXPECT_EQ(t.Text(4, 0), "最大せん断スパン");
    EXPECT_EQ(t.Text(4, 1), "@RD[ａ][max]");
    EXPECT_EQ(t.Text(4, 3), "1217.4");
    EXPECT_NEAR(1400.0 / 1.15, 1217.39, 0.005);
    EXPECT_EQ(t.Text(4, 5), "(=d/1.15)");  // side 1: under every edition
    EXPECT_EQ(t.Text(7, 3), "345.000");
    EXPECT_EQ(t.Text(0, 4), "mm");

    // Editions 0 to 2 show the stored shear span a; the note stands beside a_max for side 0 only
    // under the newest edition.
    Open(Fixture::DirectGravity2);
    at = bench.Start();
    sections.PrintFootingLevel2ShearDataTable(&bench.surface, at, 3, 0, 0);
    EXPECT_EQ(dump.Only().Text(4, 0), "せん断スパン");
    EXPECT_EQ(dump.Only().Text(4, 3), "100.0");
    EXPECT_EQ(dump.Only().Text(4, 5), "");
    g_CodeEdition = 3;
    dump.Clear();
    sections.PrintFootingLevel2ShearDataTable(&bench.surface, at, 3, 0, 0);
    EXPECT_EQ(dump.Only().Text(4, 5), "");
    // D-D is 100 cm thick at the column face, the bars at 10 cm: d = 90 cm, 90 / 1.15 = 78.26.
    EXPECT_EQ(dump.Only().Text(4, 3), "78.3");
}

// A position without stored results has no section values to print: "-" in their places and no
// note, where a missing result of case 0 was read. Its case 0 whose tension is on the other side
// holds no values either: the values come from a case the check worked.
TEST_F(TotalSections, APositionWithoutResultsPrintsDashes) {
    Open(Fixture::DirectSi4);
    // A-A, upper bars: case 0 puts its tension on the lower bars; a later case gives the values.
    CRcPosition* p = pier::calc::GetFootingCheckPosition(bench.context.Model(), 1, 0, 0, 0, 0);
    const auto* first = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(0, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_dD, 0.0);
    graphics::Point at = bench.Start();
    sections.PrintFootingLevel2ShearDataTable(&bench.surface, at, 0, 0, 0);
    EXPECT_EQ(dump.Only().Text(0, 3), "1400.0");

    p->DeleteResults();
    dump.Clear();
    const int height = sections.PrintFootingLevel2ShearDataTable(&bench.surface, at, 0, 0, 0);
    EXPECT_EQ(height, dump.Only().Height());
    for (int row : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(dump.Only().Text(row, 3), "-") << row;
    EXPECT_EQ(dump.Only().Text(5, 3), "0.350");  // τc is the concrete's
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_EQ(sections.PrintFootingLevel2ShearDataTable(nullptr, at, 0, 0, 5), -1);
}

TEST_F(TotalSections, TheWriteUpFollowsTheShearSpanCorrection) {
    Open(Fixture::DirectSi4);
    for (int corrected = 0; corrected < 2; ++corrected) {
        SCOPED_TRACE(corrected);
        SetOption(pier::kFootShearSpanCorrection, corrected);
        const int L = bench.Pitch();
        const int y = Y();
        for (int top = 0; top < 2; ++top)
            for (int item = 0; item < pier::FootingLevel2TotalSections::kShearWriteUpItems; ++item)
                report_test::ExpectSectionContract(
                    bench,
                    [&](graphics::DrawingSurface* s, int at) {
                        return sections.PrintFootingLevel2ShearWriteUpItem(s, at, 0, 1, 0, item, top != 0);
                    },
                    "item " + std::to_string(item));
        dump.Clear();
        EXPECT_EQ(sections.PrintFootingLevel2ShearWriteUpItem(&bench.surface, y, 0, 1, 0, 0, false),
                  4 * L + bench.Mm(25.0) + bench.Mm(3.0));
        ASSERT_EQ(dump.Figures().size(), 1u);
        EXPECT_EQ(dump.Figures()[0].text, corrected ? "ExpEqShear.wmf" : "ExpEqShear2.wmf");
        dump.Clear();
        EXPECT_EQ(sections.PrintFootingLevel2ShearWriteUpItem(&bench.surface, y, 0, 1, 0, 1, false),
                  (corrected ? 7 : 6) * L + 2 * L);
        EXPECT_EQ(dump.Contains("@RD[Ｃ][dc]"), corrected != 0);
        const int widths = dump.Only().widths[2];
        dump.Clear();
        EXPECT_EQ(sections.PrintFootingLevel2ShearWriteUpItem(&bench.surface, y, 0, 1, 0, 2, false),
                  (corrected ? 10 : 9) * L);
        EXPECT_EQ(dump.Contains("@RD[Ｃ][ds]"), corrected != 0);
        EXPECT_EQ(dump.Only().widths[2], widths);  // the two legends read as one table
        EXPECT_EQ(sections.PrintFootingLevel2ShearWriteUpItem(nullptr, y, 0, 1, 0, 4, false), 0);
    }
}

}  // namespace footing_level2_total_test
