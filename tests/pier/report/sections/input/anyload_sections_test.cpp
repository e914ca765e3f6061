// The arbitrary loads of the input data: the section without loads, the cards (their height, head,
// conditions, values and frame; the design conditions' clipped footing load), the assignment per
// case and its runs over pages.

#include "pier/report/sections/input/conditions_test.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"

#include <set>

namespace anyload_sections_test {

using report_fixtures::Fixture;
using namespace report_test;
using Kind = graphics::RecordingSurface::CallKind;

class AnyloadSections : public ConditionsTest {
protected:
    int Card(int direction, int index, bool inputData, graphics::Point at = {}) {
        dump.Clear();
        bench.surface.Clear();
        if (at.y == 0) at = {Mm(8.0), Top()};
        return writers.anyloads.PrintAnyloadCard(&bench.surface, at, writers.anyloads.GetAnyloadCardHeight(), direction,
                                                 index, 4, inputData);
    }
    int AddLoad(int form, std::array<double, 6> values, const std::string& name = "荷重") {
        CAnyloadInfo load;
        load.m_strName = name;
        load.m_nLoadForm = form;
        load.m_dValues = values;
        Model().AddAnyload(load);
        return static_cast<int>(Model().GetAnyloadCount()) - 1;
    }
    const DumpedTable& Values() { return dump.Tables().at(2); }
};

TEST_F(AnyloadSections, WithoutLoadsTheHeadingAndANoteOnly) {
    Open(Fixture::DirectSi4);
    Model().RemoveAllAnyloads();
    const int height = Draw([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadSection(s, y, 1, 11, 0, -1, false); });
    EXPECT_EQ(height, 2 * L() + SectionHeading() + 2 * L());
    EXPECT_TRUE(Drew("11 .任意荷重") || Drew("1-11 .任意荷重"));
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "※任意荷重は設定されていません。");
    EXPECT_FALSE(Drew("11-1 .任意荷重の設定") || Drew("1-11-1 .任意荷重の設定"));
    // The assignment prints nothing and takes no room; its probe has nothing to place.
    EXPECT_EQ(Draw([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadAssignSection(s, y, 1, 11, 0, 0, 0, -1, false); }), 0);
    int caseIndex = 0, runCase = -1, firstRow = 0, lastRow = -1, y = Top();
    bool first = false;
    EXPECT_EQ(writers.anyloads.NextAnyloadAssignRun(0, caseIndex, runCase, firstRow, lastRow, y, true, first), 0);
    EXPECT_EQ(y, Top());
}

TEST_F(AnyloadSections, ACardHasTheHeightOfFourLinesOrItsFigureAndSevenLines) {
    Open(Fixture::PileGravity4);
    // max(4 L, 30 mm) + 7 L + 2 × (1 mm + 2.5 mm): the head's two rows and the conditions' five, the
    // figure's 30 mm (higher than four value rows here), 1 mm inside the frame at top and bottom and
    // 2.5 mm either side of the figure.
    const int L4 = 4 * L(), figure = Mm(30.0);
    EXPECT_EQ(writers.anyloads.GetAnyloadCardHeight(), std::max(L4, figure) + 7 * L() + 2 * (Mm(1.0) + Mm(2.5)));
    EXPECT_GT(figure, L4);
    // The section: heading, subsection, the cards one line apart.
    const int cards = static_cast<int>(Model().GetAnyloadCount());
    ASSERT_EQ(cards, 3);
    const int card = writers.anyloads.GetAnyloadCardHeight();
    const int all = Draw([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadSection(s, y, 1, 11, 0, -1, true); });
    EXPECT_EQ(all, SectionHeading() + L() + SubsectionHeading() + L() + 3 * card + 2 * L());
    EXPECT_TRUE(Drew("11-1 .任意荷重の設定") || Drew("1-11-1 .任意荷重の設定"));
    EXPECT_EQ(bench.surface.CallsOf(Kind::DrawRectangle).size(), 3u);
    // Measured one by one the cards take the same room: the later ones keep the line above them.
    int oneByOne = 0;
    for (int i = 0; i < cards; ++i)
        oneByOne += Measure([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadSection(s, y, 1, 11, i, i, i == 0); });
    EXPECT_EQ(oneByOne, all);
    EXPECT_EQ(Measure([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadSection(s, y, 1, 11, 1, 1, true); }), card);
}

