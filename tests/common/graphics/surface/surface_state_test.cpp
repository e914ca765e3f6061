// The surface keeps its drawing state itself: colours as documents keep them, the faces that draw
// the stored font names, the state a figure puts back, and the arcs drawn by end points.

#include "common/graphics/surface/arc_geometry.h"
#include "common/graphics/surface/font_faces.h"
#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace surface_state_test {

using graphics::Colour;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;

TEST(SurfaceColours, StoredValuesHoldRedInTheLowByte) {
    EXPECT_EQ(graphics::ColourFromRgbValue(0xFF0000), (Colour{0, 0, 255}));  // blue
    EXPECT_EQ(graphics::ColourFromRgbValue(0x0000FF), (Colour{255, 0, 0}));  // red
    EXPECT_EQ(graphics::ColourFromRgbValue(0xC0C0C0), (Colour{192, 192, 192}));
    EXPECT_EQ(graphics::ColourFromRgbValue(0x12345678), (Colour{0x78, 0x56, 0x34}));  // the high byte is not a colour
    EXPECT_EQ(graphics::ToRgbValue(Colour{0x11, 0x22, 0x33}), 0x332211u);
}

TEST(SurfaceFonts, StoredFacesDrawWithTheInstalledFaces) {
    struct Case {
        const char* stored;
        const char* installed;
    };
    const Case cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ　ゴシック", "IPAGothic"},  // the figures' name, with a full-width space
        {"ＭＳ 明朝", "IPAMincho"},
        {"Times New Roman", "IPAPMincho"},
        {"IPAGothic", "IPAGothic"},
        {"Some Face", "Some Face"},
    };
    for (const Case& c : cases) EXPECT_EQ(graphics::MapFontFace(c.stored), c.installed) << c.stored;
}

TEST(SurfaceState, TheKeeperPutsBackWhatWasSelected) {
    RecordingSurface surface;
    const graphics::Pen pen{{255, 0, 0}, 3, graphics::LineStyle::Solid};
    surface.SetPen(pen);
    surface.SetFont(graphics::Font{.face = "ＭＳ 明朝", .height = 30});
    {
        graphics::SurfaceStateKeeper keep(surface);
        surface.SetPen(graphics::Pen{});
        surface.SetBrush(graphics::Brush{{0, 0, 255}, graphics::FillStyle::Solid});
        surface.SetFont(graphics::Font{.face = "ＭＳ　ゴシック", .height = 12});
        surface.SetFillMode(graphics::FillMode::Winding);
        surface.SetTextBackground(Colour{255, 255, 255});
    }
    EXPECT_EQ(surface.GetPen(), pen);
    EXPECT_EQ(surface.GetBrush(), graphics::Brush{});
    EXPECT_EQ(surface.GetFont().height, 30);
    EXPECT_EQ(surface.GetFillMode(), graphics::FillMode::Alternate);
    EXPECT_FALSE(surface.GetTextBackground().has_value());
    // A drawing call keeps the state it drew with.
    surface.LineTo({5, 6});
    const auto lines = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, pen);
    EXPECT_EQ(lines[0].points, (std::vector<graphics::Point>{{0, 0}, {5, 6}}));
    EXPECT_EQ(surface.GetCurrentPosition(), (graphics::Point{5, 6}));
}

TEST(SurfaceState, MeasuresCanFollowTheFont) {
    RecordingSurface surface;
    surface.SetMeasuresFollowFont(true);
    EXPECT_EQ(surface.GetTextExtent("ab").width, 14);  // no height: the fixed measures
    surface.SetFont(graphics::Font{.face = "", .height = 20});
    EXPECT_EQ(surface.GetTextExtent("ab"), (graphics::Size{20, 20}));
    EXPECT_EQ(surface.GetTextExtent("柱"), (graphics::Size{20, 20}));
    EXPECT_EQ(surface.GetFontMetrics()->height, 20);
}

TEST(ArcGeometry, ArcsRunCounterClockwiseAsSeen) {
    // The circle of radius 100 about (100, 100), y downward: from 3 o'clock to 12 o'clock is the
    // upper-right quarter; the other way round it is three quarters.
    const graphics::Rect bounds{0, 0, 200, 200};
    const auto quarter = graphics::FlattenArc(bounds, {200, 100}, {100, 0});
    ASSERT_GE(quarter.size(), 5u);
    EXPECT_NEAR(quarter.front().x, 200.0, 1e-9);
    EXPECT_NEAR(quarter.front().y, 100.0, 1e-9);
    EXPECT_NEAR(quarter.back().x, 100.0, 1e-9);
    EXPECT_NEAR(quarter.back().y, 0.0, 1e-9);
    const auto& middle = quarter[quarter.size() / 2];
    EXPECT_GT(middle.x, 100.0);  // through the upper right
    EXPECT_LT(middle.y, 100.0);

    const auto threeQuarters = graphics::FlattenArc(bounds, {100, 0}, {200, 100});
    EXPECT_LT(threeQuarters[threeQuarters.size() / 2].x, 100.0);  // through the left and the bottom
    EXPECT_GT(threeQuarters.size(), quarter.size());

    // The same start and end: the whole ellipse; no area: nothing.
    const auto whole = graphics::FlattenArc(bounds, {200, 100}, {200, 100});
    EXPECT_NEAR(whole.back().x, 200.0, 1e-9);
    EXPECT_GT(whole.size(), threeQuarters.size());
    EXPECT_TRUE(graphics::FlattenArc(graphics::Rect{0, 0, 0, 10}, {0, 0}, {0, 10}).empty());
}

}  // namespace surface_state_test
