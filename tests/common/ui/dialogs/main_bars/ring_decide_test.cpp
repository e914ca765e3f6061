// The decision dialogs of the ovals (346) and the rounded rectangle (347) without their windows: a
// candidate's rings (divisions and areas worked by hand from the ring rule: an arc of d divisions
// carries d − 1 bars, a straight part of n divisions n + 1), the divisions' and covers' ranges, the
// columns that edit, the dimension text and the figure.

#include "common/graphics/surface/recording_surface.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/ui/dialogs/main_bars/ring_decide_presenter.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "main_bar_fixture.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;
using mainbars::RingDecidePresenter;
using mainbars_test::Candidate;
using mainbars_test::kD25;
using mainbars_test::kD25Area;
using mainbars_test::MainBarTest;

// A ring candidate: `arcs` arc bars in all, `horizontal` and `vertical` straight-part counts.
std::unique_ptr<CRcNeedAsRecord> RingCandidate(int arcs, int horizontal, int vertical) {
    // The total agrees with the ring rule. For 24, 10 and 0 it is 24 + 2 × 10 = 44 bars; counted
    // by parts, two half circles of 12 divisions carry 2 × 11 and two straight parts of 10
    // divisions carry 2 × 11.
    auto record = Candidate(kD25, arcs + 2 * (horizontal + vertical));
    record->m_nArcBars = arcs;
    // The horizontal count travels in the set count and the vertical one in the width bars; the
    // tests read them back from the ring as m_nHorizontalBars and m_nVerticalBars.
    record->m_nSetCount = horizontal;
    record->m_nWidthBars = vertical;
    return record;
}

// Drives a presenter as the grid would: Open puts a section and a candidate table in place, Commit
// sends one cell edit, and Ring reads what the presenter has written into the section's layers.
class RingDecide : public MainBarTest {
protected:
    // The section and the table have to be in place before the presenter opens, because opening
    // already lays the candidate's rings out in the section: the tests read them without any edit
    // in between.
    void Open(RingDecidePresenter& decide, std::unique_ptr<CRcBase> section, int arcs, int horizontal, int vertical) {
        UseSection(std::move(section));
        // Both layer options of the single bar size D25 get the same counts, so a difference
        // between the rings comes from the presenter's halving and not from the table.
        FillTable(0, 2, 1, kD25, [=](int, int) { return RingCandidate(arcs, horizontal, vertical); });
        decide.Open(&design, 0, 1, 1);  // 1.5段
    }
    // The layer must exist and be a koban layer, since a failed pointer cast gives null, which is
    // dereferenced here. The rounded rectangle's layers are read through the same type.
    const CRcSteelBarKobanInfo& Ring(int i) { return *dynamic_cast<CRcSteelBarKobanInfo*>(Section().GetBarLayer(0, i)); }
    // ValidateEdit works on the edit in place: it sets the cancel flag and may put another text
    // into the cell. The edit is returned so that a test can look at both.
    editgrid::Edit Commit(RingDecidePresenter& decide, int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        decide.ValidateEdit(edit);
        return edit;
    }
};