TEST_F(AnyloadSections, TheCardOfAVerticalLoadWithItsValuesAndConditions) {
    Open(Fixture::DirectSi4);
    // "防護柵": vertical, 12 kN at X = 1.5 m, Y = 2.5 m, a dead load of the bridge axis.
    ASSERT_EQ(Card(0, 0, true), 1);
    ASSERT_EQ(dump.Tables().size(), 3u);
    const DumpedTable& head = dump.Tables()[0];
    EXPECT_EQ(head.RowText(0), "(1) | 荷重名 | : | 防護柵");
    EXPECT_EQ(head.RowText(1), " | 荷重形態 | : | 鉛直集中");
    EXPECT_EQ(head.x, Mm(8.0) + Mm(1.0));
    EXPECT_EQ(head.y, Top() + Mm(1.0));
    const DumpedTable& conditions = dump.Tables()[1];
    ExpectRows(conditions, {"慣性力の方向と載荷方向の関係 | : | 関係なく一定方向", "水位の有無と荷重載荷の関係 | : | 関係なく載荷",
                            "荷重の載荷状態 | : | 橋軸方向死荷重", "計算対象範囲 | : | 全計算", "柱部に載荷 | : |  - "});
    const int card = writers.anyloads.GetAnyloadCardHeight();
    EXPECT_EQ(conditions.y + conditions.Height(), Top() + card - Mm(1.0)) << "at the foot of the card";
    // The colons line up: the head's first two columns as wide as the conditions' first.
    EXPECT_EQ(head.widths[0] + head.widths[1], conditions.widths[0]);
    EXPECT_EQ(head.widths[2], conditions.widths[1]);
    const DumpedTable& values = Values();
    ExpectRows(values, {"X | = | 1.500 | m", "Y | = | 2.500 | m", "V | = | 12.0 | kN"});
    EXPECT_EQ(values.x, Mm(8.0) + Mm(59.5));
    EXPECT_EQ(values.y, Top() + Mm(1.0) + head.Height() + Mm(2.5));
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigAnyloadV.wmf"});
    EXPECT_EQ(dump.Figures()[0].x, Mm(8.0) + Mm(2.0));
    // The frame: as wide as the values' end, as high as the card, 0.1 mm.
    const auto frames = bench.surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(frames.size(), 1u);
    const graphics::Point corner = bench.context.Page().ToPage({Mm(8.0), Top()});
    EXPECT_EQ(frames[0].rect, (graphics::Rect{corner.x, corner.y,
                                              corner.x + std::max(head.Width() + Mm(2.0), values.Width() + Mm(60.5)),
                                              corner.y + card}));
    EXPECT_EQ(frames[0].pen.width, Mm(0.1));
}

