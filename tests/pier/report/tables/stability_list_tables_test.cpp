// The stability chapter's result tables of a direct foundation on hand-set results: the list of the
// checks, the list of the step-face shear and the step-face table of one result.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/report/members/member_walk.h"

#include <filesystem>

namespace report_test {
namespace {

using report_fixtures::Fixture;

// The tests overwrite fields of the fixture's stored safety results and have StabilityListTables
// print them, so every expected text can be traced to a planted value. The helpers List, StepList
// and StepTable each draw a table, measure it again, check the height and return the one table
// that dump holds. That table belongs to dump, so a test finishes with it before it calls a helper
// again.
class StabilityListTablesTest : public TablesTest {
protected:
    void Open(Fixture fixture) {
        TablesTest::Open(fixture);
        tables.SetObserver(&dump);
        // The tests plant values in results 0 and 1 of direction 0, so both have to exist.
        ASSERT_GE(Model().GetSafetyResultCount(0), 2);
    }
    CTarvoSafetyFoundResult& Result(int direction, int index) {
        auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(Model().GetSafetyResult(direction, index));
        EXPECT_NE(result, nullptr);
        return *result;
    }
    // A result whose every check passes, with a loaded width inside the footing.
    void SetPassing(int index) {
        DirectCheckRecord& c = Result(0, index).m_checkRecord;
        c.m_bEccentricityOK = c.m_bSlidingOK = c.m_bReactionOK = c.m_bBearingOK = c.m_bReactionComputed = 1;
        c.m_dSlidingFactor = 2.5;
        c.m_dX = 1.0;
    }
    const DumpedTable& List(int first, int last, int direction = 0) {
        const auto writer = [=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return tables.PrintStabilityResultListTable(s, p, direction, first, last);
        };
        // Measuring comes after drawing here and must add nothing to dump and leave Moved() as it
        // was, since both are read afterwards.
        const int h = Draw(writer);
        EXPECT_EQ(h, Measure(writer));
        // For results 0 to 1 this is (1 + 3) · 3 − 3 = 9 lines: three of head and three for each
        // of the two results.
        EXPECT_EQ(h, (last - first + 3) * 3 * L() - 3 * L());  // 3 lines a result, 1 + 2 of head
        EXPECT_EQ(Moved(), h);
        return dump.Only();
    }
    const DumpedTable& StepList(int first, int last) {
        const auto writer = [=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return tables.PrintStepFaceShearListTable(s, p, 0, first, last);
        };
        const int h = Draw(writer);
        EXPECT_EQ(h, Measure(writer));
        EXPECT_EQ(h, (last - first + 1) * 3 * L() + 3 * L());
        return dump.Only();
    }
    const DumpedTable& StepTable(int index) {
        const auto writer = [=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return tables.PrintStepFaceShearTable(s, p, 0, index);
        };
        const int h = Draw(writer);
        EXPECT_EQ(h, Measure(writer));
        // This table counts in rows of Row12() height, unlike the two lists, which are built on
        // the line pitch L().
        EXPECT_EQ(h, dump.Only().rows * Row12());
        return dump.Only();
    }
    // Gives one step that passes (12.5 against 40.0) and one that fails (55.0 against 50.0). The
    // flags are set by hand to agree with the figures, including the overall m_bStepOK, as nothing
    // is recalculated before printing.
    void SetTwoSteps(int index) {
        DirectCheckRecord& c = Result(0, index).m_checkRecord;
        c.m_nStepFaceCount = 2;
        c.m_stepFaces[0].m_bOK = 1;
        c.m_stepFaces[0].m_dTauSum = 12.5;
        c.m_stepFaces[0].m_dTauA = 40.0;
        c.m_stepFaces[1].m_bOK = 0;
        c.m_stepFaces[1].m_dTauSum = 55.0;
        c.m_stepFaces[1].m_dTauA = 50.0;
        c.m_stepFaces[1].m_dBeta1 = 0.5;
        c.m_bStepOK = 0;
    }

