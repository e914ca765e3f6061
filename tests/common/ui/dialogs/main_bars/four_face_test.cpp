// The main-bar dialogs of the four-face column sections without their windows: the pages by the
// merged pairs, the selection's areas and its ends, and a real arrangement design whose chooser
// plays the user through the presenters and the sheets' page logic (candidate chosen, faces laid,
// checked, detailed positions edited or deleted, OK, back or cancel).

#include "common/graphics/surface/recording_surface.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/four_face_presenters.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/sheets/rebar/steel_arrange_pages.h"
#include "main_bar_fixture.h"

#include <gtest/gtest.h>

namespace {

using mainbars::ChosenCell;
using mainbars::FourFaceDecidePresenter;
using mainbars::FourFaceSelectPresenter;
using mainbars_test::Candidate;
using mainbars_test::kD22;
using mainbars_test::MainBarTest;
using mainbars_test::RecordingViewer;

// The face names the column gives the design by its merged pairs.
void NameFaces(CRcArrangeDesign& design, bool startEnd, bool leftRight) {
    // Index 0 stands for the start/end pair (faces 0 and 1), index 1 for left/right (faces 2 and
    // 3). A merged pair puts its joint name on its lower face, 0 or 2. The partner's text stays
    // "起点側" or "右側" even then, since no page is opened for that face.
    design.m_calc.m_nFacePairShared = {startEnd ? 1 : 0, leftRight ? 1 : 0};
    design.m_strTexts = {startEnd ? "起・終点側" : "終点側", "起点側", leftRight ? "左・右側" : "左側", "右側"};
}

// One combination of merged pairs with what the dialogs must make of it: `faces` and `tabs` run
// parallel, one entry per page, and must have the same length because the test indexes both with
// the page number.
struct TabCase {
    bool startEnd;
    bool leftRight;
    std::vector<int> faces;
    std::vector<std::string> tabs;
    int selectTemplate;
    int decideTemplate;
};

class FourFacePages : public MainBarTest, public ::testing::WithParamInterface<TabCase> {};

// Opens the selection on a square section and compares each page's face and caption with the
// parameter. The page count is asserted first, since a longer count would index past the end of
// `faces` and `tabs`.
TEST_P(FourFacePages, TheTabsFollowTheMergedPairs) {
    const TabCase& c = GetParam();
    UseSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
    NameFaces(design, c.startEnd, c.leftRight);
    FourFaceSelectPresenter select;
    select.Open(&design, 1);
    ASSERT_EQ(select.PageCount(), static_cast<int>(c.faces.size()));
    for (int page = 0; page < select.PageCount(); ++page) {
        EXPECT_EQ(select.PageFace(page), c.faces[static_cast<std::size_t>(page)]);
        EXPECT_EQ(select.TabCaption(page), c.tabs[static_cast<std::size_t>(page)]);
    }
    // The templates are looked up by the page count alone, so the two cases with a single merged
    // pair share 718 and 716 although their faces differ.
    EXPECT_EQ(mainbars::FourFaceSelectTemplate(select.PageCount()), c.selectTemplate);
    EXPECT_EQ(mainbars::FourFaceDecideTemplate(select.PageCount()), c.decideTemplate);
}

// The four combinations of the two flags. Merging start/end drops face 1, merging left/right drops
// face 3; so page and face numbers part as soon as start/end is merged: with {0, 2, 3}, page 1 is
// face 2.
INSTANTIATE_TEST_SUITE_P(
    MergedPairs, FourFacePages,
    ::testing::Values(TabCase{true, true, {0, 2}, {"起・終点側", "左・右側"}, 707, 713},
                      TabCase{false, false, {0, 1, 2, 3}, {"終点側", "起点側", "左側", "右側"}, 719, 717},
                      TabCase{true, false, {0, 2, 3}, {"起・終点側", "左側", "右側"}, 718, 716},
                      TabCase{false, true, {0, 1, 2}, {"終点側", "起点側", "左・右側"}, 718, 716}));

// Candidate tables written by hand: face f's candidates hold 4 + f bars (As = count × 100).
class FourFaceSelect : public MainBarTest {
protected:
    // Four unmerged faces, so page number and face number agree in the tests that keep this
    // naming. A test that needs merged pairs calls NameFaces again before it opens its presenter.
    void SetUp() override {
        MainBarTest::SetUp();
        UseSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        NameFaces(design, false, false);
        // Within a face every candidate has the same bar count, and the count differs from face to
        // face. The area shown therefore tells which face it came from, whichever cell was
        // reported: 4 bars give 400 for face 0, 7 bars give 700 for face 3.
        for (int face = 0; face < 4; ++face) {
            FillTable(face, 3, 2, kD22, [face](int, int bar) { return Candidate(bar, 4 + face); });
        }
    }
};

TEST_F(FourFaceSelect, TheAreasFollowThePageThatReportedLastAndAHeadingChangesNothing) {
    // The pitch priority makes the selection open in display mode 1 (pitches); the toggle at the
    // end of the test leads to mode 0 (bar counts).
    design.m_nPitchPriority = 1;
    FourFaceSelectPresenter select;
    select.Open(&design, 1);
    EXPECT_TRUE(select.ShowsPitches());
    EXPECT_STREQ(select.ToggleCaption(), "ﾋﾟｯﾁ(mm)");
    std::array<SteelSelectPageLogic, 4> pages;
    // SetUpPage hands the page logic its face and the current display mode, which the checks on
    // page 3 read back.
    for (int page = 0; page < 4; ++page) select.SetUpPage(page, pages[static_cast<std::size_t>(page)]);
    EXPECT_EQ(pages[3].m_nFace, 3);
    EXPECT_EQ(pages[3].m_nDisplayMode, 1);

    select.OnPageReport(2, 1, 0);  // face 2: 6 bars
    // The area texts are padded to ten characters with one decimal, so the leading blanks are part
    // of the expectation.
    EXPECT_EQ(select.AsText(), "     600.0");
    EXPECT_EQ(select.AsnText(), "    3000.0");
    select.OnPageReport(3, 0, 2);  // face 3: 7 bars
    EXPECT_EQ(select.AsText(), "     700.0");
    // The corner and the row heading report -1; a cell beyond the candidates reports past them.
    select.OnPageReport(0, -1, -1);
    select.OnPageReport(1, 0, -1);
    select.OnPageReport(1, 2, 0);
    select.OnPageReport(1, 0, 3);
    // Had one of the four reports been taken, the text would have moved to 400.0 (page 0) or 500.0
    // (page 1). The 700.0 of page 3 shows that they were ignored.
    EXPECT_EQ(select.AsText(), "     700.0");

    // The unit switches every page the view hands the mode to.
    select.ToggleDisplay();
    EXPECT_EQ(select.DisplayMode(), 0);
    EXPECT_STREQ(select.ToggleCaption(), "本数(本)");
}

// DecisionEnded turns the way the decision closed into the selection's next step. OK ends the
// selection and keeps the positions; without OK, a cleared back flag returns to the selection and
// a standing one cancels it, and both drop the positions.
TEST_F(FourFaceSelect, AnyEndOfTheDecisionButOkDropsTheDetailedPositions) {
    struct Case {
        bool ok;
        bool backFlag;
        FourFaceSelectPresenter::Next next;
        int detailedAfter;
    };
    for (const Case& c : {Case{true, false, FourFaceSelectPresenter::Next::EndOk, 1},
                          Case{false, false, FourFaceSelectPresenter::Next::Stay, 0},
                          Case{false, true, FourFaceSelectPresenter::Next::EndCancel, 0}}) {
        // Set afresh for each case, because the two ends without OK clear it and the next case
        // would otherwise start from 0.
        Section().SetUseLevel2Layouts(1);
        FourFaceSelectPresenter select;
        select.Open(&design, 1);
        EXPECT_EQ(select.DecisionEnded(c.ok, c.backFlag), c.next);
        EXPECT_EQ(Section().GetUseLevel2Layouts(), c.detailedAfter);
    }
}

// With both pairs merged there are two pages, page 0 for face 0 and page 1 for face 2. Each draws
// its layers on both opposite sides, so face 0's two layers give four lines and face 2's one layer
// gives two.
TEST_F(FourFaceSelect, TheFigureOfBothPairsDrawsFaceZerosLayersAtTheTopAndTheBottom) {
    NameFaces(design, true, true);
    FourFaceDecidePresenter decide;
    decide.Open(&design, {ChosenCell{0, 2}, ChosenCell{0, 0}}, 1);  // face 0: 2段
    std::array<SteelDecidePageLogic, 2> pages;
    for (int page = 0; page < 2; ++page) {
        decide.SetUpPage(page, pages[static_cast<std::size_t>(page)]);
        pages[static_cast<std::size_t>(page)].SetNotify([&](int tab, bool changed) { decide.OnPageNotify(tab, changed); });
        ASSERT_TRUE(pages[static_cast<std::size_t>(page)].Initialize(1));
    }
    // The figure follows the page that notified last. Naming page 0 here fixes the starting point
    // whatever the pages reported while they were set up.
    decide.OnPageNotify(0, false);
    graphics::RecordingSurface surface;
    // A frame of 2000 × 1000: scale min(900 / 1000, 1800 / 1000) = 0.9, centre (1000, 500); covers
    // 100 and 180 put lines at 500 ± 0.9 × (500 − 100) = 860 / 140 and 500 ± 0.9 × 320 = 788 / 212,
    // from x = 1000 − 0.9 × (500 − 30) = 577 to 1423 (3 % of the width in from each side).
    EXPECT_DOUBLE_EQ(decide.DrawFigure(surface, 2000, 1000), 0.9);
    const auto lines = surface.CallsOf(graphics::RecordingSurface::CallKind::DrawLine);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<int> ys;
    for (const auto& line : lines) {
        EXPECT_EQ(line.pen.colour, (graphics::Colour{255, 0, 0}));
        EXPECT_EQ(line.points[0].x, 577);
        EXPECT_EQ(line.points[1].x, 1423);
        ys.push_back(line.points[0].y);
    }
    // Sorted so that the test depends on where the lines lie and not on the order in which they
    // are drawn.
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<int>{140, 212, 788, 860}));

    // The side page: vertical lines at both sides.
    decide.OnPageNotify(1, false);
    // Without clearing, the four lines of the first figure would be counted with those of the side
    // page.
    surface.Clear();
    decide.DrawFigure(surface, 2000, 1000);
    const auto side = surface.CallsOf(graphics::RecordingSurface::CallKind::DrawLine);
    ASSERT_EQ(side.size(), 2u);
    EXPECT_EQ(side[0].points[0].x, 640);  // 1000 − 0.9 × 400
    EXPECT_EQ(side[1].points[0].x, 1360);
}

