// The figure context and its primitives, on the recorder. Each test starts from a known context:
// the context is one process-wide state that keeps its values between figures.

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/water_level_mark.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <thread>
#include <tuple>
#include <algorithm>

namespace figure_primitives_test {

using graphics::FigureContext;
using graphics::GetFigureContext;
using graphics::MapMode;
using graphics::Point;
using graphics::RecordingSurface;
using graphics::Size;
using Kind = graphics::RecordingSurface::CallKind;

class FigurePrimitives : public testing::Test {
protected:
    // 96 dpi in MM_TEXT: 3.7795 units per millimetre, so m = (int)(0.5 mm) = 1, A = (int)(1.4 mm) = 5,
    // B = (int)(0.4 mm) = 1; the recorder's line height 16 + 3.
    void SetUp() override {
        GetFigureContext() = FigureContext{};
        graphics::SetFigureScale(surface);
        graphics::SetFigureLineHeight(surface);
    }
    std::vector<Point> TextPositions() const {
        std::vector<Point> at;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) at.push_back(call.points[0]);
        return at;
    }
    RecordingSurface surface{MapMode::Text, 96};
};

TEST_F(FigurePrimitives, ScaleAndLineHeight) {
    const FigureContext& c = GetFigureContext();
    EXPECT_NEAR(c.unitsPerMm, 96 / 25.4, 1e-12);
    EXPECT_EQ(c.ySign, -1);
    EXPECT_EQ(c.lineHeight, 19);

    // A surface that cannot tell its metrics: the height of 8 points, (int)(units per mm × 2.8222)
    // = (int)(10.667) = 10 at 96 dpi; at 600 dpi (int)(23.622 × 2.8222) = (int)(66.67) = 66.
    surface.SetMetricsAvailable(false);
    graphics::SetFigureLineHeight(surface);
    EXPECT_EQ(GetFigureContext().lineHeight, 10);
    RecordingSurface printer(MapMode::Text, 600);
    printer.SetMetricsAvailable(false);
    graphics::SetFigureScale(printer);
    graphics::SetFigureLineHeight(printer);
    EXPECT_EQ(GetFigureContext().lineHeight, 66);

    RecordingSurface metric(MapMode::LoMetric, 96);
    graphics::SetFigureScale(metric);
    EXPECT_DOUBLE_EQ(GetFigureContext().unitsPerMm, 10.0);
    EXPECT_EQ(GetFigureContext().ySign, 1);
}