    pier::StabilityListTables tables{bench.context};
};

TEST_F(StabilityListTablesTest, ListHeadAndColumnsFollowTheBearingCheck) {
    Open(Fixture::DirectSi4);
    Model().GetSafetyDirectInfo().m_bBearingCapacityCheck = 1;
    const DumpedTable& with = List(0, 1);
    EXPECT_EQ(with.columns, 12);
    EXPECT_EQ(with.Text(0, 0), "橋軸方向");
    EXPECT_EQ(with.Flags(0, 0), 0x111);
    EXPECT_EQ(with.Text(1, 1), "作用力\n(kN,kN･m)");
    EXPECT_EQ(with.Text(1, 7), "地盤反力度\n(kN/@RU[m][2])");
    EXPECT_EQ(with.Text(1, 9), "地盤の許容\n支持力(kN)");
    EXPECT_EQ(with.Text(1, 11), "判定");
    EXPECT_GE(with.widths[0], Mm(30.0) + Mm(1.0));
    // Overturning and sliding columns pair alike.
    EXPECT_EQ(with.widths[3], with.widths[5]);
    EXPECT_EQ(with.widths[4], with.widths[6]);
    Model().GetSafetyDirectInfo().m_bBearingCapacityCheck = 0;
    // Without the bearing check its two columns, 9 and 10, go, and the judgement moves up from
    // column 11 to column 9.
    const DumpedTable& without = List(0, 1);
    EXPECT_EQ(without.columns, 10);
    EXPECT_EQ(without.Text(1, 9), "判定");
}

TEST_F(StabilityListTablesTest, HandSetResultsPrintTheirEdgeForms) {
    Open(Fixture::DirectSi4);
    Model().GetSafetyDirectInfo().m_bBearingCapacityCheck = 1;
    // The method decides the symbol of the bearing capacity: 0 prints Qa here, and 4 prints Ra
    // further down.
    Model().GetSafetyDirectInfo().m_nLevelCapacityMethod = 0;
    SetPassing(0);
    SetPassing(1);
    CTarvoSafetyFoundResult& first = Result(0, 0);
    first.m_checkRecord.m_dSlidingFactor = 1000.0;  // "∞" from 1000 on
    first.m_caseRecord.m_dV = 1.0e8;                 // SI: at the bound, no decimals
    first.m_caseRecord.m_dH = 99999999.94;           // below it: one decimal
    // The bounds differ in size because the minus sign takes the place of a digit: 99999999.9 and
    // -9999999.9 are both ten characters long.
    first.m_caseRecord.m_dM = -1.0e7;                // the negative bound
    first.m_checkRecord.m_dX = 100.0;                // wider than the footing: q1 and q2
    first.m_checkRecord.m_dQ1 = 250.0;
    first.m_checkRecord.m_dQ2 = 12.25;
    CTarvoSafetyFoundResult& second = Result(0, 1);
    second.m_checkRecord.m_bReactionComputed = 0;   // "計算不能", judged by its stored flag
    second.m_checkRecord.m_bReactionOK = 0;
    const DumpedTable& t = List(0, 1);
    EXPECT_EQ(t.Text(2, 1), "V=\nH=\nM=");
    EXPECT_EQ(t.Flags(2, 1), 0x911);
    EXPECT_EQ(t.Text(2, 2), "100000000\n99999999.9\n-10000000");
    EXPECT_EQ(t.Text(2, 5), "f=\n >");
    // Only the first line of the cell is compared; the line below it does not come from a value
    // planted in this test.
    EXPECT_EQ(t.Text(2, 6).substr(0, t.Text(2, 6).find('\n')), "∞");
    EXPECT_EQ(t.Text(2, 7), "@RD[q][1]=\n@RD[q][2]=\n<@RD[q][a]");
    // Ten characters cover exactly "250.0", the line break and "12.2", which leaves the third line
    // of the cell out of the comparison.
    EXPECT_EQ(t.Text(2, 8).substr(0, 10), "250.0\n12.2");  // 12.25 to one decimal: 12.2 (half to even)
    EXPECT_EQ(t.Text(2, 9), "@RD[Q][a]=\n>V=");
    EXPECT_EQ(t.Text(2, 11), "OK");
    EXPECT_EQ(t.Text(3, 7), "計算不能");
    EXPECT_EQ(t.Flags(3, 7), 0x111);
    EXPECT_EQ(t.Text(3, 8), "");
    EXPECT_EQ(t.Text(3, 11), "OUT");
    // A stored OK of the uncomputed reaction passes; a loaded width inside the footing gives q and X.
    second.m_checkRecord.m_bReactionOK = 1;
    first.m_checkRecord.m_dX = 2.0;
    // The first result now fails through its bearing check alone: the relation turns from >V= to
    // <V= and the judgement from OK to OUT. Its q is still the planted m_dQ1, now printed together
    // with X.
    first.m_checkRecord.m_bBearingOK = 0;
    Model().GetSafetyDirectInfo().m_nLevelCapacityMethod = 4;
    const DumpedTable& u = List(0, 1);
    EXPECT_EQ(u.Text(3, 11), "OK");
    EXPECT_EQ(u.Text(2, 7), "q=\nX=\n<@RD[q][a]");
    EXPECT_EQ(u.Text(2, 8).substr(0, u.Text(2, 8).rfind('\n')), "250.0\n2.000");
    EXPECT_EQ(u.Text(2, 9), "@RD[R][a]=\n<V=");
    EXPECT_EQ(u.Text(2, 11), "OUT");
}

TEST_F(StabilityListTablesTest, CaseLabelMarksAndALongNameCutAfterTwoLines) {
    Open(Fixture::DirectSi4);
    CTarvoSafetyFoundResult& result = Result(0, 1);
    result.SetInertiaDirection(1);
    result.SetBuoyancy(1);
    // 30 mm of column 0 less 1 mm hold n full-width characters; a name of 2n + 3 loses the last 3.
    const int width = std::max(Mm(30.0), Width("荷重状態"));
    // Integer division gives the number of whole characters that fit: a width of 100 with
    // characters of 9 would give 11. Two different characters are used for the lines so that a
    // break one character too early or too late shows up.
    const int n = width / Width("あ");
    std::string line1, line2;
    for (int i = 0; i < n; ++i) line1 += "あ";
    for (int i = 0; i < n; ++i) line2 += "い";
    // The name belongs to the load case, which is found through the result's own case index and
    // not through its place in the list.
    Model().GetCalcCase(0, result.GetCaseIndex())->m_strName = line1 + line2 + "うえお";
    const DumpedTable& t = List(1, 1);
    // The marks have a line to themselves and do not count towards the two lines of the name. The
    // number is the result index plus one, so index 1 is printed as (2).
    EXPECT_EQ(t.Text(2, 0), "(2)←/浮力\n" + line1 + "\n" + line2);
    EXPECT_EQ(t.Flags(2, 0), 0x9);
}

TEST_F(StabilityListTablesTest, AMissingResultOrLoadCaseFailsTheTable) {
    Open(Fixture::DirectSi4);
    const int count = Model().GetSafetyResultCount(0);
    graphics::Point p = bench.Start();
    // The index count is one past the last result. A single missing result makes the whole list
    // return -1, although those before it exist, and this already happens when measuring.
    EXPECT_EQ(tables.PrintStabilityResultListTable(nullptr, p, 0, 0, count), -1);
    EXPECT_EQ(tables.PrintStepFaceShearTable(nullptr, p, 0, count), -1);
    // Only looked up: no result was made.
    EXPECT_EQ(Model().GetSafetyResultCount(0), count);
    // Here the result exists but its load case does not; the drawing pass must report that in the
    // same way.
    Result(0, 0).SetCaseIndex(99);
    EXPECT_EQ(tables.PrintStabilityResultListTable(&bench.surface, p, 0, 0, 0), -1);
}

TEST_F(StabilityListTablesTest, StepFaceListShowsEachStepsOwnRelation) {
    Open(Fixture::DirectSi4);
    SetTwoSteps(0);
    const DumpedTable& t = StepList(0, 0);
    // One column for the case, two for each of the two steps and one for the judgement make six.
    EXPECT_EQ(t.columns, 6);
    EXPECT_EQ(t.Text(1, 1), "1段目\nτ (kN/m)");
    EXPECT_EQ(t.Text(1, 3), "2段目\nτ (kN/m)");
    EXPECT_EQ(t.Text(2, 1), "@RD[τ][1]+@RD[τ][2]=\n <@RD[τ][a]=");
    EXPECT_EQ(t.Text(2, 2), "12.5\n40.0");
    EXPECT_EQ(t.Text(2, 3), "@RD[τ][1]+@RD[τ][2]=\n >@RD[τ][a]=");
    EXPECT_EQ(t.Flags(2, 3), 0x914);
    // The judgement is the case's.
    EXPECT_EQ(t.Text(2, 5), "OUT");
    EXPECT_GE(t.widths[2], Width("88888.8") + Mm(1.0));
}

TEST_F(StabilityListTablesTest, StepFaceTableFullAndShort) {
    Open(Fixture::DirectSi4);
    SetTwoSteps(0);
    // The stored print state picks the form of the table: 2 gives all 14 rows, 1 the short form of
    // 5.
    Result(0, 0).m_caseRecord.m_nPrintSetting = 2;
    const DumpedTable& full = StepTable(0);
    EXPECT_EQ(full.rows, 14);
    EXPECT_EQ(full.columns, 6);
    EXPECT_EQ(full.RowText(0), " | 単位 | 1段目 |  | 2段目 | ");
    // 0.5 rad × 57.29578 = 28.648 → "28.65".
    EXPECT_EQ(full.Text(3, 4), "28.65,");
    EXPECT_EQ(full.Text(3, 0), "@RD[β][1] , @RD[β][2]");
    EXPECT_EQ(full.Text(3, 1), "度");
    EXPECT_EQ(full.Text(11, 2), "12.5");
    EXPECT_EQ(full.Text(11, 0), "@RD[τ][1] + @RD[τ][2]");
    // Each step has its own judgement here, unlike in the list, where one judgement stands for the
    // case.
    EXPECT_EQ(full.RowText(13), "判定 | - | OK |  | OUT | ");
    EXPECT_EQ(full.widths[2], full.widths[5]);
    // Print state 1: the head, the three shear rows and the judgement.
    Result(0, 0).m_caseRecord.m_nPrintSetting = 1;
    const DumpedTable& brief = StepTable(0);
    EXPECT_EQ(brief.rows, 5);
    EXPECT_EQ(brief.Text(1, 0), "@RD[τ][1] , @RD[τ][2]");
    EXPECT_EQ(brief.Text(4, 0), "判定");
    // The result pane always prints in full.
    bench.document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    EXPECT_EQ(StepTable(0).rows, 14);
}

TEST(SafetyResultPrintState, StoredStateOutsideThePaneAndNothingMade) {
    test_support::GlobalsScope globals;
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(Fixture::DirectSi4, document));
    pier::CTarvoPCalc& model = document.GetModel();
    const int count = model.GetSafetyResultCount(0);
    ASSERT_GE(count, 1);
    // A state of 1 can be told from both other answers: 0 for an index that does not exist, and 2,
    // which the result pane gives whatever is stored.
    model.GetSafetyResult(0, 0)->m_caseRecord.m_nPrintSetting = 1;
    EXPECT_EQ(document.GetSafetyResultPrintState(0, 0), 1);
    EXPECT_EQ(document.GetSafetyResultPrintState(0, count), 0);
    EXPECT_EQ(model.GetSafetyResultCount(0), count);
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    EXPECT_EQ(document.GetSafetyResultPrintState(0, 0), 2);
}

}  // namespace
}  // namespace report_test