TEST_F(FourFaceSelect, TheSectionTextOfARoundedHollowSection) {
    // The constructor takes the height before the width, outside (1200, 2000) and hollow (600,
    // 1000) alike, while the text lists the width first.
    UseSection(std::make_unique<CRcRRectZero>(1200.0, 2000.0, 300.0, 600.0, 1000.0, 100.0));
    Section().SetHollowFlag(1);
    FourFaceDecidePresenter decide;
    // No cells are chosen: the section text is built from the section's own dimensions.
    decide.Open(&design, {}, 1);
    EXPECT_EQ(decide.SectionText(),
              "部材幅 B =    2000.0 mm\r\n部材高 H =    1200.0 mm\r\n半径 R =     300.0 mm\r\n"
              "中空幅 Bo =    1000.0 mm\r\n中空高 Ho =     600.0 mm\r\n中空半径 Ro =     100.0 mm\r\n");
}

// ---- the whole chain on a real design ----

class FourFaceChooser : public CRcArrangeChooser {
public:
    // Forwards to `run`, which must be set before the design is asked for an arrangement; calling
    // an empty std::function throws std::bad_function_call.
    int RunSelection(int kind, CRcArrangeDesign& design) override { return run(kind, design); }
    std::function<int(int, CRcArrangeDesign&)> run;
};

