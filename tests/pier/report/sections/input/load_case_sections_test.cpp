// The load cases and superstructure reactions of the input data: what each run prints, and where the
// probes break a direction's list, checked on hand-laid pages: the room left is set to what chosen
// runs measure, and the probe must answer as the rules say.

#include "pier/report/sections/input/conditions_test.h"

#include "common/model/loads/calc_case_base.h"
#include "pier/model/loads/superload_method.h"

namespace load_case_sections_test {

using report_fixtures::Fixture;
using namespace report_test;

class LoadCaseSections : public ConditionsTest {
protected:
    // The direction holds n cases: copies of its first.
    void CasesOf(int direction, int n) {
        pier::CTarvoPCalc& model = Model();
        std::vector<std::unique_ptr<CTarvoCalcCaseBase>> lists[2];
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i < static_cast<int>(model.GetCalcCaseCount(d)); ++i)
                lists[d].push_back(model.GetCalcCase(d, i)->Clone());
        while (static_cast<int>(lists[direction].size()) < n) lists[direction].push_back(lists[direction][0]->Clone());
        lists[direction].resize(static_cast<std::size_t>(n));
        model.RemoveAllCalcCases();
        for (int d = 0; d < 2; ++d)
            for (auto& c : lists[d]) model.AddCalcCase(d, std::move(c));
    }
    // The height of cases first..last of the direction, not first on the page.
    int Run(int direction, int first, int last, bool onTop = false) {
        return writers.cases.PrintLoadCaseSection(nullptr, 0, 1, 9, direction, first, last, onTop);
    }
    // The y below which exactly `room` is left.
    int YWithRoom(int room) const { return bench.context.Page().GetPageHeight() - room; }

    struct Answer {
        int result, start, end, y;
    };
    Answer Probe(int direction, int y, bool continueRuns, bool first = false, int start = 0, int end = -1) {
        Answer a{0, start, end, y};
        a.result = writers.cases.NextLoadCaseRun(direction, a.start, a.end, a.y, continueRuns, first);
        return a;
    }
};

TEST_F(LoadCaseSections, DirectionZeroCarriesTheHeadingAndTheNote) {
    Open(Fixture::DirectSi4);
    const int height = Draw([&](graphics::DrawingSurface* s, int y) { return writers.cases.PrintLoadCaseSection(s, y, 1, 9, 0, 0, -1, false); });
    EXPECT_TRUE(Drew("9 .荷重ケース") || Drew("1-9 .荷重ケース"));
    ASSERT_GE(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[0].text, "※慣性力[←→]のｹｰｽは、計算時に、[←左]と[右→]に展開します。");
    EXPECT_EQ(dump.Lines()[0].y, Top() + 2 * L() + SectionHeading() + L());
    // The table's own caption two lines below the note.
    EXPECT_EQ(dump.Lines()[1].y, dump.Lines()[0].y + 2 * L());
    EXPECT_EQ(height, 2 * L() + SectionHeading() + 3 * L() + L() + dump.Only().Height());
    EXPECT_EQ(dump.Only().rows, 2 + 3) << "the headings and every case";

    // Across the bridge axis: no heading, no note, but the two blank lines above its first run.
    const int across = Draw([&](graphics::DrawingSurface* s, int y) { return writers.cases.PrintLoadCaseSection(s, y, 1, 9, 1, 0, -1, false); });
    EXPECT_FALSE(Drew("9 .荷重ケース") || Drew("1-9 .荷重ケース"));
    ASSERT_FALSE(dump.Lines().empty());
    EXPECT_EQ(dump.Lines()[0].text, "■橋軸直角方向(全2ｹｰｽ)");
    EXPECT_EQ(dump.Lines()[0].y, Top() + 2 * L());
    EXPECT_EQ(across, 2 * L() + L() + dump.Only().Height());
    EXPECT_EQ(Run(1, 0, -1, true), across - 2 * L());
    // A later run: neither blank lines nor caption, the table at the top.
    Draw([&](graphics::DrawingSurface* s, int y) { return writers.cases.PrintLoadCaseSection(s, y, 1, 9, 0, 1, 2, false); });
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_EQ(dump.Only().y, Top());
}

TEST_F(LoadCaseSections, FourCasesOfWhichThreeFitMoveToTheNextPage) {
    Open(Fixture::DirectSi4);
    CasesOf(0, 4);
    const int y = YWithRoom(Run(0, 0, 2));
    ASSERT_GT(Run(0, 0, 3), Run(0, 0, 2));
    // Three fit, but one would be left; two would be too short a run: the whole direction moves.
    const Answer paginate = Probe(0, y, true);
    EXPECT_EQ(paginate.result, 1);
    EXPECT_EQ(paginate.start, 0);
    EXPECT_EQ(paginate.y, y);
    EXPECT_EQ(Probe(0, y, false).result, 1);
    // On the next page all four go on, the direction done.
    const Answer next = Probe(0, Top(), true, true);
    EXPECT_EQ(next.result, 0);
    EXPECT_EQ(next.end, 3);
    EXPECT_EQ(next.y, Top() + Run(0, 0, 3, true));
}

