// The decision dialog of rectangles, circles and trapezoids (416) without its window: the chosen
// candidate laid into layers (counts and areas worked by hand), the edits and their ranges, the
// pitch and count input, what leaves the check standing, the circle's restrictions, the dimension
// text and the figure, both taken from the governing section record's section.

#include "common/graphics/surface/recording_surface.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/rebar_decide_presenter.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "main_bar_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using graphics::RecordingSurface;
using mainbars_test::Candidate;
using mainbars_test::kD25;
using mainbars_test::kD25Area;
using mainbars_test::MainBarTest;

class RectDecide : public MainBarTest {
protected:
    void SetUp() override {
        MainBarTest::SetUp();
        UseSection(std::make_unique<CRcRectangleSingle>(1000.0, 800.0, 0.0, 0.0));
        // Keys 2 to 4 of D22 to D29 (indexes 5 to 7); each 15 bars.
        FillTable(0, 3, 3, 5, [](int, int bar) { return Candidate(bar, 15); });
    }
    // The candidate of key 3 (1.5段) and D25.
    void Open() { decide.Open(&design, 1, 1, 1); }
    const CRcSteelBarInfo& Layer(int i) { return *Section().GetBarLayer(0, i); }
    editgrid::Edit Commit(int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        decide.ValidateEdit(edit);
        return edit;
    }

    mainbars::RebarDecidePresenter decide;
};

TEST_F(RectDecide, OneAndAHalfLayersOfFifteenBarsAreTenAndFive) {
    Open();
    // key 3: a layer holds 2 × 15 / 3 = 10 bars, the half layer 5.
    ASSERT_EQ(decide.LayerCount(), 2);
    ASSERT_EQ(Section().GetLayerCount(0), 2);
    EXPECT_EQ(Layer(0).GetBarCount(), 10);
    EXPECT_EQ(Layer(1).GetBarCount(), 5);
    EXPECT_EQ(Layer(0).GetBarName(), "D25");
    EXPECT_DOUBLE_EQ(Layer(0).GetCover(), 100.0);
    EXPECT_DOUBLE_EQ(Layer(1).GetCover(), 180.0);
    // As = bar area × count: 10 × 506.7 and 5 × 506.7; the face 7600.5.
    EXPECT_NEAR(Layer(0).GetLayerArea(), 5067.0, 1e-9);
    EXPECT_NEAR(Layer(1).GetLayerArea(), 2533.5, 1e-9);
    EXPECT_NEAR(Section().GetFaceBarArea(0), 7600.5, 1e-9);
    // Pitch over the 800 mm width: 80.0 and 160.0; the standard pitch the same.
    EXPECT_NEAR(Layer(0).GetSpacing(), 80.0, 1e-9);
    EXPECT_NEAR(Layer(1).GetStandardSpacing(), 160.0, 1e-9);
    EXPECT_EQ(decide.Texts().as, "7600.5");
    EXPECT_EQ(decide.Texts().asn, "3000.0");
    EXPECT_EQ(decide.Heading(), "A-A断面 下側鉄筋");
    EXPECT_FALSE(decide.Protocol().OkEnabled());

    const editgrid::StyledLayout grid = decide.BuildLayout();
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.cols, 7);
    const char* headings[] = {"段数", "do(mm)", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(mm2)"};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(grid.Text(0, col), headings[col]);
    EXPECT_EQ(grid.Text(2, 0), "2段");
    EXPECT_EQ(grid.Text(1, 3), "10");
    EXPECT_EQ(grid.Text(2, 6), "2533.5");
    EXPECT_EQ(grid.BackOf(3, 6), editgrid::kCyan);
    EXPECT_EQ(grid.BackOf(1, 4), editgrid::kCyan) << "the pitch follows the count";
    EXPECT_FALSE(grid.HasBack(1, 3));
    EXPECT_EQ(grid.dropDowns.at(2).size(), 13u);
    EXPECT_EQ(grid.dropDowns.at(2)[6], (editgrid::DropDownItem{6, "D25"}));
}