TEST_F(RingDecide, AHorizontalOvalOfOneAndAHalfLayers) {
    RingDecidePresenter decide(RingDecidePresenter::Kind::Oval);
    // The first argument is the height and the second the width, so this oval is 2500 wide and
    // 1000 high with R = 1000 / 2 = 500.
    Open(decide, std::make_unique<CRcHKoban>(1000.0, 2500.0, 0.0, 0.0), 24, 10, 0);
    // Stops the test here if a layer is missing, because Ring needs both layers to exist.
    ASSERT_EQ(decide.LayerCount(), 2);
    // Layer 1: 24 / 2 = 12 divisions a half circle (24 bars on the arcs), 10 straight divisions;
    // layer 2 halved: 6 (12 bars) and 5.
    EXPECT_EQ(Ring(0).m_nSpacesPerArc, 12);
    EXPECT_EQ(Ring(0).m_nArcBars, 24);
    EXPECT_EQ(Ring(0).m_nHorizontalBars, 10);
    EXPECT_EQ(Ring(0).m_nVerticalBars, 0);
    EXPECT_EQ(Ring(1).m_nSpacesPerArc, 6);
    EXPECT_EQ(Ring(1).m_nArcBars, 12);
    EXPECT_EQ(Ring(1).m_nHorizontalBars, 5);
    // The first ring's cover is 100, so the half layer lies 80 further in.
    EXPECT_DOUBLE_EQ(Ring(1).GetCover(), 180.0);
    // Areas: layer 1 2 × 11a (arcs) + 2 × 11a (straight parts) = 44a, layer 2 2 × 5a + 2 × 6a = 22a.
    EXPECT_NEAR(Ring(0).GetLayerArea(), 44 * kD25Area, 1e-6);
    EXPECT_NEAR(Ring(1).GetLayerArea(), 22 * kD25Area, 1e-6);
    // The sum over both rings: 44 + 22 = 66 bars of 506.7 each give 33442.2, padded to ten
    // characters.
    EXPECT_EQ(decide.Texts().as, "   33442.2");

    const editgrid::StyledLayout grid = decide.BuildLayout();
    // Two heading rows and three layer rows. The third layer row is there although 1.5 layers fill
    // only two of them.
    EXPECT_EQ(grid.rows, 5);
    EXPECT_EQ(grid.cols, 8);
    EXPECT_EQ(grid.fixedRows, 2);
    const char* top[] = {"段数", "do(mm)", "鉄筋径", "Ｒ部(半円分)", "Ｒ部(半円分)", "直線部(片側分)", "直線部(片側分)", "As(mm2)"};
    const char* below[] = {"段数", "do(mm)", "鉄筋径", "分割", "ﾋﾟｯﾁ(mm)", "分割", "ﾋﾟｯﾁ(mm)", "As(mm2)"};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(grid.Text(0, col), top[col]);
        EXPECT_EQ(grid.Text(1, col), below[col]);
    }
    EXPECT_EQ(grid.Text(2, 1), "     100.0") << "covers and pitches as formatted";
    EXPECT_EQ(grid.Text(2, 3), "12");
    // The arc pitch along the bar circle 2π(500 − 100) / 24 = 104.7; the straight 1500 / 10.
    EXPECT_EQ(grid.Text(2, 4), "     104.7");
    // The straight part is what the two half circles leave of the width, 2500 − 1000 = 1500,
    // shared by 10 divisions.
    EXPECT_EQ(grid.Text(2, 6), "     150.0");
    // The half layer's own area, 22 × 506.7. Unlike the covers and pitches, it stands in the cell
    // without padding.
    EXPECT_EQ(grid.Text(3, 7), "11147.4");
    // Pitches and area are results, and they keep their colour even in the row that has no layer.
    for (const int col : {4, 6, 7}) EXPECT_EQ(grid.BackOf(4, col), editgrid::kCyan) << col;
    // Cover, bar size and the two division counts are the inputs; the closed columns are the
    // layer's name and the values worked out from these inputs.
    for (const int col : {1, 2, 3, 5}) EXPECT_TRUE(decide.CanEdit(2, col)) << col;
    for (const int col : {0, 4, 6, 7}) EXPECT_FALSE(decide.CanEdit(2, col)) << col;
    EXPECT_FALSE(decide.CanEdit(4, 1)) << "no third layer";
    EXPECT_EQ(decide.DimensionText(), "部材幅 B =    2500.0 mm\r\n部材高 H =    1000.0 mm\r\n半径 R =     500.0 mm");
}

TEST_F(RingDecide, TheOvalsRangesAndAVerticalOvalsStraightParts) {
    RingDecidePresenter decide(RingDecidePresenter::Kind::Oval);
    Open(decide, std::make_unique<CRcVKoban>(2500.0, 1000.0, 0.0, 0.0), 24, 0, 8);
    EXPECT_EQ(Ring(0).m_nVerticalBars, 8);
    EXPECT_EQ(Ring(0).m_nHorizontalBars, 0);
    EXPECT_EQ(Ring(1).m_nVerticalBars, 4);
    // do below R = 500.
    const editgrid::Edit atR = Commit(decide, 2, 1, "500");
    // The upper bound is exclusive: with a cover of 500 the bar circle's radius, 500 − 500, would
    // be zero. The refused text gives way to the cover held before.
    EXPECT_TRUE(atR.cancel);
    EXPECT_EQ(atR.text, "     100.0");
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, "0.0以上500.0より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().back().caption, "配筋の設定");
    // At least two divisions a half circle.
    EXPECT_TRUE(Commit(decide, 2, 3, "1").cancel);
    EXPECT_EQ(messages.Shown().back().text, "2以上30000以下 の範囲で入力してください");
    EXPECT_FALSE(Commit(decide, 2, 3, "2").cancel);
    // Two divisions on each of the two half circles make 4 arc bars, so the stored bar count
    // follows the edited division count.
    EXPECT_EQ(Ring(0).m_nArcBars, 4);
    // Column 5 is the vertical parts of a vertical oval.
    EXPECT_FALSE(Commit(decide, 2, 5, "3").cancel);
    EXPECT_EQ(Ring(0).m_nVerticalBars, 3);
    EXPECT_EQ(Ring(0).m_nHorizontalBars, 0);
    // One above the inclusive upper limit. The straight parts start at 0, whereas the half circles
    // need at least 2.
    EXPECT_TRUE(Commit(decide, 2, 5, "30001").cancel);
    EXPECT_EQ(messages.Shown().back().text, "0以上30000以下 の範囲で入力してください");
}

