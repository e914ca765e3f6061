// The footing's figures (check plan, pile arrangement, overload on the heel) on the recorder's report
// page (MM_TEXT at 254 dpi: 10 units a millimetre, y downward; line height 28), for the small
// abutment of the calculation tests: footing 6.0 along the bridge axis × 7.0 across it, wall BW 1.2 ×
// LW 4.0 offset −1.0 along and 0.5 across. Values worked by hand in figure coordinates (y upward).

#include "abutment/figures/footing/footing_figures.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/sketch/pile_draw_build.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/model/globals.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/pdf/pdf_surface.h"
#include "pier/figures/loads/load_figure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace abutment_footing_figures_test {
namespace {

using load_figure_test::AllTexts;
using load_figure_test::HasLine;
using load_figure_test::Kind;
using load_figure_test::OnPage;
using load_figure_test::Page;
using load_figure_test::PolygonsIn;
using load_figure_test::TextsNamed;

class AbutmentFootingFigure : public ::testing::Test {
protected:
    void SetUp() override {
        graphics::GetFigureContext() = graphics::FigureContext{};
        abutment::test::ConfigureSmallAbutment(model, {});
    }
    // A pile foundation with the small abutment's rows along the axis (−2.5, 0, 2.5) and five rows at
    // 1.5 m across it, piles 0.8 m in diameter, laid out for the footing's 6.0 × 7.0.
    void SetPiles() {
        model.SetFoundationType(1);
        abutment::test::SetSmallPileRows(model);
        abutment::CPileArrangement& piles = model.GetPileArrangement();
        piles.SetRowCount(1, 5);
        const double across[] = {-3.0, -1.5, 0.0, 1.5, 3.0};
        for (int j = 0; j < 5; ++j) piles.SetRowPosition(1, j, across[j]);
        piles.ResetMask();
        piles.CountPiles();
        piles.SetAxisLength(0, 6.0);
        piles.SetAxisLength(1, 7.0);
        model.GetPileDrawElementRoot(0).SetPileDiameter(0.8);
    }
    int CountTexts(const std::string& text) const { return static_cast<int>(TextsNamed(page, text).size()); }
    int Circles(int radius) const {
        int n = 0;
        for (const auto& call : page.CallsOf(Kind::DrawArc)) n += call.rect.right - call.rect.left == 2 * radius ? 1 : 0;
        return n;
    }
    void ExpectInsideBox(int width, int height) const {
        for (const auto& call : page.DrawingCalls())
            for (const graphics::Point& p : call.points)
                EXPECT_TRUE(p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height)
                    << static_cast<int>(call.kind) << " " << call.text << " at " << p.x << "," << p.y;
    }

    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    Page page;
};

// The pile arrangement's box 120 × 80 mm = 1200 × 800: g = 8, r = (int)(4.5 × 28) = 126;
//  s = min((1200 − 16 − 126)/6 = 176.3, (800 − 16 − 126)/7 = 94) = 94; the footing 564 × 658 about
//  cx = 8 + (1200 − 16 − 564 − 126)/2 + 282 = 537, cy = 8 + 126 + 0 + 329 = 463: x 255 … 819, y 134 … 792.
//  Along: edges ±3.0, rows −2.5, 0, 2.5 → 500, "2 @ 2500=5000", 500 at y 134 − 56 = 78.
//  Across: edges ±3.5, rows at 1.5 → 500, "4 @ 1500=6000", 500 at x 819 + 56 = 875.
//  Overall 7000 at x 819 + 126 = 945 and 6000 at y 134 − 126 = 8; 15 piles of radius (int)37.6 = 37.
TEST_F(AbutmentFootingFigure, PileArrangementAsWorkedByHand) {
    SetPiles();
    graphics::Rect box{0, 0, 1200, 800};
    ASSERT_EQ(abutment::figures::DrawPileArrangementFigure(model, page, box), 1);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 94.0);
    EXPECT_TRUE(HasLine(page, {255, 792}, {819, 792}));
    EXPECT_TRUE(HasLine(page, {255, 134}, {255, 792}));
    EXPECT_EQ(CountTexts("4 @ 1500=6000"), 1);
    EXPECT_EQ(CountTexts("2 @ 2500=5000"), 1);
    EXPECT_EQ(CountTexts("500"), 4);
    EXPECT_EQ(CountTexts("7000"), 1);
    EXPECT_EQ(CountTexts("6000"), 1);
    // The run of four across: from −3.0 (463 + 282 = 745) down to 3.0 (463 − 282 = 181) at x 875.
    EXPECT_TRUE(HasLine(page, {875, 181}, {875, 745}));
    EXPECT_TRUE(HasLine(page, {945, 134}, {945, 792}));
    EXPECT_TRUE(HasLine(page, {255, 8}, {819, 8}));
    EXPECT_EQ(Circles(37), 15);
    // The wall dotted: BW 1.2 × LW 4.0 about (537 − 94, 463 + 47) = (443, 510).
    const auto dotted = [&] {
        for (const auto& call : page.CallsOf(Kind::DrawLine))
            if (call.pen.style == graphics::LineStyle::Dot && call.points[0] == load_figure_test::At(387, 698)) return true;
        return false;
    };
    EXPECT_TRUE(dotted());
    ExpectInsideBox(1200, 800);
}