TEST_F(RectDecide, EditsAreCheckedAgainstTheirRanges) {
    Open();
    // do: 0 is taken, half the depth is not.
    EXPECT_FALSE(Commit(1, 1, "0").cancel);
    EXPECT_DOUBLE_EQ(Layer(0).GetCover(), 0.0);
    const editgrid::Edit half = Commit(1, 1, "500");
    EXPECT_TRUE(half.cancel);
    EXPECT_EQ(half.text, "0.0");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.0以上500.0より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");

    // Counts in count input: 0 and 30000, not 30001.
    EXPECT_FALSE(Commit(2, 3, "0").cancel);
    EXPECT_EQ(Layer(1).GetBarCount(), 0);
    EXPECT_FALSE(Commit(2, 3, "30000").cancel);
    EXPECT_EQ(Layer(1).GetBarCount(), 30000);
    const editgrid::Edit many = Commit(2, 3, "30001");
    EXPECT_TRUE(many.cancel);
    EXPECT_EQ(many.text, "30000");
    EXPECT_EQ(messages.Shown().back().text, "0以上30000以下 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().back().caption, "配筋の設定");
    EXPECT_FALSE(decide.CanEdit(1, 4)) << "no pitch in count input";
    EXPECT_FALSE(decide.CanEdit(3, 1)) << "no third layer";
    EXPECT_FALSE(decide.CanEdit(1, 6));

    // The bar: one of the grade changes the layer's area; an unknown one nothing.
    EXPECT_FALSE(Commit(1, 2, "D29").cancel);
    EXPECT_NEAR(Layer(0).GetLayerArea(), 10 * 642.4, 1e-9);
    Commit(1, 2, "D99");
    EXPECT_EQ(Layer(0).GetBarName(), "D29");

    // Standard pitch 1.0 to the width in mm.
    EXPECT_TRUE(Commit(1, 5, "0.9").cancel);
    EXPECT_EQ(messages.Shown().back().text, "1.0以上800.0以下 の範囲で入力してください");
    EXPECT_FALSE(Commit(1, 5, "800").cancel);
    EXPECT_DOUBLE_EQ(Layer(0).GetStandardSpacing(), 800.0);
}

TEST_F(RectDecide, PitchInputRefusesTheCountAndASmallPitch) {
    design.m_nPitchPriority = 1;
    member.m_nBarGroupSetting = 1;  // the candidates' real counts
    Open();
    EXPECT_TRUE(decide.PitchInput());
    EXPECT_STREQ(decide.ModeCaption(), "本数入力に変更");
    EXPECT_FALSE(decide.CanEdit(1, 3)) << "the count follows the pitch";
    EXPECT_TRUE(decide.CanEdit(1, 4));
    EXPECT_EQ(decide.BuildLayout().BackOf(1, 3), editgrid::kCyan);
    // Real counts: 2 × 14.75 / 3 = 9.833 and its half 4.917 give the area.
    EXPECT_EQ(decide.BuildLayout().Text(1, 3), "9.8");
    EXPECT_NEAR(Section().GetFaceBarArea(0), 14.75 * kD25Area, 1e-6);

    const editgrid::Edit small = Commit(1, 4, "0.9");
    EXPECT_TRUE(small.cancel);
    EXPECT_EQ(messages.Shown().back().text, "1.0以上800.0以下 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().back().caption, "配筋の設定");
    // A pitch of 100: 800 / 100 = 8 bars in the layer.
    EXPECT_FALSE(Commit(1, 4, "100").cancel);
    EXPECT_NEAR(Layer(0).GetRealCount(), 8.0, 1e-9);
    EXPECT_EQ(Layer(0).GetBarCount(), 8);
}

TEST_F(RectDecide, CountInputTruncatesTheRealCountsAfterAHundredThousandth) {
    design.m_nPitchPriority = 1;
    Open();
    Section().GetBarLayer(0, 0)->SetRealCount(9.9999);
    Section().GetBarLayer(0, 1)->SetRealCount(9.999995);
    decide.ToggleMode();
    EXPECT_FALSE(decide.PitchInput());
    EXPECT_STREQ(decide.ModeCaption(), "ﾋﾟｯﾁ入力に変更");
    EXPECT_EQ(Layer(0).GetBarCount(), 9);
    EXPECT_EQ(Layer(1).GetBarCount(), 10);
    EXPECT_DOUBLE_EQ(Layer(1).GetRealCount(), 10.0);
    EXPECT_NEAR(Layer(0).GetSpacing(), 800.0 / 9.0, 1e-9);
    // Back to pitch input: pitches rounded to 0.1 mm (88.9), real counts from them.
    decide.ToggleMode();
    EXPECT_DOUBLE_EQ(Layer(0).GetSpacing(), 88.9);
    EXPECT_NEAR(Layer(0).GetRealCount(), 800.0 / 88.9, 1e-9);
}

// A real count no whole count can hold (a pitch of 1e-300 mm read from a document) becomes the largest
// count, not an undefined one; the check then refuses the layer as too close.
TEST_F(RectDecide, ARealCountBeyondTheIntegersBecomesTheLargestCount) {
    design.m_nPitchPriority = 1;
    Open();
    Section().GetBarLayer(0, 0)->SetRealCount(1e303);
    decide.ToggleMode();
    EXPECT_EQ(Layer(0).GetBarCount(), std::numeric_limits<int>::max());
}

TEST_F(RectDecide, OnlyTheStandardPitchLeavesTheCheckStanding) {
    Open();
    decide.Protocol().CheckDone();
    Commit(1, 5, "125");
    EXPECT_TRUE(decide.Protocol().OkEnabled()) << "a standard pitch names the arrangement";
    Commit(1, 5, "0");  // refused: still only the name
    EXPECT_TRUE(decide.Protocol().OkEnabled());
    Commit(1, 1, "120");
    EXPECT_FALSE(decide.Protocol().OkEnabled()) << "a cover changes it";
    decide.Protocol().CheckDone();
    Commit(1, 1, "600");  // refused, all the same
    EXPECT_FALSE(decide.Protocol().OkEnabled());
    decide.Protocol().CheckDone();
    decide.ToggleMode();
    EXPECT_FALSE(decide.Protocol().OkEnabled());
}

TEST_F(RectDecide, TheDimensionTextOfARectangle) {
    Open();
    // d = 1000 − (10·100 + 5·180) / 15 = 873.33.
    EXPECT_EQ(decide.DimensionText(),
              "部材幅 B =     800.0 mm\r\n部材高 H =    1000.0 mm\r\n有効高 d =     873.3 mm");
    records[0].SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 800.0, 400.0, 300.0));
    design.m_calc.m_pSection = records[0].GetSection();
    Open();
    EXPECT_EQ(decide.DimensionText(),
              "部材幅 B =     800.0 mm\r\n部材高 H =    1000.0 mm\r\n中空幅 Bo =     300.0 mm\r\n"
              "中空高 Ho =     400.0 mm\r\n有効高 d =     873.3 mm");
}

