// The abutment's figures of its members and their results on the recorder's report page (MM_TEXT at
// 254 dpi: 10 units a millimetre, y downward; the figures' 8-point font 28 units high, line height 28).
// Values worked by hand in the comments, in figure coordinates (y upward from the box's bottom).

#include "abutment/figures/loads/earth_intensity_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "pier/figures/loads/load_figure_fixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace abutment_member_figures_test {
namespace {

using abutment::figures::DrawEarthPressureIntensityFigure;
using graphics::EarthIntensityProfile;
using graphics::EarthIntensityWidth;
using load_figure_test::AllTexts;
using load_figure_test::HasLine;
using load_figure_test::OnPage;
using load_figure_test::Page;
using load_figure_test::PolygonsIn;
using load_figure_test::TextAt;
using load_figure_test::TextsNamed;

constexpr graphics::Colour kGrey{192, 192, 192};

class AbutmentIntensityFigure : public ::testing::Test {
protected:
    void SetUp() override { graphics::GetFigureContext() = graphics::FigureContext{}; }
    Page page;
};

// p = 0, 10, 20, 30 over three layers of 1 m, the earth-pressure formulas' box 350 high.
//  Without the triangle in a box 612 wide: R = 30, r = min(300/30, (612 − 360 − 1.5 × 28)/30) = 7
//   (the pier's 26 mm + 10 units would leave 300/30 = 10); zero line K = 100; s = (350 − 56)/3 = 98:
//   levels 28, 126, 224, 322; points x 100, 170, 240, 310; chain at 310 + 260 + 42 = 612.
//  With the triangle b = 4 m over c = 3 m in a box 1100 wide: r = 300/30 = 10 (no room limit);
//   s = min(98, (1100 − 300 − 84 − 420)/4 = 74) = 74: levels 28, 102, 176, 250; points 100 … 400;
//   chain at 400 + 302 = 702; O = 100 + 10 × 30 + 290 + 84 = 774, top width 74 × 4 = 296 → 1070;
//   the widths at the lower layers' tops (1 + 1) × 4/3 = 2.667 m and 1 × 4/3 = 1.333 m.
TEST_F(AbutmentIntensityFigure, ScalesAndTheActingWidthAsWorkedByHand) {
    struct Case {
        const char* name;
        int width;
        EarthIntensityWidth triangle;
        double scale;
        std::vector<graphics::Point> diagram;  // the grey outline
        int chainX;
        std::vector<std::string> widthTexts;
    };
    const Case cases[] = {
        {"no triangle", 612, {}, 98.0, {{100, 322}, {100, 322}, {170, 224}, {240, 126}, {310, 28}, {100, 28}}, 612, {}},
        {"triangle", 1100, {true, 4.0, 3.0}, 74.0,
         {{100, 250}, {100, 250}, {200, 176}, {300, 102}, {400, 28}, {100, 28}}, 702, {"2.667", "1.333", "4.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        graphics::Rect box{0, 0, c.width, 350};
        EXPECT_EQ(DrawEarthPressureIntensityFigure(page, box, 1, {{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 0.0}, 2,
                                                   c.triangle),
                  1);
        EXPECT_EQ(box.left, 0);
        EXPECT_EQ(box.top, 0);
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, c.scale);
        // p0 = 0: the full triangle between the zero line and the intensities, closed along the bottom.
        const auto grey = PolygonsIn(page, kGrey);
        ASSERT_EQ(grey.size(), 1u);
        EXPECT_EQ(grey[0], OnPage(c.diagram));
        const int top = c.diagram[0].y, y1 = c.diagram[2].y, y2 = c.diagram[3].y;
        EXPECT_TRUE(HasLine(page, {c.chainX, y1}, {c.chainX, top}));
        EXPECT_TRUE(HasLine(page, {c.chainX, 28}, {c.chainX, y2}));
        EXPECT_EQ(TextsNamed(page, "1.000").size(), 3u);
        // "ph=%7.2f " with its unit, 0.8 mm right of the widest point; none for the top's 0.
        const int xv = c.diagram[4].x + 8;
        EXPECT_EQ(TextAt(page, "ph=  30.00 "), load_figure_test::At(xv, 28 + 28));
        EXPECT_TRUE(TextsNamed(page, "ph=   0.00 ").empty());
        EXPECT_EQ(TextsNamed(page, "k").size(), 3u);
        for (const std::string& text : c.widthTexts) EXPECT_EQ(TextsNamed(page, text).size(), 1u) << text;
        const bool triangle = c.triangle.drawn;
        EXPECT_EQ(HasLine(page, {774, 250}, {774, 28}), triangle);
        EXPECT_EQ(HasLine(page, {774, 28}, {1070, 250}), triangle);
        EXPECT_EQ(HasLine(page, {1070, 250}, {774, 250}), triangle);
        // The layers' three heights, three values each with its unit in five runs ("k", "N", "/", "m",
        // the raised "2"), and the triangle's three widths.
        EXPECT_EQ(AllTexts(page).size(), 3u + 3u * 6u + (triangle ? 3u : 0u));
    }
}

// The triangle's widths at the layer boundaries divide by its height: a height that is 0, negative or
// not a number draws nothing and leaves the caller's box as it was, as does a width that is not finite.
TEST_F(AbutmentIntensityFigure, AnActingWidthWithoutHeightDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const EarthIntensityWidth widths[] = {{true, 2.0, 0.0}, {true, 2.0, -1.0}, {true, 2.0, nan}, {true, inf, 3.0},
                                          {true, 0.0, 0.0}};
    for (const EarthIntensityWidth& w : widths) {
        page.Clear();
        graphics::Rect box{40, 50, 1140, 400};
        EXPECT_EQ(DrawEarthPressureIntensityFigure(page, box, 1, {{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 0.0}, 2, w),
                  0);
        EXPECT_TRUE(page.Calls().empty()) << w.width << " over " << w.height;
        EXPECT_EQ(box.left, 40);
        EXPECT_EQ(box.top, 50);
    }
    // A triangle of no width over a real height is drawn (a line), and its width reads 0.
    graphics::Rect box{0, 0, 1100, 350};
    EXPECT_EQ(DrawEarthPressureIntensityFigure(page, box, 1, {{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 0.0}, 2,
                                               {true, 0.0, 3.0}),
              1);
    EXPECT_EQ(TextsNamed(page, "0.000").size(), 3u);
}

}  // namespace
}  // namespace abutment_member_figures_test