// A direct foundation keeps the footing, the wall and the overall dimensions, without piles or chains.
TEST_F(AbutmentFootingFigure, DirectFoundationHasNoPilesOrChains) {
    SetPiles();
    model.SetFoundationType(0);
    graphics::Rect box{0, 0, 1200, 800};
    ASSERT_EQ(abutment::figures::DrawPileArrangementFigure(model, page, box), 1);
    EXPECT_TRUE(page.CallsOf(Kind::DrawArc).empty());
    std::vector<std::string> texts = AllTexts(page);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"6000", "7000", "橋軸"}));
}

// The check plan's box 1400 × 1004: m1 = 40 + 56 = 96, m2 = 40 + 28 = 68; s = min((1400 − 164)/6,
//  (1004 − 164)/7 = 120) = 120; the footing 720 × 840 about cx = (1400 − 720 − 164)/2 + 360 + 68 = 686,
//  cy = 0 + 420 + 96 = 516: x 326 … 1046, y 96 … 936. One step along the axis from the start side:
//  step lines at 2.0 m (566) and 3.0 m (686), the far ones on the right edge. The wall about
//  (686 − 120, 516 + 60) = (566, 576), half widths 72 and 240. Cut lines from Y1 = 936 + 48 = 984 to
//  Y2 = 96 − 48 = 48 (Ａ at 494, Ｂ at 638), across from X1 = 278 to X2 = 1094 (Ｃ at 816, Ｄ at 336).
//  The width 7000 at x 1094 + 28 = 1122; the length 6000 at y 48 − 28 = 20, only with four sections.
TEST_F(AbutmentFootingFigure, CheckPlanWithTwoOrFourSections) {
    for (const int four : {0, 1}) {
        SCOPED_TRACE(four);
        page.Clear();
        graphics::Rect box{0, 0, 1400, 1004};
        ASSERT_EQ(abutment::figures::DrawFootingCheckPlanFigure(model, page, box, four), 1);
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 120.0);
        EXPECT_TRUE(HasLine(page, {326, 936}, {1046, 936}));
        EXPECT_TRUE(HasLine(page, {566, 936}, {566, 96}));
        EXPECT_TRUE(HasLine(page, {686, 936}, {686, 96}));
        const auto grey = PolygonsIn(page, graphics::Colour{192, 192, 192});
        ASSERT_EQ(grey.size(), 1u);
        EXPECT_EQ(grey[0], OnPage({{494, 816}, {638, 816}, {638, 336}, {494, 336}}));
        EXPECT_TRUE(HasLine(page, {494, 984}, {494, 48}));
        EXPECT_TRUE(HasLine(page, {638, 984}, {638, 48}));
        EXPECT_EQ(HasLine(page, {278, 816}, {1094, 816}), four != 0);
        EXPECT_EQ(HasLine(page, {278, 336}, {1094, 336}), four != 0);
        for (const char* letter : {"Ａ", "Ｂ"}) EXPECT_EQ(CountTexts(letter), 2) << letter;
        for (const char* letter : {"Ｃ", "Ｄ"}) EXPECT_EQ(CountTexts(letter), four != 0 ? 2 : 0) << letter;
        EXPECT_TRUE(HasLine(page, {1122, 96}, {1122, 936}));
        EXPECT_EQ(CountTexts("7000"), 1);
        EXPECT_EQ(CountTexts("6000"), four);
        EXPECT_EQ(HasLine(page, {326, 20}, {1046, 20}), four != 0);
        ExpectInsideBox(1400, 1004);
    }
}

