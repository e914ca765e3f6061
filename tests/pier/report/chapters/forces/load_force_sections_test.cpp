// "上部工反力による作用力", "任意荷重による作用力" and "作用力の集計" of chapter 2: the runs of a case's
// arbitrary loads over pages, a load assigned to two cases, which direction carries the headings, and
// the totals as the whole chapter of a summary print.

#include "pier/report/chapters/forces/chapter_test.h"

#include "common/model/loads/anyload_info.h"
#include "pier/calc/loads/arbitrary_load_forces.h"

#include <algorithm>

namespace report_test {
namespace {

using report_fixtures::Fixture;

class LoadSections : public ForcesChapterTest {
protected:
    void SetUp() override { Open(Fixture::DirectSi4); }
    int CaseRun(int caseIndex, int first, int last, int y, int firstOnPage) {
        return loads.PrintCaseAnyloadForces(nullptr, y, 3, 5, 0, caseIndex, first, last, 1, firstOnPage);
    }
    int Room(int y) const { return bench.context.Page().GetRoomBelow(y); }
    bool HasText(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Case 0 of the bridge axis has three loads. Placed where only two fit, the run ends after the
// second; the third continues at the top of the next page without the case's title.
TEST_F(LoadSections, ACasesLoadsThatDoNotFitGoOnToTheNextPageWithoutTheTitle) {
    ASSERT_EQ(loads.CaseLoadCount(0, 0, 1), 3);
    const int two = CaseRun(0, 0, 1, 0, 0);
    const int three = CaseRun(0, 0, 2, 0, 0);
    ASSERT_LT(two, three);
    const int y = bench.context.Page().GetPageHeight() - two;  // room for exactly the first two
    int last = -1, needsPage = -1, error = -1;
    ASSERT_EQ(loads.FitCaseAnyloadRange(y, 0, 0, 0, last, needsPage, error, 1, 0), 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(needsPage, 0);
    EXPECT_EQ(error, 0);
    // The rest of the case on the next page: one run to its last load, without title or blank lines.
    ASSERT_EQ(loads.FitCaseAnyloadRange(Top(), 0, 0, 2, last, needsPage, error, 1, 1), 1);
    EXPECT_EQ(last, 2);
    Draw([&](graphics::DrawingSurface* s, int top) { return loads.PrintCaseAnyloadForces(s, top, 3, 5, 0, 0, 2, 2, 1, 1); });
    EXPECT_FALSE(Printed("■各ｹｰｽの任意荷重による作用力"));
    for (const DumpedLine& line : dump.Lines()) EXPECT_EQ(line.text.find("(1)"), std::string::npos) << line.text;
    EXPECT_TRUE(Printed("・柱中心、底版下端位置の作用力"));
    // Past the case's loads there is nothing more to fit.
    EXPECT_EQ(loads.FitCaseAnyloadRange(Top(), 0, 0, 3, last, needsPage, error, 1, 1), 0);
}

TEST_F(LoadSections, ALoadTallerThanTheRoomAsksForAPage) {
    const int one = CaseRun(0, 0, 0, 0, 0);
    const int y = bench.context.Page().GetPageHeight() - one + 1;
    int last = -1, needsPage = 0, error = 0;
    ASSERT_EQ(loads.FitCaseAnyloadRange(y, 0, 0, 0, last, needsPage, error, 1, 0), 1);
    EXPECT_EQ(needsPage, 1);
    EXPECT_EQ(last, 0);
    ASSERT_EQ(loads.FitCaseAnyloadRange(Top(), 0, 0, 0, last, needsPage, error, 1, 1), 1);
    EXPECT_EQ(needsPage, 0);
    EXPECT_EQ(last, 2);
}

// A load assigned to two cases is listed once among the loads of the direction; every position of
// the list names a load, so the tables and the chapter print.
TEST_F(LoadSections, ALoadAssignedToTwoCasesIsListedOnce) {
    CTarvoCalcCaseBase* second = Model().GetCalcCase(0, 1);
    CAssignAnyloadInfo assignment;
    assignment.m_nLoadNumber = 1;
    assignment.m_nTarget = 1;
    second->InsertAssignedAnyload(0, assignment);
    Recalculate();
    int group = 0;
    const int assignments = pier::calc::CountCaseAnyloads(Model(), 0, -1, group, AnyloadTarget::StabilityOnly);
    int listed = 0;
    const int loadsOfList = loads.DirectionLoadCount(0, listed);
    EXPECT_EQ(listed, group);
    EXPECT_EQ(loadsOfList, assignments - 1);  // the second assignment of load 1 is not a load of its own
    std::vector<std::string> names;
    for (int n = 0; n < loadsOfList; ++n) {
        ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) {
                      return loads.PrintAnyloadForces(s, y, 3, 5, -1, 0, listed, n, 0, 1, 1);
                  }),
                  0)
            << n;
        names.push_back(dump.Tables().front().Text(0, 2));
    }
    // The name is cut at the right edge of the page body.
    const std::string name = "添架荷重(歩道橋の将来設置予定の添架物を含む上部工からの伝達荷重)";
    EXPECT_EQ(std::ranges::count_if(names, [&](const std::string& n) { return n.size() > 12 && name.starts_with(n); }), 1);
    // Both cases list it among their loads.
    for (int c = 0; c < 2; ++c) EXPECT_GE(loads.CaseLoadCount(0, c, 1), 2) << c;
}

TEST_F(LoadSections, TheFirstLoadOfEachDirectionOpensItsList) {
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) { return loads.PrintAnyloadForces(s, y, 3, 5, -1, 0, 1, 0, 0, 1, 1); }),
              0);
    EXPECT_TRUE(HasText("3-5 .任意荷重による作用力"));
    EXPECT_TRUE(Printed("※Ｍxは時計回りを＋、Ｍyは反時計回りを＋とする。"));
    EXPECT_TRUE(Printed("[橋軸方向]"));
    EXPECT_TRUE(Printed("■各荷重の柱中心、底版下端位置の作用力"));
    // Direction 1 carries the heading only when direction 0 has no load; the fixture's direction 1
    // has none, so move the direction's dead load across.
    CAnyloadInfo fence;
    ASSERT_TRUE(Model().GetAnyload(fence, 0));
    fence.m_nLoadingState = 2;  // 直角方向死荷重
    ASSERT_TRUE(Model().SetAnyload(fence, 0));
    for (int i = 0; i < static_cast<int>(Model().GetCalcCaseCount(0)); ++i)
        while (Model().GetCalcCase(0, i)->RemoveAssignedAnyload(0)) {
        }
    int group = 0;
    ASSERT_EQ(loads.DirectionLoadCount(0, group), 0);
    ASSERT_EQ(loads.DirectionLoadCount(1, group), 1);
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) { return loads.PrintAnyloadForces(s, y, 3, 5, -1, 1, 1, 0, 0, 1, 1); }),
              0);
    EXPECT_TRUE(HasText("3-5 .任意荷重による作用力"));
    EXPECT_TRUE(Printed("[直角方向]"));
}

