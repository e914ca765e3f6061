// The recorder of the tests: every call kept in order with what it was given, texts measured from
// the fixed metrics (full-width characters twice as wide as half-width ones), metrics that can be
// withheld as a device that cannot tell.

#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <array>

namespace recording_surface_test {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;

TEST(RecordingSurface, TextExtentCountsFullWidthCharactersTwice) {
    RecordingSurface surface(graphics::MapMode::Text, 96, RecordingSurface::kDefaultMetrics, 5);
    struct Case {
        const char* text;
        int width;  // half-width characters × 5, others × 10
    };
    const Case cases[] = {
        {"", 0},
        {"12.5", 20},
        {"柱基部", 30},
        {"ｶﾞｲﾄﾞ", 25},        // half-width katakana with their sound marks
        {"Ｍ=12.0kN･m", 55},  // full-width Ｍ (10), "=12.0kN" (7 × 5), half-width middle dot (5), m (5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const graphics::Size extent = surface.GetTextExtent(c.text);
        EXPECT_EQ(extent.width, c.width);
        EXPECT_EQ(extent.height, RecordingSurface::kDefaultMetrics.height);
    }
    EXPECT_EQ(surface.CallsOf(Kind::GetTextExtent).size(), std::size(cases));
}

TEST(RecordingSurface, KeepsEveryCallInOrder) {
    RecordingSurface surface;
    const graphics::Font font{.face = "ＭＳ 明朝", .size = 90, .weight = 700, .angle = 900};
    const graphics::Pen pen{{255, 0, 0}, 2, graphics::LineStyle::Dash};
    const std::array<Point, 3> triangle{Point{0, 0}, Point{10, 0}, Point{5, 8}};
    surface.SetFont(font);
    surface.SetPen(pen);
    surface.DrawText("起点側", {3, 4});
    surface.DrawLine({1, 2}, {3, 4});
    surface.DrawPolygon(triangle);
    surface.SetClipRect({0, 0, 50, 60});
    surface.DrawEllipse({5, 6, 7, 8});
    surface.ResetClip();

    const auto& calls = surface.Calls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].kind, Kind::SetFont);
    EXPECT_EQ(calls[0].font, font);
    EXPECT_EQ(calls[1].pen, pen);
    EXPECT_EQ(calls[2].kind, Kind::DrawText);
    EXPECT_EQ(calls[2].text, "起点側");
    EXPECT_EQ(calls[2].points, (std::vector<Point>{Point{3, 4}}));
    EXPECT_EQ(calls[3].points, (std::vector<Point>{{1, 2}, {3, 4}}));
    EXPECT_EQ(calls[4].points, (std::vector<Point>(triangle.begin(), triangle.end())));
    EXPECT_EQ(calls[5].rect, (graphics::Rect{0, 0, 50, 60}));
    EXPECT_EQ(calls[6].kind, Kind::DrawEllipse);
    EXPECT_EQ(calls[7].kind, Kind::ResetClip);
    surface.Clear();
    EXPECT_TRUE(surface.Calls().empty());
}

TEST(RecordingSurface, MetricsCanBeWithheld) {
    RecordingSurface surface(graphics::MapMode::LoMetric, 300);
    EXPECT_EQ(surface.GetMapMode(), graphics::MapMode::LoMetric);
    EXPECT_EQ(surface.GetPixelsPerInch(), 300);
    ASSERT_TRUE(surface.GetFontMetrics().has_value());
    EXPECT_EQ(surface.GetFontMetrics()->externalLeading, RecordingSurface::kDefaultMetrics.externalLeading);
    surface.SetMetricsAvailable(false);
    EXPECT_FALSE(surface.GetFontMetrics().has_value());
    EXPECT_EQ(surface.CallsOf(Kind::GetFontMetrics).size(), 3u);
}

}  // namespace recording_surface_test