TEST_F(FigurePrimitives, TheContextBelongsToOneThread) {
    bool refused = false;
    std::thread other([&] {
        try {
            GetFigureContext();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    other.join();
    EXPECT_TRUE(refused);
}

// The same figure drawn in MM_TEXT (y down, the printer) and in MM_LOMETRIC (y up, the structure
// view) is the same picture: every point lies at the same place on the page once each surface's y
// is read in its own direction, texts turn the same way on the page.
void DrawSampleFigure(RecordingSurface& surface) {
    FigureContext& c = GetFigureContext();
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    c.offsetX = 100;
    c.offsetY = surface.GetMapMode() == MapMode::Text ? 800 : -800;  // the frame's bottom on the page
    c.originX = 0;
    c.originY = 0;
    c.scale = 100.0;
    graphics::DrawFigureLine(surface, 0, 0, 300, 200);
    graphics::DrawFigureDimension(surface, {0, 0}, 300, "3000", 0, 3);
    graphics::DrawFigureArc(surface, 150, 100, 50, 30.0, 150.0, 3);
    const std::array<Point, 3> triangle{Point{0, 0}, Point{50, 0}, Point{0, 80}};
    graphics::FillFigurePolygon(surface, triangle, {255, 255, 0});
}

TEST_F(FigurePrimitives, AFigureLooksTheSameInEveryMappingMode) {
    RecordingSurface text(MapMode::Text, 254), metric(MapMode::LoMetric, 254);  // both 0.1 mm a unit
    DrawSampleFigure(text);
    DrawSampleFigure(metric);
    // Each drawing call as it lies on the page (y read downward), with the turn of its text on the
    // page; the two strokes of a head may come in either order, so the pictures are compared as sets.
    using Drawn = std::tuple<int, std::vector<std::pair<int, int>>, int>;
    const auto picture = [](const RecordingSurface& surface) {
        const bool yUp = surface.GetMapMode() != MapMode::Text;
        std::vector<Drawn> drawn;
        for (const auto& call : surface.DrawingCalls()) {
            std::vector<std::pair<int, int>> points;
            for (const Point& p : call.points) points.emplace_back(p.x, yUp ? -p.y : p.y);
            const int turn = call.kind == Kind::DrawText ? (yUp ? -call.font.angle : call.font.angle) : 0;
            drawn.emplace_back(static_cast<int>(call.kind), points, turn);
        }
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    };
    const auto a = picture(text), b = picture(metric);
    EXPECT_GT(a.size(), 10u);
    EXPECT_EQ(a, b);
}

TEST_F(FigurePrimitives, TextInABox) {
    // Box 100 × 40 hanging from (1000, 500); "abc" is 21 wide; m = 1, h = 19.
    struct Case {
        int code;
        Point figure;  // top-left of the text in figure coordinates
    };
    const Case cases[] = {
        {0, {1001, 499}},  {1, {1000 + 39, 499}},  {2, {1000 + 100 - 21 - 1, 499}},
        {3, {1001, 500 - 10}}, {4, {1039, 490}},   {5, {1078, 490}},  // (40 - 19) / 2 = 10
        {6, {1001, 500 - 40 + 19 + 1}}, {7, {1039, 480}}, {8, {1078, 480}},
        {9, {1001, 499}},  // outside the codes: as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        surface.Clear();
        graphics::DrawFigureTextInBox(surface, {1000, 500}, {100, 40}, "   abc", c.code);
        const auto texts = surface.CallsOf(Kind::DrawText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "abc");
        EXPECT_EQ(texts[0].points[0], GetFigureContext().ToSurface(c.figure.x, c.figure.y));
    }
    // A box of negative height (from a rectangle upside down) centres the same way: (-40 - 19) / 2
    // truncates to -29, so the text's top stands at 500 + 29.
    surface.Clear();
    graphics::DrawFigureTextInBox(surface, {1000, 500}, {100, -40}, "abc", 4);
    EXPECT_EQ(TextPositions(), (std::vector<Point>{GetFigureContext().ToSurface(1039, 529)}));
}

TEST_F(FigurePrimitives, TurnedTextInABox) {
    // Measured in the current font, not in its own 8-point one: a 20-unit font, "abc" 30 wide and 20
    // high (the recorder follows the font); box 40 wide and 100 high rising from (1000, 500).
    surface.SetMeasuresFollowFont(true);
    surface.SetFont(graphics::Font{.face = "ＭＳ 明朝", .height = 20});
    struct Case {
        int code;
        Point figure;
    };
    const Case cases[] = {
        {0, {1001, 500 + 100 - 30 - 1}}, {1, {1000 + 10, 569}},      {2, {1000 + 40 - 20 - 1, 569}},
        {3, {1001, 500 + 35}},           {4, {1010, 535}},           {5, {1019, 535}},
        {6, {1001, 501}},                {7, {1010, 501}},           {8, {1019, 501}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        surface.Clear();
        graphics::DrawFigureTextRotated(surface, {1000, 500}, {40, 100}, "abc", c.code);
        const auto texts = surface.CallsOf(Kind::DrawText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], GetFigureContext().ToSurface(c.figure.x, c.figure.y));
        // Its own font: 8 points = (int)(3.7795 × 2.8222) = 10 units, turned 900 on a y-down page.
        EXPECT_EQ(texts[0].font.height, 10);
        EXPECT_EQ(texts[0].font.angle, 900);
        EXPECT_EQ(texts[0].font.face, "ＭＳ　ゴシック");
    }
    EXPECT_EQ(surface.GetFont().face, "ＭＳ 明朝");  // put back
}

TEST_F(FigurePrimitives, FiguresFontAndPens) {
    const graphics::Font font = graphics::CreateFigureFont(10.0, 90.0);
    EXPECT_EQ(font.height, 13);    // (int)(3.7795 × 10 × 0.35278) = (int)(13.33)
    EXPECT_EQ(font.angle, -900);   // (int)(90 × 10) × y sign -1
    EXPECT_EQ(font.face, "ＭＳ　ゴシック");

    struct Case {
        int type;
        int widthCode;
        graphics::Pen expected;
    };
    const graphics::Colour black{};
    const Case cases[] = {
        {0, 0, {black, 0, graphics::LineStyle::Solid}},  // 0.2 mm = (int)(0.756) = 0 at 96 dpi
        {0, 1, {black, 0, graphics::LineStyle::Solid}},
        {0, 3, {black, 0, graphics::LineStyle::Solid}},
        {0, 7, {black, 7, graphics::LineStyle::Solid}},
        {1, 7, {black, 0, graphics::LineStyle::DashDot}},
        {3, 0, {black, 0, graphics::LineStyle::Dot}},
    };
    for (const Case& c : cases) {
        graphics::SelectFigurePen(surface, c.type, c.widthCode, black);
        EXPECT_EQ(surface.GetPen(), c.expected) << c.type << " " << c.widthCode;
    }
    RecordingSurface printer(MapMode::Text, 600);
    graphics::SetFigureScale(printer);
    graphics::SelectFigurePen(printer, 0, 0, black);
    EXPECT_EQ(printer.GetPen().width, 4);  // (int)(23.622 × 0.2) = (int)(4.72)
}

TEST_F(FigurePrimitives, DimensionLines) {
    // In MM_LOMETRIC, 10 units a millimetre: A = (int)(10 × 1.4) = 14, B = (int)(10 × 0.4) = 4.
    RecordingSurface printer(MapMode::LoMetric, 600);
    graphics::SetFigureScale(printer);
    graphics::SetFigureLineHeight(printer);
    const FigureContext& c = GetFigureContext();
    ASSERT_EQ(c.Mm(1.4), 14);
    ASSERT_EQ(c.Mm(0.4), 4);
    graphics::DrawFigureDimension(printer, {100, 50}, 400, std::nullopt, 1, 3);
    const auto lines = printer.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].points, (std::vector<Point>{c.ToSurface(100, 50), c.ToSurface(114, 54)}));
    EXPECT_EQ(lines[2].points, (std::vector<Point>{c.ToSurface(100, 50), c.ToSurface(114, 46)}));
    EXPECT_EQ(lines[3].points, (std::vector<Point>{c.ToSurface(500, 50), c.ToSurface(486, 54)}));

    printer.Clear();
    graphics::DrawFigureDimension(printer, {100, 50}, 400, std::nullopt, 0, 2);
    const auto vertical = printer.CallsOf(Kind::DrawLine);
    ASSERT_EQ(vertical.size(), 3u);
    EXPECT_EQ(vertical[0].points, (std::vector<Point>{c.ToSurface(100, 50), c.ToSurface(100, 450)}));
    EXPECT_EQ(vertical[1].points, (std::vector<Point>{c.ToSurface(100, 450), c.ToSurface(96, 436)}));
}

TEST_F(FigurePrimitives, DimensionTexts) {
    // "1500" is 28 wide; h = 19, m = 1.
    struct Case {
        const char* what;
        int length;
        int horizontal;
        int flags;
        Point figure;
    };
    const Case cases[] = {
        {"above, centred", 100, 1, 0, {0 + 36, 0 + 19 + 5 - 1}},
        {"below with 0x10", 100, 1, 0x10, {36, -1 - 1}},
        {"longer than the line with 0x04: from the left end", 20, 1, 0x04, {1, 23}},
        {"longer with 0x08: to the right end", 20, 1, 0x08, {20 - 28 - 1, 23}},
        {"longer without either: centred, over both ends", 20, 1, 0, {(20 - 28) / 2, 23}},
        // Vertical: box h wide and the length high, left of the line at x - h - 5; code 3 centres the
        // text (16 high in the recorder's font) across the box and along the line.
        {"left of a vertical line", 100, 0, 0, {-19 - 5 + (19 - 16) / 2, 0 + (100 - 28) / 2}},
        {"right of it with 0x10", 100, 0, 0x10, {1 + (19 - 16) / 2, 36}},
        {"longer with 0x04: from the lower end", 20, 0, 0x04, {-24 + 1, 1}},
        {"longer with 0x08: to the upper end", 20, 0, 0x08, {-24 + 1, 20 - 28 - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface.Clear();
        graphics::DrawFigureDimension(surface, {0, 0}, c.length, "1500", c.horizontal, c.flags | 0x40);
        EXPECT_TRUE(surface.CallsOf(Kind::DrawLine).empty());
        EXPECT_EQ(TextPositions(), (std::vector<Point>{GetFigureContext().ToSurface(c.figure.x, c.figure.y)}));
    }
}

TEST_F(FigurePrimitives, ChainsOfDimensionsKeepTheirTextsApart) {
    // Scale 100 units a metre; texts "%10.0f" of millimetres, 7 a character.
    GetFigureContext().scale = 100.0;
    int freeRoom = graphics::kFigureChainStartRoom;
    int side = 0;
    struct Link {
        double length;    // m
        int expectedSide;
        int expectedFree;
    };
    const Link links[] = {
        {0.3, 0, (30 - 21) / 2},     // "300": room of the chain's start; free (30 - 21) / 2 = 4
        {0.1, 0x10, (10 - 21) / 2},  // 4 + 10 < 21 + 10: other side; free (10 - 21) / 2 = -5
        {0.1, 0, (10 - 21) / 2},     // -5 + 10 < 31: flips back to the default side
        {2.0, 0, (200 - 28) / 2},    // -5 + 200 >= 28 + 10: room again, default side
    };
    int x = 0;
    for (const Link& link : links) {
        graphics::DrawFigureDimensionValue(surface, freeRoom, side, x, 0, link.length, 1, std::nullopt, 0, 3);
        EXPECT_EQ(side, link.expectedSide) << link.length;
        EXPECT_EQ(freeRoom, link.expectedFree) << link.length;
        x += static_cast<int>(link.length * 100);
    }
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "300");
    EXPECT_EQ(texts[3].text, "2000");

    // Formats: 0x04 one decimal, 0x02 three, 0x08 the length as given; a given text as it stands.
    struct Format {
        int flags;
        std::optional<std::string_view> text;
        const char* expected;
    };
    const Format formats[] = {
        {0x04, std::nullopt, "1234.6"}, {0x02, std::nullopt, "1234.600"}, {0x08, std::nullopt, "1"},
        {0x08 | 0x02, std::nullopt, "1.235"}, {0, "H", "H"},
    };
    for (const Format& f : formats) {
        surface.Clear();
        freeRoom = graphics::kFigureChainStartRoom;
        graphics::DrawFigureDimensionValue(surface, freeRoom, side, 0, 0, 1.2346, 1, f.text, f.flags, 0);
        EXPECT_EQ(surface.CallsOf(Kind::DrawText).at(0).text, f.expected) << f.flags;
    }
    // Half a metre prints in millimetres; a length given as it stands with three decimals.
    const struct {
        double length;
        int flags;
        const char* expected;
    } values[] = {{0.5, 0, "500"}, {12.5, 0x08 | 0x02, "12.500"}};
    for (const auto& v : values) {
        surface.Clear();
        freeRoom = graphics::kFigureChainStartRoom;
        graphics::DrawFigureDimensionValue(surface, freeRoom, side, 0, 0, v.length, 1, std::nullopt, v.flags, 3);
        EXPECT_EQ(surface.CallsOf(Kind::DrawText).at(0).text, v.expected) << v.length;
    }
}

TEST_F(FigurePrimitives, WaterLevelMark) {
    // 10 units a millimetre, s = 2 mm = 20 units: the triangle (int)(2 × 0.5773672 × 10) = 11 to each
    // side at y + 20, lines at y − 5 (±20), y − 10 (±10), y − 15 (±5), the stem y − 20 to y − 30.
    GetFigureContext().unitsPerMm = 10.0;
    const FigureContext& c = GetFigureContext();
    graphics::DrawWaterLevelMark(surface, 100, 200, 2.0);
    const auto polygons = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].brush.colour, graphics::ColourFromRgbValue(0xFF0000));
    const std::vector<Point> triangle{c.ToSurface(89, 220), c.ToSurface(111, 220), c.ToSurface(100, 200)};
    EXPECT_EQ(polygons[0].points, triangle);
    const std::vector<std::pair<Point, Point>> lines{{c.ToSurface(80, 195), c.ToSurface(120, 195)},
                                                     {c.ToSurface(90, 190), c.ToSurface(110, 190)},
                                                     {c.ToSurface(95, 185), c.ToSurface(105, 185)},
                                                     {c.ToSurface(100, 180), c.ToSurface(100, 170)}};
    const auto drawn = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(drawn.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(drawn[i].points.at(0), lines[i].first) << i;
        EXPECT_EQ(drawn[i].points.at(1), lines[i].second) << i;
    }
}