TEST_F(RingDecide, TheRoundedRectangleTakesNoCornerBarsAndItsVerticalParts) {
    RingDecidePresenter decide(RingDecidePresenter::Kind::Rounded);
    // The arguments are height 1200, width 900 and corner radius 150, as the dimension text at the
    // end shows.
    Open(decide, std::make_unique<CRcRRectangle>(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0), 24, 4, 6);
    // A quarter circle: 24 / 4 = 6 divisions, halved in the half layer (24 / 8 = 3).
    EXPECT_EQ(Ring(0).m_nSpacesPerArc, 6);
    EXPECT_EQ(Ring(1).m_nSpacesPerArc, 3);
    // Four quarter circles of 3 divisions each.
    EXPECT_EQ(Ring(1).m_nArcBars, 12);
    EXPECT_EQ(Ring(0).m_nHorizontalBars, 4);
    EXPECT_EQ(Ring(0).m_nVerticalBars, 6);
    EXPECT_EQ(Ring(1).m_nVerticalBars, 3);
    const editgrid::StyledLayout grid = decide.BuildLayout();
    // Two columns more than the oval, because the horizontal and the vertical parts each have
    // their own divisions and pitch.
    EXPECT_EQ(grid.cols, 10);
    EXPECT_EQ(grid.Text(0, 3), "Ｒ部(90度分)");
    EXPECT_EQ(grid.Text(0, 5), "水平部(片側分)");
    EXPECT_EQ(grid.Text(0, 7), "鉛直部(片側分)");
    EXPECT_EQ(grid.Text(2, 7), "6");
    EXPECT_TRUE(decide.CanEdit(2, 7));
    EXPECT_FALSE(decide.CanEdit(2, 8));
    // Zero is accepted for a corner, unlike the oval's half circle, and leaves the ring without
    // arc bars.
    EXPECT_FALSE(Commit(decide, 2, 3, "0").cancel);
    EXPECT_EQ(Ring(0).m_nArcBars, 0);
    EXPECT_FALSE(Commit(decide, 2, 7, "2").cancel);
    EXPECT_EQ(Ring(0).m_nVerticalBars, 2);
    // do below the smaller of B and H.
    EXPECT_TRUE(Commit(decide, 2, 1, "900").cancel);
    EXPECT_EQ(messages.Shown().back().text, "0.0以上900.0より小 の範囲で入力してください");
    EXPECT_EQ(decide.DimensionText(), "部材幅 B =     900.0 mm\r\n部材高 H =    1200.0 mm\r\n半径 R =     150.0 mm");
}

TEST_F(RingDecide, EveryCommitDisablesOk) {
    RingDecidePresenter decide(RingDecidePresenter::Kind::Oval);
    Open(decide, std::make_unique<CRcHKoban>(1000.0, 2500.0, 0.0, 0.0), 24, 10, 0);
    // The edits cover different outcomes: 120 is a valid cover, 600 is refused because it is
    // beyond R = 500, and 12 and D25 are what the first layer already has. OK has to go out even
    // when nothing changes.
    for (const auto& [col, text] : {std::pair{1, "120"}, std::pair{1, "600"}, std::pair{3, "12"}, std::pair{2, "D25"}}) {
        // Repeated for each edit; with a single call ahead of the loop, the later edits could pass
        // on the state left by the first.
        decide.Protocol().CheckDone();
        Commit(decide, 2, col, text);
        EXPECT_FALSE(decide.Protocol().OkEnabled()) << col << " " << text;
    }
}