TEST_F(AnyloadSections, DeadLoadsAndFormsShowTheirOwnRows) {
    Open(Fixture::PileGravity4);
    // "盛土": a dead load on the footing (form 5) — " - " for the direction and water rules.
    ASSERT_EQ(Card(0, 2, true), 1);
    const DumpedTable& conditions = dump.Tables()[1];
    EXPECT_EQ(conditions.Text(0, 2), " - ");
    EXPECT_EQ(conditions.Text(1, 2), " - ");
    EXPECT_EQ(conditions.Text(2, 2), "死荷重");
    EXPECT_EQ(conditions.Text(4, 2), "載荷しない");
    // Values in gravitational units: intensities with three decimals, per square metre.
    EXPECT_EQ(Values().RowText(0), "X1 | = | 0.000 | m");
    EXPECT_EQ(Values().RowText(2), "W1 | = | 2.000 | tf/@RU[m][2]");
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigAnyloadQVF.wmf"});

    // Values P, W1, W2, first and second coordinate, the column load's X.
    struct Form {
        int form;
        const char* figure;
        std::vector<std::string> labels;
        const char* firstRow;
    };
    const Form forms[] = {
        {1, "FigAnyloadH.wmf", {"Y", "H"}, "Y | = | 1.750 | m"},
        {2, "FigAnyloadM.wmf", {"X", "Y", "M"}, "X | = | 0.500 | m"},
        {3, "FigAnyloadQHC.wmf", {"Y1", "Y2", "W1", "W2"}, "Y1 | = | 0.500 | m"},
        {4, "FigAnyloadQVC.wmf", {"X", "Y1", "Y2", "W1", "W2"}, "X | = | 0.300 | m"},
        {0, "FigAnyloadV.wmf", {"X", "Y", "V"}, "X | = | 0.500 | m"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.figure);
        const int index = AddLoad(f.form, {1.25, 2.5, 3.5, 0.5, 1.75, 0.3});
        ASSERT_EQ(Card(0, index, true), 1);
        EXPECT_EQ(FigureNames(), std::vector<std::string>{f.figure});
        const DumpedTable& values = Values();
        ASSERT_EQ(values.rows, static_cast<int>(f.labels.size()));
        for (int r = 0; r < values.rows; ++r) EXPECT_EQ(values.Text(r, 0), f.labels[static_cast<std::size_t>(r)]);
        EXPECT_EQ(values.RowText(0), f.firstRow);
        if (f.form == 2) {
            EXPECT_EQ(values.RowText(2), "M | = | 1.25 | tf･m");
        }
        if (f.form == 3) {
            EXPECT_EQ(values.RowText(3), "W2 | = | 3.500 | tf/m");
        }
    }
}

TEST_F(AnyloadSections, ALongNameWidensItsOwnCardOnly) {
    Open(Fixture::DirectSi4);
    std::vector<int> widths;
    for (int i = 0; i < 3; ++i) {
        Card(0, i, true);
        widths.push_back(dump.Tables()[0].widths[3]);
    }
    // Load 1's name is wider than every option word; loads 0 and 2 share the column's width.
    EXPECT_EQ(widths[0], widths[2]);
    EXPECT_GT(widths[1], widths[0]);
    EXPECT_GE(widths[0], 20 * bench.context.Page().Metrics().blankWidth + Mm(2.0));
    // It widens the card up to the right edge of the page body (the frame 1 mm right of the head
    // table), where the name is cut.
    Card(0, 1, true);
    const DumpedTable& head = dump.Tables()[0];
    CAnyloadInfo load;
    ASSERT_TRUE(Model().GetAnyload(load, 1));
    const std::string shown = head.Text(0, 3);
    EXPECT_TRUE(load.m_strName.starts_with(shown));
    EXPECT_LT(shown.size(), load.m_strName.size());
    EXPECT_LE(Width(shown) + Mm(2.0), head.widths[3]);
    int right = head.x + Mm(1.0);
    for (int w : head.widths) right += w;
    EXPECT_LE(right, bench.context.Page().GetPageWidth());
    EXPECT_GT(right, bench.context.Page().GetPageWidth() - Width("あ"));
}

TEST_F(AnyloadSections, TheDesignConditionsClipAFootingLoadToTheFooting) {
    Open(Fixture::DirectSi4);
    // Across the bridge axis the footing spans 6 m about the column centre (no offset): -3 .. 3 m.
    // A load from 1 to 5 m, 10 to 30 kN/m2, keeps 1 .. 3 m with 10 + (30 − 10) × 2 / 4 = 20 kN/m2.
    const int partly = AddLoad(5, {0.0, 10.0, 30.0, 1.0, 5.0, 0.0});
    ASSERT_EQ(Card(1, partly, false), 1);
    ExpectRows(Values(), {"X1 | = | 1.000 | m", "X2 | = | 3.000 | m", "W1 | = | 10.00 | kN/@RU[m][2]",
                          "W2 | = | 20.00 | kN/@RU[m][2]"});
    EXPECT_EQ(dump.Tables()[0].Text(0, 0), "(5)") << "numbered by the running number";
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"任意荷重の図(4)"});
    EXPECT_TRUE(bench.surface.CallsOf(Kind::PlayMetafile).empty());
    // Wholly beyond the footing: the head and conditions only, no figure, values or frame; 0.
    const int outside = AddLoad(5, {0.0, 10.0, 30.0, 3.5, 5.0, 0.0});
    EXPECT_EQ(Card(1, outside, false), 0);
    EXPECT_EQ(dump.Tables().size(), 2u);
    EXPECT_TRUE(dump.Figures().empty());
    EXPECT_TRUE(bench.surface.CallsOf(Kind::DrawRectangle).empty());
    // The input data print the load as entered.
    ASSERT_EQ(Card(1, outside, true), 1);
    EXPECT_EQ(Values().RowText(0), "X1 | = | 3.500 | m");
}