// Two records of a 1000 × 1000 column section (SI, σsa 180, σca 10) with their cases in both
// directions; the second record's cases are the larger, so it governs.
class FourFaceChain : public rc_test::ArrangementTest {
protected:
    // The design gets plain pointers to the fixture's member, records and case lists. List 0
    // belongs to the first record and list 1 to the second; the 600 against 300 is what makes
    // record 1 govern. Start/end is merged and left/right is not, so pages 0, 1 and 2 are faces 0,
    // 2 and 3.
    void SetUp() override {
        rc_test::ArrangementTest::SetUp();
        design.m_pMember = &member;
        design.m_pSections = {&records[0], &records[1]};
        design.m_strCaptions = {"A-A断面", "B-B断面"};
        for (auto& record : records) record.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        for (int direction = 0; direction < 2; ++direction) {
            rc_test::AddCases(cases[direction][0], {300.0, -250.0}, direction);
            rc_test::AddCases(cases[direction][1], {600.0, -500.0}, direction);
            for (int list = 0; list < 2; ++list)
                design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, list)] = &cases[direction][list];
        }
        design.m_nSectionSelection = 0;
        NameFaces(design, true, false);
    }
    CRcBase& Section(int record) { return *records[static_cast<std::size_t>(record)].GetSection(); }

    // The user's path: the first candidate of 1段 on every page, the decision opened; `decided` then
    // plays the decision. Returns the decision's result (1 OK).
    int Run(const std::function<bool(FourFaceDecidePresenter&, std::vector<SteelDecidePageLogic>&)>& decided) {
        // The lambda refers to `decided` by reference. That holds because SelectArrangement runs
        // it before Run returns; a test that asks the design again must set `chooser.run` anew.
        chooser.run = [&](int kind, CRcArrangeDesign& d) {
            kinds.push_back(kind);
            FourFaceSelectPresenter select;
            select.Open(&d, 1);
            std::vector<ChosenCell> chosen(static_cast<std::size_t>(select.PageCount()), ChosenCell{3, 0});
            // One pass is one opening of the decision, with a new presenter and new pages but the
            // same chosen cells. `decided` must at some point return true, or return false with
            // the back flag standing; if it calls Back() in every round, the loop does not end.
            for (;;) {
                FourFaceDecidePresenter decide;
                decide.Open(&d, chosen, 1);
                // Declared after `decide`, so the pages and the callbacks that refer to it are
                // destroyed first. The vector gets its full size here and is not resized by the
                // loop.
                std::vector<SteelDecidePageLogic> pages(static_cast<std::size_t>(decide.PageCount()));
                for (int page = 0; page < decide.PageCount(); ++page) {
                    SteelDecidePageLogic& logic = pages[static_cast<std::size_t>(page)];
                    decide.SetUpPage(page, logic);
                    logic.SetNotify([&decide](int tab, bool changed) { decide.OnPageNotify(tab, changed); });
                    EXPECT_TRUE(logic.Initialize(1));
                }
                decide.OnPageNotify(0, false);
                const bool ok = decided(decide, pages);
                // The flag is read after `decided` has played its part: false after Back() gives
                // Stay and another round, false without it counts as a confirmed cancel. The
                // question of QueryCancel is not asked on this path unless the test calls it.
                const auto next = select.DecisionEnded(ok, decide.Protocol().BackFlag());
                if (next == FourFaceSelectPresenter::Next::EndOk) return 1;
                if (next == FourFaceSelectPresenter::Next::EndCancel) return 0;
                ++backs;
            }
        };
        // Starts at a value that is neither 0 nor 1, so a test can tell that the design wrote its
        // answer.
        cancelled = -1;
        return design.SelectArrangement(&cancelled);
    }
    // Applies the pages in order and stops at the first that refuses, so the pages after it are
    // left unapplied. The tests pass this to Check and Detail as the step that comes before their
    // own work.
    static bool ApplyAll(std::vector<SteelDecidePageLogic>& pages) {
        for (auto& page : pages) {
            if (!page.OnApply()) return false;
        }
        return true;
    }

    // `design` points into the three members above it and `scoped` refers to `chooser`. Members
    // are destroyed in reverse order, so keep what is referred to declared first.
    CRcMember member = rc_test::DesignMember(180.0, 10.0);
    std::array<CRcBentStArrInfo, 2> records;
    std::array<std::array<CForceListRoot, 2>, 2> cases;
    CRcArrangeDesign design;
    FourFaceChooser chooser;
    ScopedRcArrangeChooser scoped{chooser};
    RecordingViewer viewer;
    std::vector<int> kinds;
    int cancelled = -1;
    // Counts the returns to the selection; a test's `decided` reads it to tell the first round (0)
    // from the next.
    int backs = 0;
};