TEST_F(FigurePrimitives, ArcsAndTheirHeads) {
    FigureContext& c = GetFigureContext();
    c.offsetX = 0;
    c.offsetY = 1000;
    graphics::DrawFigureArc(surface, 100, 100, 50, 0.0, 90.0 + 360.0, 3);
    const auto arcs = surface.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    // The square (50, 150) - (150, 50) and the points at 0° and 450° = 90°, turned onto the page.
    EXPECT_EQ(arcs[0].rect, (graphics::Rect{50, 1000 - 150, 150, 1000 - 50}));
    EXPECT_EQ(arcs[0].points, (std::vector<Point>{c.ToSurface(150, 100), c.ToSurface(100, 150)}));
    // Heads 1.5 mm long (size = units per mm 3.78: strokes 5.67). At the start (0°) the line angle is
    // (0 - 90) × -1 × π / 180 + π = 3π/2 (straight down the page): strokes from (150 + trunc(5.67
    // cos(3π/2 ± α)), 900 + trunc(5.67 sin(3π/2 ± α))) = (150 ± 1, 900 - 5): pointing down the page,
    // away from the arc, which leaves the start upward.
    const auto heads = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(heads.size(), 4u);
    EXPECT_EQ(heads[0].points, (std::vector<Point>{{151, 895}, {150, 900}}));
    EXPECT_EQ(heads[1].points, (std::vector<Point>{{149, 895}, {150, 900}}));
    // At the end (90°, (100, 850) on the page): angle π, strokes drawn from the end point minus
    // (trunc(5.67 cos(π ± α)), trunc(5.67 sin(π ± α))) = (-5, ∓1): pointing left, the arc's way.
    EXPECT_EQ(heads[2].points, (std::vector<Point>{{105, 851}, {100, 850}}));
    EXPECT_EQ(heads[3].points, (std::vector<Point>{{105, 849}, {100, 850}}));
}