TEST_F(LoadCaseSections, TwoCasesThatDoNotFitMoveTogether) {
    Open(Fixture::PileSi4);
    ASSERT_EQ(Model().GetCalcCaseCount(1), 2u);
    const int y = YWithRoom(Run(1, 0, 1) - 1);
    ASSERT_LE(Run(1, 0, 0), Run(1, 0, 1) - 1) << "the first case alone would fit";
    const Answer a = Probe(1, y, true);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.start, 0);
    EXPECT_EQ(a.y, y);
}

TEST_F(LoadCaseSections, ASplitOffRunHoldsThreeCasesAndLeavesNoneOrThree) {
    Open(Fixture::DirectGravity2);
    CasesOf(0, 8);
    struct Case {
        int fits;      // the last case that fits the room
        int result;    // the probe's answer
        int end;       // the last case of the run placed (paginate pass)
    };
    // Room for cases 0..k: a run of k+1 is placed unless it leaves one or two behind, and it never
    // becomes shorter than three.
    const Case cases[] = {
        {7, 0, 7},   // all fit: done
        {6, 1, 4},   // 7 would leave 1, 6 would leave 2: 5 cases, 3 left
        {5, 1, 4},   // 6 would leave 2
        {4, 1, 4},
        {3, 1, 3},   // 4 cases, 4 left
        {2, 1, 2},   // the shortest run: 3 cases, 5 left
        {1, 1, -1},  // two cases would be too short a run: the page is full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fits);
        const int y = YWithRoom(Run(0, 0, c.fits));
        const Answer paginate = Probe(0, y, true);
        EXPECT_EQ(paginate.result, c.result);
        if (c.end >= 0) {
            EXPECT_EQ(paginate.end, c.end);
            EXPECT_EQ(paginate.y, y + Run(0, 0, c.end));
            EXPECT_EQ(paginate.start, c.end == 7 ? 8 : c.end + 1);
        } else {
            EXPECT_EQ(paginate.start, 0);
            EXPECT_EQ(paginate.y, y);
        }
        // The print pass finds the same run and leaves start alone.
        const Answer print = Probe(0, y, false);
        EXPECT_EQ(print.result, c.end >= 0 ? 0 : 1);
        if (c.end >= 0) {
            EXPECT_EQ(print.end, c.end);
        }
        EXPECT_EQ(print.start, 0);
    }
    // A continuation run keeps to the rules too: from case 5, three are left, and they never split.
    const Answer rest = Probe(0, YWithRoom(Run(0, 5, 6, true)), true, true, 5);
    EXPECT_EQ(rest.result, 0);
    EXPECT_EQ(rest.end, 7) << "on an empty page the shortest allowed run goes on whatever its height";
}

TEST_F(LoadCaseSections, AProbeThatMeasuresAnErrorSaysSo) {
    Open(Fixture::DirectSi4);
    // Cases beyond the direction's last measure negative: the probe reports the error, where it
    // used to answer "no page break" with the rows unplaced.
    const int count = static_cast<int>(Model().GetCalcCaseCount(0));
    EXPECT_LT(Run(0, 0, count + 1), 0);
    EXPECT_EQ(Probe(0, Top(), true, true, 0, count + 1).result, -1);
    EXPECT_EQ(Probe(0, Top(), false, true, 0, count + 1).result, -1);
    int start = 0, end = count + 1, y = Top();
    EXPECT_EQ(writers.cases.NextSuperloadRun(0, start, end, y, true, true, true), -1);
    EXPECT_EQ(y, Top());
}

TEST_F(LoadCaseSections, ADirectionWithoutCasesIsOneRunOfItsNote) {
    Open(Fixture::DirectSi4);
    CasesOf(1, 0);
    const Answer a = Probe(1, Top(), true, false);
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.y, Top() + Run(1, 0, -1));
    Draw([&](graphics::DrawingSurface* s, int y) { return writers.cases.PrintLoadCaseSection(s, y, 1, 9, 1, 0, -1, true); });
    EXPECT_TRUE(dump.Contains("※荷重ｹｰｽは設定されてません。"));
}

class SuperloadSections : public LoadCaseSections {
protected:
    int Superload(int direction, int start, int end, bool inputData, bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return writers.cases.PrintSuperloadSection(s, y, 1, 10, direction, start, end, inputData, first);
        });
    }
    void Method(int direction, int method) {
        pier::CSuperloadMethod m;
        Model().GetSuperloadMethod(m, direction);
        m.m_nInputMethod = method;
        Model().SetSuperloadMethod(m, direction);
    }
    // Where the first reaction table stands: below its case caption.
    int FirstReactionCaptionY() const {
        for (const DumpedLine& line : dump.Lines())
            if (line.text.starts_with("(1)")) return line.y;
        return -1;
    }
};