namespace report_test {
namespace {

// The three tables of both direct piers on PDF pages: zw_stability_lists/<fixture>.pdf under the test
// folder, to be turned into pictures (pdftoppm -png -r 80) and looked at. Two step faces are set on
// the first result so that the step-face tables have columns.
TEST(StabilityListTablesPdf, TheTablesOfBothDirectPiersOnPages) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_stability_lists";
    std::filesystem::create_directories(folder);
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        ReportBench bench;
        ASSERT_TRUE(report_fixtures::Open(fixture, bench.document));
        pier::CTarvoPCalc& model = bench.document.GetModel();
        for (int d = 0; d < 2; ++d) {
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(d, 0));
            ASSERT_NE(result, nullptr);
            result->m_checkRecord.m_nStepFaceCount = 2;
            // The second step is a copy of the first, so both step columns show the same figures.
            result->m_checkRecord.m_stepFaces[1] = result->m_checkRecord.m_stepFaces[0];
        }
        pier::StabilityListTables tables(bench.context);
        const std::filesystem::path path = folder / (std::string(report_fixtures::FixtureName(fixture)) + ".pdf");
        std::string failure;
        const int pages = WalkOntoPdf(
            bench, path,
            [&](SectionWalk& walk) {
                for (int d = 0; d < 2; ++d) {
                    const int last = model.GetSafetyResultCount(d) - 1;
                    // Turns a table printer, which takes a point, into the form the walk wants,
                    // which takes only y. The point is local, so the table's own movement of y is
                    // dropped and the returned height alone tells the walk how much was used.
                    const auto at = [&](auto table) {
                        return [&, table](graphics::DrawingSurface* s, int y, bool) {
                            graphics::Point p{bench.Mm(8.0), y};
                            const int h = table(s, p);
                            // A negative height is passed on untouched; adding the gap of one
                            // pitch could turn the failure value -1 into what looks like a real
                            // height.
                            return h < 0 ? h : h + bench.Pitch();
                        };
                    };
                    walk.Place("list", at([&, d, last](graphics::DrawingSurface* s, graphics::Point& p) {
                                   return tables.PrintStabilityResultListTable(s, p, d, 0, last);
                               }));
                    walk.Place("step list", at([&, d, last](graphics::DrawingSurface* s, graphics::Point& p) {
                                   return tables.PrintStepFaceShearListTable(s, p, d, 0, last);
                               }));
                    // Printed for result 0 only, because that is the one given two step faces
                    // above.
                    walk.Place("step table", at([&, d](graphics::DrawingSurface* s, graphics::Point& p) {
                                   return tables.PrintStepFaceShearTable(s, p, d, 0);
                               }));
                }
            },
            failure);
        EXPECT_GT(pages, 0) << failure;
    }
}

}  // namespace
}  // namespace report_test