TEST_F(FigurePrimitives, FilledPolygonsLeaveTheCallersPoints) {
    FigureContext& c = GetFigureContext();
    c.offsetX = 10;
    c.offsetY = 500;
    std::array<Point, 3> points{Point{0, 0}, Point{100, 0}, Point{0, 100}};
    const auto original = points;
    graphics::FillFigurePolygon(surface, points, {255, 0, 0});
    graphics::FillFigurePolygon(surface, points, {255, 0, 0});
    EXPECT_EQ(points, original);
    const auto polygons = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points, polygons[1].points);  // the second in the same place
    EXPECT_EQ(polygons[0].points[2], (Point{10, 400}));
    EXPECT_EQ(polygons[0].fillMode, graphics::FillMode::Winding);
}

TEST_F(FigurePrimitives, CirclesFilledOrOutlined) {
    FigureContext& c = GetFigureContext();
    c.offsetX = 0;
    c.offsetY = 1000;
    surface.SetBrush(graphics::Brush{{1, 2, 3}, graphics::FillStyle::None});
    graphics::DrawFigureCircle(surface, 100, 100, 20, 0, {255, 0, 0});
    graphics::FillFigureCircle(surface, 200, 100, 10, {255, 0, 0});
    // The outline: an arc round from the top point (100, 120) = (100, 880) on the page to itself.
    const auto arcs = surface.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect, (graphics::Rect{80, 880, 120, 920}));
    EXPECT_EQ(arcs[0].points, (std::vector<Point>{{100, 880}, {100, 880}}));
    // The dot: a chord filled red by the winding rule; the brush and fill mode are put back.
    const auto chords = surface.CallsOf(Kind::DrawChord);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].rect, (graphics::Rect{190, 890, 210, 910}));
    EXPECT_EQ(chords[0].brush, (graphics::Brush{{255, 0, 0}, graphics::FillStyle::Solid}));
    EXPECT_EQ(chords[0].fillMode, graphics::FillMode::Winding);
    EXPECT_EQ(surface.GetBrush(), (graphics::Brush{{1, 2, 3}, graphics::FillStyle::None}));
    EXPECT_EQ(surface.GetFillMode(), graphics::FillMode::Alternate);
}