TEST_F(RectDecide, TheFigureDrawsOneRedLinePerLayerWithBarsAtItsCover) {
    design.m_nSignFilter = 1;  // M ≥ 0 only: the upper face in tension
    Open();
    Commit(2, 3, "0");  // the half layer emptied: not drawn
    RecordingSurface surface(graphics::MapMode::LoMetric);
    // Frame 2000 × 1500 (0.1 mm), section 800 × 1000: scale min(0.9·1500/1000, 0.9·2000/800) = 1.35.
    EXPECT_DOUBLE_EQ(decide.DrawFigure(surface, 2000, 1500), 1.35);
    std::vector<RecordingSurface::Call> red;
    for (const auto& call : surface.Calls())
        if (call.kind == RecordingSurface::CallKind::DrawLine && call.pen.colour == mainbars::kBarRed) red.push_back(call);
    ASSERT_EQ(red.size(), 1u);
    // do 100 from the top: 750 + (500 − 100) × 1.35 = 1290; 0.9 × 800 × 1.35 = 972 long about x 1000.
    EXPECT_EQ(red[0].points[0], (graphics::Point{514, 1290}));
    EXPECT_EQ(red[0].points[1], (graphics::Point{1486, 1290}));
}

class CircleDecide : public MainBarTest {
protected:
    void SetUp() override {
        MainBarTest::SetUp();
        design.m_nPitchPriority = 1;
        UseSection(std::make_unique<CRcCircle>(600.0, 0.0));
        FillTable(0, 1, 1, kD25, [](int, int bar) { return Candidate(bar, 24); });
    }
    mainbars::RebarDecidePresenter decide;
};

TEST_F(CircleDecide, ACircleCountsWholeBarsAndHasNoStandardPitch) {
    decide.Open(&design, 0, 0, 1);
    EXPECT_TRUE(decide.NoStandardPitch());
    EXPECT_FALSE(decide.PitchInput()) << "a circle works on whole counts";
    EXPECT_FALSE(decide.CanEdit(1, 5));
    EXPECT_TRUE(decide.CanEdit(1, 3));
    EXPECT_EQ(decide.BuildLayout().BackOf(1, 5), editgrid::kCyan);
    decide.ToggleMode();
    EXPECT_FALSE(decide.PitchInput()) << "the mode button is out of use";
    // 24 bars of D25: 12160.8; pitch along the bar circle 2π(600 − 100) / 24 = 130.9.
    EXPECT_NEAR(Section().GetFaceBarArea(0), 24 * kD25Area, 1e-9);
    EXPECT_EQ(decide.BuildLayout().Text(1, 4), "130.9");
    // Rs = d − R = (1200 − 100) − 600.
    EXPECT_EQ(decide.DimensionText(), "半径 R =     600.0 mm\r\n鉄筋半径 Rs =     500.0 mm");
}

TEST_F(CircleDecide, TheTextAndFigureTakeTheGoverningRecordsSection) {
    // Two records; the second, a circle of R 800, governs.
    UseSection(std::make_unique<CRcCircle>(800.0, 300.0), true);
    design.m_nChosenSection = {1, 1};
    decide.Open(&design, 0, 0, 1);
    EXPECT_EQ(Section(1).GetLayerCount(0), 1);
    EXPECT_EQ(Section(0).GetLayerCount(0), 0) << "the first record is left alone";
    EXPECT_EQ(decide.Heading(), "B-B断面 下側鉄筋");
    EXPECT_EQ(decide.DimensionText(),
              "半径 R =     800.0 mm\r\n中空半径 Ro =     300.0 mm\r\n鉄筋半径 Rs =     700.0 mm");
    RecordingSurface surface(graphics::MapMode::LoMetric);
    // Diameter 1600 in a 2000 × 2000 frame: 0.9 × 2000 / 1600.
    EXPECT_DOUBLE_EQ(decide.DrawFigure(surface, 2000, 2000), 1.125);
    int rings = 0;
    for (const auto& call : surface.Calls()) {
        if (call.kind != RecordingSurface::CallKind::DrawEllipse || call.pen.colour != mainbars::kBarRed) continue;
        ++rings;
        // Radius (800 − 100) × 1.125 = 787.5, truncated as every coordinate, about the centre 1000.
        EXPECT_EQ(call.rect.right - 1000, 787);
    }
    EXPECT_EQ(rings, 1);
}

}  // namespace
