// The earth-pressure intensity figure, worked by hand in the forces chapter's box of 110 × 35 mm
// (1100 × 350 units) at the page's top-left, in the figure's own 8-point font (line height 28).

#include "pier/figures/loads/earth_intensity_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "load_figure_fixtures.h"

#include <gtest/gtest.h>

namespace load_figure_test {
namespace intensity_test {

using pier::figures::DrawEarthPressureFigure;
using pier::figures::EarthIntensityProfile;

constexpr graphics::Colour kGrey{192, 192, 192};
constexpr graphics::Colour kWaterBlue{0, 0, 255};

class EarthIntensityFigure : public ::testing::Test {
protected:
    void Draw(const EarthIntensityProfile& profile, int kind = 0, int unitSystem = 1) {
        graphics::Rect box{0, 0, 1100, 350};
        DrawEarthPressureFigure(page, box, unitSystem, profile, kind);
    }
    Page page;
};

// 0, 10, 20, 30 over three layers of 1 m: the range 30 gives min(30 mm/30, (1100 − 270 − 42)/30)
// = 10 units per unit of intensity; the zero line at 10 mm; the vertical scale (350 − 56)/3 = 98:
// levels 322, 224, 126, 28 from the top down, the points at x 100, 200, 300, 400.
TEST_F(EarthIntensityFigure, AProfileGrowingWithDepth) {
    Draw({{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 1.5});
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 98.0);
    EXPECT_TRUE(HasLine(page, {100, 322}, {100, 28}));
    const auto grey = PolygonsIn(page, kGrey);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0], OnPage({{100, 322}, {100, 322}, {200, 224}, {300, 126}, {400, 28}, {100, 28}}));
    // The layers' chain at 400 + 26 mm + 1.5 lines, in metres.
    EXPECT_TRUE(HasLine(page, {702, 224}, {702, 322}));
    EXPECT_TRUE(HasLine(page, {702, 126}, {702, 224}));
    EXPECT_TRUE(HasLine(page, {702, 28}, {702, 126}));
    EXPECT_EQ(TextsNamed(page, "1.000").size(), 3u);
    // No value at the top, where it is 0; the others standing on their levels 0.8 mm right of the
    // widest point, each followed by its unit.
    EXPECT_TRUE(TextsNamed(page, "pa=   0.00 ").empty());
    EXPECT_EQ(TextAt(page, "pa=  10.00 "), At(408, 252));
    EXPECT_EQ(TextAt(page, "pa=  20.00 "), At(408, 154));
    EXPECT_EQ(TextAt(page, "pa=  30.00 "), At(408, 56));
    const auto k = TextsNamed(page, "k");
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].points[0], At(408 + 154, 252));
    EXPECT_EQ(TextsNamed(page, "/").size(), 3u);
    // The level lines from beside the diagram to the chain, and the boundaries across it.
    EXPECT_TRUE(HasLine(page, {108, 322}, {710, 322}));
    EXPECT_TRUE(HasLine(page, {208, 224}, {710, 224}));
    EXPECT_TRUE(HasLine(page, {200, 224}, {100, 224}));
    EXPECT_TRUE(HasLine(page, {308, 126}, {710, 126}));
    EXPECT_TRUE(HasLine(page, {300, 126}, {100, 126}));
    EXPECT_TRUE(HasLine(page, {408, 28}, {710, 28}));
    // The water 1.5 m up: its mark 5 mm in, its line from the box's edge to the zero line.
    EXPECT_TRUE(HasLine(page, {0, 175}, {100, 175}));
    const auto blue = PolygonsIn(page, kWaterBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0], OnPage({{36, 200}, {64, 200}, {50, 175}}));
    // The figure's font is put back.
    EXPECT_EQ(page.GetFont().height, kFontHeight);
}

TEST_F(EarthIntensityFigure, NoIntensityDrawsTheFrameWithoutDiagramOrValues) {
    // h3 = 0: the lower layer has no link; the scale of intensities is 1, the zero line at 10 mm.
    Draw({{0.0, 0.0, 0.0, 0.0}, {1.0, 0.5, 0.0}, 0.0});
    EXPECT_TRUE(page.CallsOf(Kind::DrawPolygon).empty());
    EXPECT_TRUE(HasLine(page, {100, 322}, {100, 28}));
    // Levels 322, 126 and 28 (vertical scale 294/1.5 = 196); the chain at 100 + 302.
    EXPECT_TRUE(HasLine(page, {402, 126}, {402, 322}));
    EXPECT_TRUE(HasLine(page, {402, 28}, {402, 126}));
    EXPECT_EQ(AllTexts(page), (std::vector<std::string>{"1.000", "0.500"}));
    EXPECT_TRUE(HasLine(page, {108, 322}, {410, 322}));
    EXPECT_TRUE(HasLine(page, {108, 126}, {410, 126}));
    EXPECT_EQ(CountLines(page, {108, 28}, {410, 28}), 1);
}