// The heel beyond the wall: A-A's edge distance 6/2 − 1.0 − 1.2/2 = 1.4 m. A calculation position 1.6 m
// from the wall centre lies 1.0 m beyond the back face: "1000" to it and "400" on; one inside the wall
// leaves the heel whole. The loaded length is the heel (constant thickness).
TEST_F(AbutmentFootingFigure, OverloadSplitsTheHeelAtTheCalculationPosition) {
    struct Case {
        double position;
        std::vector<std::string> texts;
    };
    const Case cases[] = {{1.6, {"ｑ", "1400", "計算位置", "1000", "400"}}, {0.5, {"ｑ", "1400", "1400"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        page.Clear();
        graphics::Rect box{0, 0, 1200, 500};
        ASSERT_EQ(abutment::figures::DrawFootingOverloadFigure(model, page, box, c.position), 1);
        EXPECT_EQ(AllTexts(page), c.texts);
        ExpectInsideBox(1200, 500);
    }
}

// The section at A-A's first level-1 bending position, 1500 high and 1000 wide (mm under SI units),
// bars in one layer 100 from the upper face, in a box 1400 × 437: a = 42; s = min((437 − 20 − 42)/1500,
// (1400 − 60 − 98)/1000) = 0.25; x0 = 28 + (1400 − 250 − 158)/2 + 50 = 574, x1 = 824; y0 = 10 + 42 = 52,
// y1 = 52 + 375 = 427. The bar layer 2 mm in from the sides at 427 − 25 = 402. The chain on the
// right: d = 1400 from the bottom, then h − d = 100; an effective depth equal to the height leaves the
// upper part without a dimension.
TEST_F(AbutmentFootingFigure, CheckSectionAsWorkedByHand) {
    g_UnitSystem = 1;
    abutment::test::AddSmallBendingPosition(model, 1, 0, 0, 1.0, 0.4, 100.0);
    std::ptrdiff_t index = 0;
    CRcPosition* position = abutment::calc::GetMomentCheckPosition(model, 0, 0, index, 0);
    ASSERT_NE(position, nullptr);
    position->m_dH = 1500.0;
    position->m_dB = 1000.0;
    CRcBase* bars = position->GetBentBarArrangement()->GetSection();
    bars->SetLayerCount(0, 1);
    ASSERT_NE(bars->GetBarLayer(0, 0), nullptr);
    bars->GetBarLayer(0, 0)->SetCover(100.0);
    struct Case {
        double d;
        std::vector<std::string> texts;
    };
    const Case cases[] = {{1400.0, {"1400", "100", "1500", "1000"}}, {1500.0, {"1500", "1500", "1000"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        position->m_dD = c.d;
        page.Clear();
        graphics::Rect box{0, 0, 1400, 437};
        ASSERT_EQ(abutment::figures::DrawFootingCheckSectionFigure(model, page, box, 0, 0, 0, 0, 1), 1);
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 0.25);
        EXPECT_TRUE(HasLine(page, {574, 52}, {824, 52}));
        EXPECT_TRUE(HasLine(page, {824, 427}, {574, 427}));
        EXPECT_TRUE(HasLine(page, {594, 402}, {804, 402}));
        EXPECT_EQ(AllTexts(page), c.texts);
        ExpectInsideBox(1400, 437);
    }
    // A position the list does not have, or a shear position without one: nothing drawn.
    for (const int shear : {0, 1}) {
        page.Clear();
        graphics::Rect box{10, 20, 1410, 457};
        EXPECT_EQ(abutment::figures::DrawFootingCheckSectionFigure(model, page, box, shear, 0, 0, 3, 1), 0);
        EXPECT_TRUE(page.DrawingCalls().empty());
        EXPECT_EQ(box.left, 10);
    }
}

// A-A's bending positions at 1.00, 1.02 and 2.50 m from the wall centre, drawn towards the start side
// (x decreasing): each a vertical line at its distance; the second number, closer to the first than
// its width (half-width digits 14 wide), steps a width further from the wall while its line stays;
// the third stands on its own line. Each number twice, on the line's top and under its bottom.
TEST_F(AbutmentFootingFigure, CheckPositionNumbersStepAsideWhileTheLinesStay) {
    for (const double distance : {1.0, 1.02, 2.5}) abutment::test::AddSmallBendingPosition(model, 1, 0, 0, distance, 0.4, 100.0);
    graphics::Rect box{0, 0, 1400, 450};
    ASSERT_EQ(abutment::figures::DrawFootingCheckPositionFigure(model, page, box, 0, 0, 0, 1), 1);
    const double s = graphics::GetFigureContext().scale;
    ASSERT_GT(s, 0.0);
    // The position lines: vertical, the longest ones in the figure, in the order drawn.
    std::vector<int> xs;
    int longest = 0;
    for (const auto& call : page.CallsOf(Kind::DrawLine))
        if (call.points[0].x == call.points[1].x) longest = std::max(longest, std::abs(call.points[0].y - call.points[1].y));
    const auto lines = page.CallsOf(Kind::DrawLine);
    for (std::size_t k = 1; k < lines.size(); ++k) {  // the first is the wall's centre line over the box
        const auto& call = lines[k];
        if (call.points[0].x == call.points[1].x && call.pen.style == graphics::LineStyle::Solid &&
            call.pen.width == 0 && call.points[1].y > call.points[0].y)
            xs.push_back(call.points[0].x);
    }
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(xs[0] - xs[1], static_cast<int>(s * 1.02) - static_cast<int>(s * 1.0));
    EXPECT_EQ(xs[0] - xs[2], static_cast<int>(s * 2.5) - static_cast<int>(s * 1.0));
    ASSERT_LT(xs[0] - xs[1], 14);
    for (const char* label : {"1", "2", "3"}) EXPECT_EQ(CountTexts(label), 2) << label;
    EXPECT_EQ(TextsNamed(page, "1")[0].points[0].x, xs[0] - 7);
    EXPECT_EQ(TextsNamed(page, "2")[0].points[0].x, xs[0] - 14 - 7);
    EXPECT_EQ(TextsNamed(page, "3")[0].points[0].x, xs[2] - 7);
    ExpectInsideBox(1400, 450);
    // The shear list has no positions: the section alone, no numbers.
    page.Clear();
    graphics::Rect again{0, 0, 1400, 450};
    ASSERT_EQ(abutment::figures::DrawFootingCheckPositionFigure(model, page, again, 1, 0, 0, 1), 1);
    EXPECT_TRUE(AllTexts(page).empty());
}

// On piles the heads show under the underside and the numbers' lower line moves below them.
TEST_F(AbutmentFootingFigure, CheckPositionNumbersHangBelowThePiles) {
    SetPiles();
    ASSERT_EQ(abutment::calc::BuildPileDrawElements(model, 0.8), 1);
    abutment::test::AddSmallBendingPosition(model, 1, 1, 0, 1.5, 0.9, 100.0);
    graphics::Rect box{0, 0, 1400, 450};
    ASSERT_EQ(abutment::figures::DrawFootingCheckPositionFigure(model, page, box, 0, 1, 0, 1), 1);
    // The lowest point of any line but the wall's centre line (which spans the box) and the position's.
    int lowestPile = 0, positionBottom = 0;
    for (const auto& call : page.CallsOf(Kind::DrawLine)) {
        const int bottom = std::max(call.points[0].y, call.points[1].y);
        if (call.pen.style != graphics::LineStyle::Solid) continue;
        if (call.pen.width == 0) positionBottom = std::max(positionBottom, bottom);
        else lowestPile = std::max(lowestPile, bottom);
    }
    ASSERT_GT(lowestPile, 0);
    EXPECT_GT(positionBottom, lowestPile);
    const auto labels = TextsNamed(page, "1");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_GE(labels[1].points[0].y, positionBottom);
    ExpectInsideBox(1400, 450);
}

// No footing to fit: nothing drawn, the box left as it was.
TEST_F(AbutmentFootingFigure, NoFootingDrawsNothing) {
    abutment::CTarvoACalc& empty = model;
    CTarvoFootingShape none;
    none.m_dWidth = 0.0;
    empty.SetFootingShape(none);
    for (int figure = 0; figure < 3; ++figure) {
        SCOPED_TRACE(figure);
        page.Clear();
        graphics::Rect box{10, 20, 1210, 820};
        const int drawn = figure == 0   ? abutment::figures::DrawPileArrangementFigure(empty, page, box)
                          : figure == 1 ? abutment::figures::DrawFootingCheckPlanFigure(empty, page, box, 1)
                                        : abutment::figures::DrawFootingOverloadFigure(empty, page, box, 1.0);
        EXPECT_EQ(drawn, 0);
        EXPECT_TRUE(page.DrawingCalls().empty());
        EXPECT_EQ(box.left, 10);
    }
}

// The footing figures in their report boxes, framed, as a PDF to be looked at (pdftoppm -png -r 150):
// only when ZW_REPORT_PDF names a folder.
TEST_F(AbutmentFootingFigure, FiguresAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    graphics::PdfPaper paper;
    paper.dotsPerInch = 254;
    graphics::PdfSurface pdf(std::string(folder) + "/abutment_footing_figures.pdf", paper);
    ASSERT_TRUE(pdf.IsOpen());
    SetPiles();
    ASSERT_EQ(abutment::calc::BuildPileDrawElements(model, 0.8), 1);
    pdf.BeginPage();
    graphics::Rect plan{100, 100, 1500, 1100};
    pdf.DrawRectangle(plan);
    EXPECT_EQ(abutment::figures::DrawFootingCheckPlanFigure(model, pdf, plan, 1), 1);
    graphics::Rect piles{100, 1150, 1300, 1950};
    pdf.DrawRectangle(piles);
    EXPECT_EQ(abutment::figures::DrawPileArrangementFigure(model, pdf, piles), 1);
    graphics::Rect overload{100, 2000, 1300, 2500};
    pdf.DrawRectangle(overload);
    EXPECT_EQ(abutment::figures::DrawFootingOverloadFigure(model, pdf, overload, 1.6), 1);
    pdf.EndPage();
    pdf.BeginPage();
    for (const double distance : {0.6, 1.0, 1.02, 1.6}) abutment::test::AddSmallBendingPosition(model, 1, 0, 0, distance, 0.4, 100.0);
    for (const double distance : {0.6, 1.5}) abutment::test::AddSmallBendingPosition(model, 1, 2, 0, distance, 0.4, 100.0);
    int top = 100;
    for (const int root : {0, 2}) {
        graphics::Rect positions{100, top, 1500, top + 450};
        pdf.DrawRectangle(positions);
        EXPECT_EQ(abutment::figures::DrawFootingCheckPositionFigure(model, pdf, positions, 0, root, 0, 1), 1);
        top += 500;
    }
    std::ptrdiff_t index = 0;
    CRcPosition* position = abutment::calc::GetMomentCheckPosition(model, 0, 0, index, 0);
    ASSERT_NE(position, nullptr);
    position->m_dH = 1500.0;
    position->m_dB = 1000.0;
    position->m_dD = 1400.0;
    CRcBase* bars = position->GetBentBarArrangement()->GetSection();
    bars->SetLayerCount(0, 2);
    bars->GetBarLayer(0, 0)->SetCover(100.0);
    bars->GetBarLayer(0, 1)->SetCover(250.0);
    graphics::Rect section{100, top, 1500, top + 320};
    pdf.DrawRectangle(section);
    EXPECT_EQ(abutment::figures::DrawFootingCheckSectionFigure(model, pdf, section, 0, 0, 0, 0, 1), 1);
    pdf.EndPage();
    EXPECT_TRUE(pdf.Close()) << pdf.Error();
}

}  // namespace
}  // namespace abutment_footing_figures_test