// A figure that cannot be played leaves its box framed and empty; the card and the section go on
// with the heights they measured, and the run names the file once.
TEST_F(AnyloadSections, AMissingFigureFileLeavesItsBoxAndTheCardAndSectionGoOn) {
    Open(Fixture::DirectSi4);
    const NoFigureFiles none;
    EXPECT_EQ(Card(0, 0, true), 1);
    EXPECT_EQ(dump.Tables().size(), 3u);
    EXPECT_FALSE(bench.surface.CallsOf(Kind::DrawPolyline).empty());
    const auto section = [&](graphics::DrawingSurface* s, int y) {
        return writers.anyloads.PrintAnyloadSection(s, y, 1, 11, 0, -1, true);
    };
    EXPECT_EQ(Draw(section), Measure(section));
    // One message per figure file of the run (the section's three loads draw different figures),
    // however often a file is drawn.
    std::set<std::string> named;
    for (const auto& message : bench.messages.Shown()) {
        EXPECT_NE(message.text.find(".wmf"), std::string::npos) << message.text;
        named.insert(message.text);
    }
    EXPECT_FALSE(named.empty());
    EXPECT_EQ(named.size(), bench.messages.Shown().size());
    bench.messages.Clear();
}

class AnyloadAssignment : public AnyloadSections {
protected:
    // Case 0 of the bridge axis holds n assignments (the fixture's three loads in turn).
    void Assign(int n) {
        CTarvoCalcCaseBase* c = Model().GetCalcCase(0, 0);
        while (c->GetAssignCount() > 0) c->RemoveAssignedAnyload(0);
        for (int i = 0; i < n; ++i) {
            CAssignAnyloadInfo a;
            a.m_nLoadNumber = i % 3;
            c->InsertAssignedAnyload(i, a);
        }
    }
    int Rows(int caseIndex, int first, int last, bool onTop = false) {
        return writers.anyloads.PrintAnyloadAssignSection(nullptr, 0, 1, 11, 0, caseIndex, first, last, onTop);
    }
    int YWithRoom(int room) const { return bench.context.Page().GetPageHeight() - room; }
};

TEST_F(AnyloadAssignment, TheHeadOfTheAssignmentAndItsBlankLines) {
    Open(Fixture::DirectSi4);
    const int first = Draw([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadAssignSection(s, y, 1, 11, 0, 0, 0, -1, false); });
    EXPECT_TRUE(Drew("11-2 .任意荷重の割当") || Drew("1-11-2 .任意荷重の割当"));
    ASSERT_GE(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[0].text, "[橋軸方向]");
    EXPECT_EQ(dump.Lines()[0].y, Top() + 2 * L() + SubsectionHeading() + L());
    EXPECT_EQ(dump.Lines()[1].text, "(1)常時");
    EXPECT_GT(first, 2 * L() + SubsectionHeading() + 2 * L());
    // Case 1: one blank line; across the bridge axis, case 0: one line and "[直角方向]".
    Draw([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadAssignSection(s, y, 1, 11, 0, 1, 0, -1, false); });
    EXPECT_EQ(dump.Lines()[0].text, "(2)地震時 起点側慣性力 浮力考慮 衝突荷重あり");
    EXPECT_EQ(dump.Lines()[0].y, Top() + L());
    Draw([&](graphics::DrawingSurface* s, int y) { return writers.anyloads.PrintAnyloadAssignSection(s, y, 1, 11, 1, 0, 0, -1, false); });
    EXPECT_EQ(dump.Lines()[0].text, "[直角方向]");
    EXPECT_EQ(dump.Lines()[0].y, Top() + L());
    // A missing case is an error.
    EXPECT_EQ(Rows(7, 0, -1), -1);
}