TEST_F(FigurePrimitives, ArrowLinesAndTheArcMarkInFigureCoordinates) {
    graphics::DrawFigureArrowLine(surface, 0, 0, 100, 0, 2);
    const auto lines = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), 3u);
    // 1.5 mm heads at 96 dpi: 5.67 long: (trunc(5.45), trunc(1.56)) = (5, 1).
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{95, -1}, {100, 0}}));
    surface.Clear();
    graphics::DrawFigureArcMark(surface, 100.0, 2.0, 1000, 500);
    EXPECT_EQ(surface.CallsOf(Kind::DrawArc).size(), 3u);
    surface.Clear();
    graphics::DrawFigureArcMark(surface, 100.0, 0.0001, 1000, 500);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawArc).empty());
}

TEST_F(FigurePrimitives, ScalesBeyondAnyPageLandOffTheFrame) {
    // Lengths of 1e10 and 1e20 logical units, and NaN, saturate: no overflow (UBSan watches this
    // suite in ./test.sh), every point at the coordinate limit, off every frame.
    for (double scale : {1e10, 1e20, -1e20, std::nan("")}) {
        SCOPED_TRACE(scale);
        surface.Clear();
        GetFigureContext().scale = scale;
        int freeRoom = graphics::kFigureChainStartRoom;
        int side = 0;
        graphics::DrawFigureDimensionValue(surface, freeRoom, side, 0, 0, 12.5, 1, std::nullopt, 0, 3);
        graphics::DrawFigureDimensionValue(surface, freeRoom, side, 0, 0, 12.5, 0, std::nullopt, 0, 3);
        graphics::DrawFigureArc(surface, 0, 0, graphics::ToCoordinate(scale), 10.0, 80.0, 3);
        for (const auto& call : surface.DrawingCalls()) {
            for (const Point& p : call.points) {
                EXPECT_LE(std::abs(p.x), graphics::kCoordinateLimit);
                EXPECT_LE(std::abs(p.y), graphics::kCoordinateLimit);
            }
        }
    }
}

}  // namespace figure_primitives_test