// The decision writes its faces to the first record although the second governs. The test follows
// them through the check, which fills face 1 from face 0, and through OK, after which the design
// brings the second record level.
TEST_F(FourFaceChain, TheDecidedFacesOfTheFirstRecordAreKeptAndCopiedWhenTheSecondGoverns) {
    const int result = Run([&](FourFaceDecidePresenter& decide, std::vector<SteelDecidePageLogic>& pages) {
        EXPECT_EQ(design.m_nChosenSection[0], 1) << "the second record governs";
        EXPECT_FALSE(decide.Protocol().OkEnabled());
        // The start/end pair merged: face 1 takes face 0's layers at the check.
        EXPECT_TRUE(decide.Check(viewer, [&] { return ApplyAll(pages); }));
        EXPECT_TRUE(decide.Protocol().OkEnabled());
        decide.Protocol().Accept();
        return true;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(kinds, (std::vector<int>{kArrangeDialogRect3}));
    ASSERT_EQ(viewer.sheets.size(), 1u);
    // One result page per dialog page: the merged pair is shown once under its joint name, hence
    // three and not four.
    ASSERT_EQ(viewer.sheets[0].size(), 3u);
    EXPECT_EQ(viewer.sheets[0][0].caption, "起・終点側鉄筋");
    EXPECT_EQ(viewer.sheets[0][1].caption, "左側鉄筋");
    EXPECT_EQ(viewer.sheets[0][2].caption, "右側鉄筋");
    // Both records hold the decision, face 1 equal to face 0.
    for (int record = 0; record < 2; ++record) {
        for (int face = 0; face < 4; ++face) {
            ASSERT_EQ(Section(record).GetLayerCount(face), 1) << record << face;
            // The names agree on all faces because every page was given the same chosen cell {3,
            // 0}. Bar counts may differ between the pairs, so only face 1 is compared with face 0
            // by count.
            EXPECT_EQ(std::string(Section(record).GetBarLayer(face, 0)->GetBarName()),
                      Section(0).GetBarLayer(0, 0)->GetBarName());
        }
        EXPECT_EQ(Section(record).GetBarLayer(1, 0)->GetBarCount(), Section(0).GetBarLayer(0, 0)->GetBarCount());
        EXPECT_GT(Section(record).GetFaceBarArea(2), 0.0);
    }
}

// Sets the chooser directly, without presenters or pages, so that what the design itself does
// after OK is seen alone: it compacts the layers and copies them to the other record.
TEST_F(FourFaceChain, TheDesignKeepsTheFirstRecordsFacesWhateverRecordGoverns) {
    // A decision that wrote its faces into the first record only: two layers of face 0 of which the
    // second is empty, 5 D22 on face 2.
    chooser.run = [&](int, CRcArrangeDesign& d) {
        EXPECT_EQ(d.m_nChosenSection[0], 1);
        CRcBase& first = *d.m_pSections[0]->GetSection();
        first.SetLayerCount(0, 2);
        first.GetBarLayer(0, 0)->SetBarName("D22");
        first.GetBarLayer(0, 0)->SetBarCount(6);
        first.GetBarLayer(0, 0)->SetLayerArea(6 * 387.1);
        // A layer without area counts as empty. Face 0 goes in with two layers and must come out
        // with one, the 6 D22, in both records.
        first.GetBarLayer(0, 1)->SetLayerArea(0.0);
        first.SetLayerCount(2, 1);
        first.GetBarLayer(2, 0)->SetBarName("D22");
        first.GetBarLayer(2, 0)->SetBarCount(5);
        first.GetBarLayer(2, 0)->SetLayerArea(5 * 387.1);
        return 1;
    };
    ASSERT_EQ(design.SelectArrangement(&cancelled), 1);
    for (int record = 0; record < 2; ++record) {
        ASSERT_EQ(Section(record).GetLayerCount(0), 1) << "compacted, record " << record;
        EXPECT_EQ(Section(record).GetBarLayer(0, 0)->GetBarCount(), 6);
        ASSERT_EQ(Section(record).GetLayerCount(2), 1);
        EXPECT_EQ(Section(record).GetBarLayer(2, 0)->GetBarCount(), 5);
    }
}

// The two refusals come from different steps. An open edit makes the apply step fail, and the page
// gives the message; once every page applies, the check itself finds the face without bars.
TEST_F(FourFaceChain, ACheckStopsAtAFaceWithoutBarsAndAnOpenEditStopsItWithThePagesMessage) {
    Run([&](FourFaceDecidePresenter& decide, std::vector<SteelDecidePageLogic>& pages) {
        // An edit left open on the "右側" page.
        pages[2].SetEditOpen(true);
        EXPECT_FALSE(decide.Check(viewer, [&] { return ApplyAll(pages); }));
        pages[2].SetEditOpen(false);
        // The side face emptied.
        editgrid::Edit edit{1, 3, "0", false};
        // Row 1, column 3 is the bar count of the first layer; "0" leaves face 2 without bars.
        pages[1].ValidateEdit(edit);
        EXPECT_FALSE(decide.Protocol().OkEnabled());
        EXPECT_FALSE(decide.Check(viewer, [&] { return ApplyAll(pages); }));
        return false;
    });
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "右側 の配筋の変更が未確定です");
    EXPECT_EQ(messages.Shown()[0].caption, "断面変化後の配筋");
    EXPECT_EQ(messages.Shown()[1].text, "左側側鉄筋が設定されていません");
    // Neither check got as far as showing stresses.
    EXPECT_TRUE(viewer.sheets.empty());
}

TEST_F(FourFaceChain, DetailedPositionsAreEditedWithoutThePartnersAndCopiedToItAtTheCheck) {
    design.m_nDetailAllowed = 1;
    Run([&](FourFaceDecidePresenter& decide, std::vector<SteelDecidePageLogic>& pages) {
        EXPECT_TRUE(decide.DetailEnabled());
        EXPECT_FALSE(decide.DeleteDetailEnabled());
        // Enables OK first, so that finding it disabled after Detail shows that the detailed
        // positions call for a new check.
        decide.Protocol().CheckDone();
        std::array<bool, 4> handed{};
        // Detail applies the pages, then hands the callback a presenter with the layouts;
        // returning true stands for OK in that dialog.
        EXPECT_TRUE(decide.Detail([&] { return ApplyAll(pages); },
                                  [&](rebardetail::RebarDetailPresenter& detail) {
                                      for (int face = 0; face < 4; ++face)
                                          handed[static_cast<std::size_t>(face)] = detail.Layout(face) != nullptr;
                                      return true;
                                  }));
        EXPECT_EQ(handed, (std::array<bool, 4>{true, false, true, true})) << "the merged partner gets no layout";
        EXPECT_EQ(Section(0).GetUseLevel2Layouts(), 1);
        EXPECT_TRUE(decide.DeleteDetailEnabled());
        EXPECT_FALSE(decide.Protocol().OkEnabled());
        // Face 0's first bar moved; the check hands it to face 1.
        Section(0).GetFaceLevel2Layout(0)->GetLayer(0)->SetBarPosition(0, -400.0, 0);
        EXPECT_TRUE(decide.Check(viewer, [&] { return ApplyAll(pages); }));
        // Face 1 had no layout of its own to edit; the check gave it face 0's, with the first bar
        // at -400.
        EXPECT_DOUBLE_EQ(Section(0).GetFaceLevel2Layout(1)->GetLayer(0)->GetBarPosition(0), -400.0);
        decide.Protocol().Accept();
        return true;
    });
    EXPECT_EQ(Section(1).GetUseLevel2Layouts(), 1) << "the copy carries the positions";
}

// Two different layers of undoing: going back clears the detailed positions for the next round,
// while cancelling the whole design restores the flag and the layout that the section held before
// it started.
TEST_F(FourFaceChain, BackDropsTheRoundsPositionsAndCancelPutsBackThoseHeldBefore) {
    design.m_nDetailAllowed = 1;
    // The section held detailed positions before the design.
    Section(0).SetUseLevel2Layouts(1);
    Section(0).SetFaceLevel2Layout(0, Section(0).BuildFaceLevel2Layout(0));
    ASSERT_NE(Section(0).GetFaceLevel2Layout(0), nullptr);
    // Starts true, so the test fails if the second round is not reached.
    bool detailedAfterBack = true;
    const int result = Run([&](FourFaceDecidePresenter& decide, std::vector<SteelDecidePageLogic>&) {
        if (backs == 0) {
            decide.Protocol().Back();  // "選択に戻る(&B)"
            return false;
        }
        detailedAfterBack = Section(0).GetUseLevel2Layouts() != 0;
        return false;  // Cancel confirmed: the back flag is still set
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(detailedAfterBack);
    EXPECT_EQ(Section(0).GetUseLevel2Layouts(), 1);
    EXPECT_NE(Section(0).GetFaceLevel2Layout(0), nullptr);
}

TEST_F(FourFaceChain, DeletingTheDetailedPositionsAsksFirst) {
    design.m_nDetailAllowed = 1;
    Section(0).SetUseLevel2Layouts(1);
    Run([&](FourFaceDecidePresenter& decide, std::vector<SteelDecidePageLogic>&) {
        decide.Protocol().CheckDone();
        messages.Script(platform::MessageAnswer::No);
        // With No, the positions stay and the check remains valid, so OK is still enabled; after
        // Yes the check no longer stands and OK goes off.
        EXPECT_FALSE(decide.DeleteDetail());
        EXPECT_TRUE(decide.Protocol().OkEnabled());
        messages.Script(platform::MessageAnswer::Yes);
        EXPECT_TRUE(decide.DeleteDetail());
        EXPECT_EQ(Section(0).GetUseLevel2Layouts(), 0);
        EXPECT_FALSE(decide.DeleteDetailEnabled());
        EXPECT_FALSE(decide.Protocol().OkEnabled());
        return false;
    });
    ASSERT_GE(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか");
}

// The detailed flag is set, yet the delete button is off too: both buttons depend on
// `m_nDetailAllowed`, which this test leaves unset. Detail returns false even with a callback that
// would accept.
TEST_F(FourFaceChain, WithoutLeaveForDetailedBarsBothButtonsAreOff) {
    Section(0).SetUseLevel2Layouts(1);
    Run([&](FourFaceDecidePresenter& decide, std::vector<SteelDecidePageLogic>&) {
        EXPECT_FALSE(decide.DetailEnabled());
        EXPECT_FALSE(decide.DeleteDetailEnabled());
        EXPECT_FALSE(decide.Detail({}, [](rebardetail::RebarDetailPresenter&) { return true; }));
        return false;
    });
}

}  // namespace