TEST_F(AnyloadAssignment, RunsNeverLeaveOneOrTwoRowsBehind) {
    Open(Fixture::DirectSi4);
    Assign(8);
    struct Case {
        int fits;    // the last row that fits the room
        int result;  // the probe's answer (paginate pass)
        int last;    // the run placed, -1 none
    };
    const Case cases[] = {{7, 1, 7}, {6, 1, 4}, {5, 1, 4}, {3, 1, 3}, {2, 1, 2}, {1, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fits);
        const int y0 = YWithRoom(Rows(0, 0, c.fits));
        int caseIndex = 0, runCase = -1, firstRow = 0, lastRow = -1, y = y0;
        bool first = false;
        const int result = writers.anyloads.NextAnyloadAssignRun(0, caseIndex, runCase, firstRow, lastRow, y, true, first);
        if (c.fits == 7) {
            // Case 0 placed whole; case 1 (nothing assigned) then finds no room.
            EXPECT_EQ(result, 1);
            EXPECT_EQ(caseIndex, 1);
            EXPECT_EQ(firstRow, 0);
            EXPECT_EQ(lastRow, 7);
            continue;
        }
        EXPECT_EQ(result, c.result);
        if (c.last >= 0) {
            EXPECT_EQ(runCase, 0);
            EXPECT_EQ(lastRow, c.last);
            EXPECT_EQ(caseIndex, 0);
            EXPECT_EQ(firstRow, c.last + 1);
            EXPECT_EQ(y, y0 + Rows(0, 0, c.last));
            EXPECT_FALSE(first);
        } else {
            EXPECT_EQ(caseIndex, 0);
            EXPECT_EQ(firstRow, 0);
            EXPECT_EQ(y, y0);
        }
        // The print pass: the same run, nothing moved.
        int pc = 0, pr = -1, pf = 0, pl = -1, py = y0;
        bool pFirst = false;
        EXPECT_EQ(writers.anyloads.NextAnyloadAssignRun(0, pc, pr, pf, pl, py, false, pFirst), c.last >= 0 ? 0 : 1);
        if (c.last >= 0) {
            EXPECT_EQ(pl, c.last);
        }
        EXPECT_EQ(pc, 0);
        EXPECT_EQ(pf, 0);
    }
}

TEST_F(AnyloadAssignment, APageTakesCasesOneAfterAnotherUntilOneDoesNotFit) {
    Open(Fixture::DirectSi4);
    // From the top of a page every case of the bridge axis fits: done, with caseIndex as it came.
    int caseIndex = 0, runCase = -1, firstRow = 0, lastRow = -1, y = Top();
    bool first = true;
    const int count = static_cast<int>(Model().GetCalcCaseCount(0));
    EXPECT_EQ(writers.anyloads.NextAnyloadAssignRun(0, caseIndex, runCase, firstRow, lastRow, y, true, first), 0);
    EXPECT_EQ(caseIndex, 0);
    EXPECT_EQ(runCase, count - 1);
    int expected = Top() + Rows(0, 0, -1, true);
    for (int c = 1; c < count; ++c) expected += Rows(c, 0, -1, false);
    EXPECT_EQ(y, expected);
    // From a case beyond the list nothing is left to place.
    caseIndex = count + 1;
    y = Top();
    EXPECT_EQ(writers.anyloads.NextAnyloadAssignRun(0, caseIndex, runCase, firstRow, lastRow, y, true, first), 0);
    EXPECT_EQ(y, Top());
}

}  // namespace anyload_sections_test