TEST_F(EarthIntensityFigure, ATensionZoneIsOutlinedAndTheRestFilledFromWhereTheIntensityIsZero) {
    // −5, 0, 10, 20: the range 25 gives 12 units each, the zero line moved right by 60 to 160.
    Draw({{-5.0, 0.0, 10.0, 20.0}, {1.0, 1.0, 1.0}, 0.0});
    EXPECT_TRUE(HasLine(page, {160, 322}, {100, 322}));
    EXPECT_TRUE(HasLine(page, {100, 322}, {160, 224}));
    const auto grey = PolygonsIn(page, kGrey);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0], OnPage({{160, 224}, {280, 126}, {400, 28}, {160, 28}}));
    EXPECT_EQ(TextAt(page, "pa=  -5.00 "), At(408, 350));
    EXPECT_TRUE(TextsNamed(page, "pa=   0.00 ").empty());
    // A negative level's line starts beside the zero line.
    EXPECT_TRUE(HasLine(page, {168, 322}, {710, 322}));
}

TEST_F(EarthIntensityFigure, ATensionZoneWithoutAZeroLevelIsOnlyOutlined) {
    Draw({{-5.0, 5.0, 10.0, 20.0}, {1.0, 1.0, 1.0}, 0.0});
    EXPECT_TRUE(PolygonsIn(page, kGrey).empty());
    // 12 units each: the points 100, 220, 280, 400; the outline closes at the bottom of the zero line.
    EXPECT_TRUE(HasLine(page, {160, 322}, {100, 322}));
    EXPECT_TRUE(HasLine(page, {220, 224}, {280, 126}));
    EXPECT_TRUE(HasLine(page, {400, 28}, {160, 28}));
}

TEST_F(EarthIntensityFigure, AValueTooCloseUnderTheOneAboveHangsBelowItsLine) {
    // Layers 1.0, 0.1 and 0.9 (scale 147): levels 322, 175, 160, 28. The middle layer is 15 high,
    // less than the text, so the value at 160 hangs 0.4 mm below it; the others stand.
    Draw({{10.0, 20.0, 30.0, 40.0}, {1.0, 0.1, 0.9}, 0.0});
    EXPECT_EQ(TextAt(page, "pa=  10.00 "), At(408, 350));
    EXPECT_EQ(TextAt(page, "pa=  20.00 "), At(408, 203));
    EXPECT_EQ(TextAt(page, "pa=  30.00 "), At(408, 156));
    EXPECT_EQ(TextAt(page, "pa=  40.00 "), At(408, 56));
}

TEST_F(EarthIntensityFigure, AWaterLevelAtOrOutsideTheLayersHasNoMark) {
    for (const double water : {3.0, 4.0, 0.0, -1.0}) {
        page.Clear();
        Draw({{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, water});
        EXPECT_TRUE(PolygonsIn(page, kWaterBlue).empty()) << water;
        EXPECT_FALSE(HasLine(page, {0, 28 + static_cast<int>(water * 98)}, {100, 28 + static_cast<int>(water * 98)}))
            << water;
    }
}

TEST_F(EarthIntensityFigure, TheValuesTextsFollowTheKindAndTheUnitSystem) {
    Draw({{0.0, 10.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 0.0}, 1, 1);
    EXPECT_EQ(TextsNamed(page, "pv=  10.00 ").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "k").size(), 1u);  // kN/m2
    page.Clear();
    Draw({{0.0, 10.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 0.0}, 2, 0);
    EXPECT_EQ(TextsNamed(page, "ph= 10.000 ").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "t").size(), 1u);  // tf/m2
    // The exponent is raised: drawn in a smaller font than the unit's letters.
    const auto two = TextsNamed(page, "2");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_LT(two[0].font.height, TextsNamed(page, "t")[0].font.height);
}

}  // namespace intensity_test
}  // namespace load_figure_test