TEST_F(RingDecide, TheFigureDrawsEachRingTakenInByItsCover) {
    RingDecidePresenter decide(RingDecidePresenter::Kind::Oval);
    Open(decide, std::make_unique<CRcHKoban>(1000.0, 2500.0, 0.0, 0.0), 24, 10, 0);
    // In this map mode y grows upwards, so the smallest y is the ring's bottom edge.
    RecordingSurface surface(graphics::MapMode::LoMetric);
    // 2500 × 1000 in 3000 × 2000: min(0.9·2000/1000, 0.9·3000/2500) = 1.08.
    EXPECT_DOUBLE_EQ(decide.DrawFigure(surface, 3000, 2000), 1.08);
    std::vector<std::vector<graphics::Point>> rings;
    // The bar colour tells the rings from other shapes drawn on the surface.
    for (const auto& call : surface.Calls())
        if (call.kind == RecordingSurface::CallKind::DrawPolygon && call.pen.colour == mainbars::kBarRed)
            rings.push_back(call.points);
    ASSERT_EQ(rings.size(), 2u);
    // The first ring spans (2500 − 200) × 1.08 = 2484 about x 1500, (1000 − 200) × 1.08 = 864 about y 1000.
    int left = 1 << 20, right = -left, bottom = 1 << 20, top = -bottom;
    // Takes the ring's bounding box; the starting values lie far outside the 3000 × 2000 area, so
    // the first point replaces them all.
    for (const auto& p : rings[0]) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // Half of the spans: 2484 / 2 = 1242 and 864 / 2 = 432.
    EXPECT_EQ(left, 1500 - 1242);
    EXPECT_EQ(right, 1500 + 1242);
    EXPECT_EQ(bottom, 1000 - 432);
    EXPECT_EQ(top, 1000 + 432);
}

TEST_F(RingDecide, TheTextAndFigureTakeTheGoverningRecordsSection) {
    RingDecidePresenter decide(RingDecidePresenter::Kind::Oval);
    UseSection(std::make_unique<CRcHKoban>(1000.0, 2500.0, 0.0, 0.0));
    // The second record, an oval of 3000 × 1200, governs.
    UseSection(std::make_unique<CRcHKoban>(1200.0, 3000.0, 0.0, 0.0), true);
    // Both entries point at record index 1, and they are set before Open, which picks the section
    // to lay the rings in.
    design.m_nChosenSection = {1, 1};
    FillTable(0, 2, 1, kD25, [](int, int) { return RingCandidate(24, 10, 0); });
    decide.Open(&design, 0, 1, 1);
    EXPECT_EQ(Section(1).GetLayerCount(0), 2);
    EXPECT_EQ(Section(0).GetLayerCount(0), 0) << "the first record is left alone";
    EXPECT_EQ(decide.Heading(), "B-B断面 下側鉄筋");
    EXPECT_EQ(decide.DimensionText(), "部材幅 B =    3000.0 mm\r\n部材高 H =    1200.0 mm\r\n半径 R =     600.0 mm");
    RecordingSurface surface(graphics::MapMode::LoMetric);
    // 3000 × 1200 in 3000 × 2000: min(0.9·2000/1200, 0.9·3000/3000) = 0.9 (the first record's 2500 × 1000
    // would give 1.08).
    EXPECT_DOUBLE_EQ(decide.DrawFigure(surface, 3000, 2000), 0.9);
    std::vector<graphics::Point> ring;
    // Only the first red polygon, the outer ring, is kept; otherwise the inner ring would
    // overwrite it and the spans would come out smaller.
    for (const auto& call : surface.Calls())
        if (call.kind == RecordingSurface::CallKind::DrawPolygon && call.pen.colour == mainbars::kBarRed && ring.empty())
            ring = call.points;
    ASSERT_FALSE(ring.empty());
    // The outer ring spans (3000 − 200) × 0.9 = 2520 about x 1500 and (1200 − 200) × 0.9 = 900 about y 1000
    // (coordinates truncated).
    int left = 1 << 20, right = -left, bottom = 1 << 20, top = -bottom;
    for (const auto& p : ring) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // The tolerance still tells the records apart: the first record's ring at this scale would
    // reach only 2300 × 0.9 / 2 = 1035 to each side.
    EXPECT_NEAR(left, 1500 - 1260, 1);
    EXPECT_NEAR(right, 1500 + 1260, 1);
    EXPECT_NEAR(bottom, 1000 - 450, 1);
    EXPECT_NEAR(top, 1000 + 450, 1);
}

}  // namespace
