// The decision dialog of the two-face sections (721) without its window: both faces laid from their
// candidates (real and whole counts and the rounded areas worked by hand), the edits and their
// ranges, the input modes, the active face that the grids' focus chooses, and the check that wants
// bars on both faces and shows one stress page per face.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/text/design_rounding.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/pair_decide_presenter.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "main_bar_fixture.h"

#include <gtest/gtest.h>

namespace {

using mainbars::ChosenCell;
using mainbars::PairDecidePresenter;
using mainbars_test::Candidate;
using mainbars_test::kD22;
using mainbars_test::kD22Area;
using mainbars_test::MainBarTest;

// Fixture for a section with bars on two faces. Tests type into the grid through Commit and read
// the outcome from the section itself through Layer, so a value that only reached the grid would
// not pass.
class PairDecide : public MainBarTest {
protected:
    void SetUp() override {
        MainBarTest::SetUp();
        // Height 1000 and width 800 set the limits met below: a cover must stay under half the
        // height, 500, and a pitch may reach the width, 800.
        UseSection(std::make_unique<CRcRectangleDbl>(1000.0, 800.0, 0.0, 0.0));
        // Face 0: 7 bars of D22 in every option; face 1: 4 bars.
        FillTable(0, 3, 1, kD22, [](int, int bar) { return Candidate(bar, 7); });
        FillTable(1, 3, 1, kD22, [](int, int bar) { return Candidate(bar, 4); });
    }
    // FillTable numbers its keys from 2, so the second index 1 picks key 3 and 0 picks key 2. A
    // full layer then holds 2 × count / key bars.
    void Open() { decide.Open(&design, {ChosenCell{0, 1}, ChosenCell{0, 0}}, 1); }  // 1.5段 above, 1段 below
    const CRcSteelBarInfo& Layer(int face, int i) { return *Section().GetBarLayer(face, i); }
    // ValidateEdit changes the edit it is given: a refusal sets cancel and may put the old text
    // back, so the edit is returned for inspection. Row 0 holds the headings, so row 1 is the
    // first layer.
    editgrid::Edit Commit(int face, int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        decide.ValidateEdit(face, edit);
        return edit;
    }
    PairDecidePresenter decide;
};

TEST_F(PairDecide, SevenBarsInALayerAndAHalfAreFourAndTwo) {
    // Must be set before Open, which then starts in pitch input, where fractional counts carry the
    // area.
    design.m_nPitchPriority = 1;
    Open();
    ASSERT_EQ(decide.LayerCount(0), 2);
    ASSERT_EQ(decide.LayerCount(1), 1);
    // 2 × 7 / 3 = 4.667 and its half 2.333; whole counts 4 and 2.
    EXPECT_NEAR(Layer(0, 0).GetRealCount(), 14.0 / 3.0, 1e-12);
    // The 7 is the candidate's whole count; its needed 6.75 bars would give 4.5 and 2.25 instead.
    EXPECT_NEAR(Layer(0, 1).GetRealCount(), 7.0 / 3.0, 1e-12);
    EXPECT_EQ(Layer(0, 0).GetBarCount(), 4);
    EXPECT_EQ(Layer(0, 1).GetBarCount(), 2);
    // Areas rounded to 0.1 mm²: 387.1 × 14/3 = 1806.47 → 1806.5, 387.1 × 7/3 = 903.23 → 903.2.
    EXPECT_DOUBLE_EQ(Layer(0, 0).GetLayerArea(), RoundDesignValue(1806.5, 1));
    EXPECT_DOUBLE_EQ(Layer(0, 1).GetLayerArea(), RoundDesignValue(903.2, 1));
    // The sum of the rounded layer areas, 1806.5 + 903.2, padded on the left to ten characters.
    EXPECT_EQ(decide.Texts().as, "    2709.7");
    const editgrid::StyledLayout grid = decide.BuildLayout(0);
    // One heading row and three layer rows, although this face fills only two of them.
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.cols, 8);
    EXPECT_EQ(grid.fixedCols, 2);
    const char* headings[] = {"位置", "段数", "do(mm)", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(mm2)"};
    for (int col = 0; col < 8; ++col) EXPECT_EQ(grid.Text(0, col), headings[col]);
    EXPECT_EQ(grid.Text(1, 0), "上");
    EXPECT_EQ(grid.Text(2, 0), "上");
    EXPECT_EQ(grid.Text(1, 4), "4.7");
    EXPECT_EQ(grid.colWidths, (std::vector<int>{450, 500, 800, 700, 800, 900, 900, 1000}));
    EXPECT_EQ(grid.currentCol, 2);

    // In count input the whole counts give the area: (4 + 2) × 387.1 = 2322.6.
    decide.ToggleMode();
    EXPECT_NEAR(Section().GetFaceBarArea(0), 2322.6, 1e-9);
    EXPECT_EQ(decide.BuildLayout(0).Text(1, 4), "4");
}

TEST_F(PairDecide, CountInputTruncatesAfterAHundredThousandth) {
    design.m_nPitchPriority = 1;
    Open();
    // Written straight into the layers to sit on both sides of the tolerance: 4.99998 + 0.00001
    // stays below 5 and gives 4, while 4.999995 + 0.00001 passes it and gives 5.
    Section().GetBarLayer(0, 0)->SetRealCount(4.99998);
    Section().GetBarLayer(0, 1)->SetRealCount(4.999995);
    // Enables OK first, so that the later expectation shows the mode change withdrawing it.
    decide.Protocol().CheckDone();
    decide.ToggleMode();
    EXPECT_EQ(Layer(0, 0).GetBarCount(), 4);
    EXPECT_EQ(Layer(0, 1).GetBarCount(), 5);
    EXPECT_FALSE(decide.Protocol().OkEnabled());
    // The caption names the mode the button leads to, not the current one.
    EXPECT_STREQ(decide.ModeCaption(), "ﾋﾟｯﾁ入力に変更");
}

TEST_F(PairDecide, EditsAreCheckedAndARefusalIgnoresTheNextFocusNotice) {
    Open();
    const editgrid::Edit half = Commit(0, 1, 2, "500");
    EXPECT_TRUE(half.cancel);
    EXPECT_EQ(half.text, "100.0");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.0以上500.0より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");
    // The message box hands focus back to a grid, and that notice must not switch the active face.
    // Each refusal with a message is followed by one such notice here.
    EXPECT_FALSE(decide.OnGridFocus(1)) << "the grid's focus after the message";
    EXPECT_EQ(decide.ActiveFace(), 0);

    EXPECT_TRUE(Commit(0, 1, 4, "30001").cancel);
    EXPECT_EQ(messages.Shown().back().text, "0以上30000以下 の範囲で入力してください");
    EXPECT_FALSE(decide.OnGridFocus(1));
    EXPECT_FALSE(Commit(0, 1, 4, "6").cancel);
    EXPECT_EQ(Layer(0, 0).GetBarCount(), 6);

    decide.ToggleMode();  // pitch input
    // Zero is outside the pitch range, since the count is the width divided by the pitch: 200
    // gives 800 / 200 = 4.
    EXPECT_TRUE(Commit(0, 1, 5, "0").cancel);
    EXPECT_EQ(messages.Shown().back().text, "0.0より大800.0以下 の範囲で入力してください");
    EXPECT_FALSE(decide.OnGridFocus(0));
    EXPECT_FALSE(Commit(0, 1, 5, "200").cancel);
    EXPECT_DOUBLE_EQ(Layer(0, 0).GetRealCount(), 4.0);
    EXPECT_EQ(Layer(0, 0).GetBarCount(), 4);

    // From a passed check, the next three edits show what withdraws OK: a standard pitch and an
    // unknown bar leave it, a new bar size does not.
    decide.Protocol().CheckDone();
    EXPECT_FALSE(Commit(0, 1, 6, "800").cancel) << "a standard pitch as wide as the member";
    EXPECT_DOUBLE_EQ(Layer(0, 0).GetStandardSpacing(), 800.0);
    EXPECT_TRUE(decide.Protocol().OkEnabled());
    EXPECT_TRUE(Commit(0, 1, 3, "D99").cancel) << "a bar the table does not know";
    EXPECT_TRUE(decide.Protocol().OkEnabled());
    EXPECT_FALSE(Commit(0, 1, 3, "D25").cancel);
    EXPECT_FALSE(decide.Protocol().OkEnabled());
}

TEST_F(PairDecide, FocusingTheOtherGridShowsItsFace) {
    Open();
    EXPECT_EQ(decide.Texts().as, "    2322.6");
    // True reports that the active face changed; the repeated call below returns false because
    // face 1 is already active.
    EXPECT_TRUE(decide.OnGridFocus(1));
    EXPECT_EQ(decide.ActiveFace(), 1);
    // 2 × 4 / 2 = 4 bars of D22.
    EXPECT_EQ(decide.Texts().as, "    1548.4");
    EXPECT_FALSE(decide.OnGridFocus(1));
    // d of the lower face: 1000 − 100.
    EXPECT_EQ(decide.SectionText(), "部材幅 B =     800.0 mm\r\n部材高 H =    1000.0 mm\r\n有効高 d =     900.0 mm");
    graphics::RecordingSurface surface(graphics::MapMode::LoMetric);
    // 800 × 1000 in 2000 × 1500: scale 1.35; the lower face's layer 100 above the bottom:
    // 750 − (500 − 100) × 1.35 = 210.
    decide.DrawFigure(surface, 2000, 1500);
    int red = 0;
    // Only red lines are counted. The upper face has two layers with bars, so a total of one shows
    // that the figure draws the active face alone.
    for (const auto& call : surface.Calls()) {
        if (call.kind != graphics::RecordingSurface::CallKind::DrawLine || call.pen.colour != mainbars::kBarRed) continue;
        ++red;
        EXPECT_EQ(call.points[0].y, 210);
    }
    EXPECT_EQ(red, 1);
}

TEST_F(PairDecide, TheCheckStopsAtAFaceWithoutBars) {
    Open();
    // Zero is a valid count and raises no message on entry, so the single message expected below
    // comes from the check.
    Commit(1, 1, 4, "0");
    mainbars_test::RecordingViewer viewer;
    EXPECT_FALSE(decide.Check(viewer));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "下側鉄筋が設定されていません");
    // The upper face still has its bars, yet no page is shown: one empty face stops the whole
    // check.
    EXPECT_TRUE(viewer.sheets.empty());
    EXPECT_FALSE(decide.Protocol().OkEnabled());
}

}  // namespace