TEST_F(LoadSections, DirectionOneCarriesTheHeadingsWhenDirectionZeroHasNoCase) {
    KeepCasesOf(1);
    Recalculate();
    ASSERT_EQ(Model().GetSafetyResultCount(0), 0);
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) { return loads.PrintSuperstructureForces(s, y, 3, 5, 1, 0, 1); }),
              0);
    EXPECT_TRUE(HasText("3-5 .上部工反力による作用力"));
    EXPECT_TRUE(Printed("※Ｍxは時計回りを＋、Ｍyは反時計回りを＋とする。"));
    // Only the direction with cases has its note of where the forces are taken.
    EXPECT_TRUE(Printed("※直角方向は、底版中心位置で作用力を求める。"));
    EXPECT_FALSE(Printed("※橋軸方向は、段差つま先位置で作用力を求める。"));
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) { return totals.PrintForceTotals(s, y, 3, 7, -1, 1, 0, 1, 1); }),
              0);
    EXPECT_TRUE(HasText("3-7 .作用力の集計"));
    EXPECT_TRUE(Printed("※モーメントは反時計回りを＋とする。"));
    EXPECT_TRUE(Printed("[直角方向]"));
    // A direction without cases prints nothing.
    EXPECT_EQ(Measure([&](graphics::DrawingSurface* s, int y) { return totals.PrintForceTotals(s, y, 3, 7, -1, 0, 0, 1, 1); }),
              0);
    EXPECT_EQ(Measure([&](graphics::DrawingSurface* s, int y) { return loads.PrintSuperstructureForces(s, y, 3, 5, 0, 0, 1); }),
              0);
}

TEST_F(LoadSections, TheSummaryOpensWithTheChapterTitleAndTheNotes) {
    PrintOrder& order = Model().GetPrintOrder();
    order.Select(2);
    order.GetRecord(2)->m_bDetail = 0;
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) { return totals.PrintForceTotals(s, y, 3, 1, -1, 0, 0, 1, 1); }),
              0);
    EXPECT_TRUE(HasText("§3.底版中心作用力"));
    EXPECT_FALSE(HasText("3-1 .作用力の集計"));
    EXPECT_TRUE(Printed("※モーメントは反時計回りを＋とする。"));
    EXPECT_TRUE(Printed("※橋軸方向は、段差つま先位置で作用力を求める。"));
    EXPECT_TRUE(Printed("※直角方向は、底版中心位置で作用力を求める。"));
    EXPECT_TRUE(Printed("[橋軸方向]"));
    // Later cases carry no opener.
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) { return totals.PrintForceTotals(s, y, 3, 1, -1, 0, 1, 1, 0); }),
              0);
    EXPECT_FALSE(HasText("§3.底版中心作用力"));
    EXPECT_FALSE(Printed("[橋軸方向]"));
}

}  // namespace
}  // namespace report_test