TEST_F(SuperloadSections, TheHeadOfADirectionAndItsFigureByInputMethod) {
    Open(Fixture::DirectGravity2, 1);  // "V-X-H-Y": the action positions
    const int count = static_cast<int>(Model().GetCalcCaseCount(0));
    Superload(0, 0, count - 1, true, false);
    EXPECT_TRUE(Drew("10 .上部工反力") || Drew("1-10 .上部工反力"));
    ASSERT_FALSE(dump.Lines().empty());
    EXPECT_EQ(dump.Lines()[0].text, "[橋軸方向](全3ｹｰｽ)");
    EXPECT_EQ(dump.Tables()[0].RowText(0), "入力方法 | : | V-X-H-Yを入力");
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigSuperload2.wmf"});
    EXPECT_EQ(dump.Figures()[0].y, dump.Tables()[0].y + L());
    // The positions 3 L below the figure's 33 mm, a line, then the reactions at 11 mm.
    EXPECT_EQ(dump.Tables()[1].y, dump.Figures()[0].y + Mm(33.0));
    EXPECT_EQ(dump.Tables()[1].x, Mm(11.0));
    EXPECT_EQ(FirstReactionCaptionY(), dump.Tables()[1].y + 3 * L() + L());
    EXPECT_EQ(dump.Tables()[2].x, Mm(11.0));

    struct Case {
        int direction, method;
        const char* figure;
    };
    const Case figures[] = {{0, 0, "FigSuperload1.wmf"}, {0, 2, "FigSuperload2.wmf"}, {1, 0, "FigSuperload3.wmf"},
                            {1, 1, "FigSuperload4.wmf"}, {1, 2, "FigSuperload4.wmf"}};
    for (const Case& c : figures) {
        Method(c.direction, c.method);
        Superload(c.direction, 0, 0, true, true);
        EXPECT_EQ(FigureNames(), std::vector<std::string>{c.figure});
    }
    // The design conditions: no input method, the model's figure (its own drawing, no file).
    Superload(1, 0, 0, false, true);
    EXPECT_FALSE(dump.Contains("入力方法"));
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"上部工反力の図(直角方向)"});
    EXPECT_TRUE(bench.surface.CallsOf(graphics::RecordingSurface::CallKind::PlayMetafile).empty());
    EXPECT_GT(bench.surface.DrawingCalls().size(), 20u);
}

TEST_F(SuperloadSections, PerBearingReactionsFollowTheFigureDirectlyInDetailedPrint) {
    Open(Fixture::DirectSi4, 1);
    Method(0, 2);
    const int detailed = Superload(0, 0, 0, true, true);
    // Heading + L, the direction line, the method (L), the figure (33 mm), then the first caption.
    const int head = SectionHeading() + L() + L() + L();
    EXPECT_EQ(FirstReactionCaptionY(), Top() + head + Mm(33.0));
    SetDetailed(0);
    const int summary = Superload(0, 0, 0, true, true);
    EXPECT_EQ(FirstReactionCaptionY(), Top() + head + L());
    EXPECT_EQ(summary, detailed - Mm(33.0) + L());
    // "V-H-M" in summary print leaves the line too; the perpendicular head has no section heading.
    Method(1, 0);
    Superload(1, 0, 0, true, false);
    EXPECT_FALSE(Drew("10 .上部工反力") || Drew("1-10 .上部工反力"));
    EXPECT_EQ(FirstReactionCaptionY(), Top() + 2 * L() + L() + L() + L());
}

TEST_F(SuperloadSections, RunsOfAnyLengthFromOneCase) {
    Open(Fixture::PileSi4, 0);
    CasesOf(0, 5);
    const auto run = [&](int first, int last, bool onTop) {
        return writers.cases.PrintSuperloadSection(nullptr, 0, 1, 10, 0, first, last, true, onTop);
    };
    // Room for cases 0..3: they go on; case 4 begins the next page.
    int start = 0, end = -1, y = YWithRoom(run(0, 3, false));
    EXPECT_EQ(writers.cases.NextSuperloadRun(0, start, end, y, true, true, false), 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(start, 4);
    // The next page: the last case alone (the end left from the run before counts for nothing).
    y = Top();
    EXPECT_EQ(writers.cases.NextSuperloadRun(0, start, end, y, true, true, true), 0);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(y, Top() + run(4, 4, true));
    // Room for the head and nothing more: the page is full.
    start = 0;
    end = -1;
    y = YWithRoom(run(0, 0, false) - 1);
    EXPECT_EQ(writers.cases.NextSuperloadRun(0, start, end, y, true, true, false), 1);
    EXPECT_EQ(start, 0);
}

}  // namespace load_case_sections_test
