// Unit captions and raised runs. The geometry is worked on a surface of 10 units a millimetre
// (254 dpi in MM_TEXT) whose texts measure by their font: a font of height h sets texts h high with
// half-width characters h / 2 wide. There the caption's constants are: gaps and margins 1 mm = 10,
// the bar's extension 2 mm = 20, its pen 0.4 mm = 4, the smallest superscript 2.4 mm = 24, and the
// default caption of 3.2 mm a font 32 high.

#include "common/graphics/markup/markup_runs.h"
#include "common/graphics/markup/markup_text.h"
#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

namespace markup_test {

using graphics::CMarkupText;
using graphics::Point;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;

struct Drawn {
    std::string text;
    Point at;
    int height;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "\"" << d.text << "\" at (" << d.at.x << ", " << d.at.y << ") h " << d.height;
}

std::vector<Drawn> Texts(const RecordingSurface& surface) {
    std::vector<Drawn> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back({call.text, call.points[0], call.font.height});
    return texts;
}

class Markup : public testing::Test {
protected:
    Markup() { surface.SetMeasuresFollowFont(true); }
    RecordingSurface surface{graphics::MapMode::Text, 254};
    CMarkupText caption;
};

TEST_F(Markup, TheGrammar) {
    struct Case {
        const char* text;
        int accepted;
        const char* plain;
    };
    const Case cases[] = {
        {"kN/@RU[m][2]", 1, "kN/m2"},
        {"N/@RU[mm][2]", 1, "N/mm2"},
        {"柱@RU[m][3]", 1, "柱m3"},
        {"@FR[1][2]", 1, "1/2"},
        {"@FR1[x][2]", 1, "1x/2"},     // text in front of the group belongs to the numerator
        {"a@b", 1, "a@b"},
        {"@SP[2.5]m", 1, "m"},
        {"@SP[]", 1, ""},
        {"[ab]", 1, "ab"},             // one bracket group is the whole caption
        {"", 1, ""},
        {"]", 0, ""},                  // a closing bracket without its opening one
        {"[ab", 0, ""},                // a group still open
        {"[ab]c", 0, ""},              // text after a top-level group
        {"@FR[1]x[2]", 0, ""},         // the two groups apart
        {"@FR[1]", 0, ""},             // one group only
        {"@RU[m]", 0, ""},
        {"@SP[a]", 0, ""},             // not a number
        {"@SP2", 0, ""},
        {"@SP[2", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(caption.Parse(c.text), c.accepted);
        EXPECT_EQ(caption.PlainText(), c.plain);
    }
    // "a@b" is two runs: "a", and "@b" with the "@".
    ASSERT_EQ(caption.Parse("a@b"), 1);
    caption.Draw(surface, {}, 0, 0);
    const auto texts = Texts(surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "a");
    EXPECT_EQ(texts[1].text, "@b");
    // A refused caption draws nothing.
    surface.Clear();
    caption.Parse("@FR[1]");
    EXPECT_EQ(caption.Draw(surface, {}, 0, 0), (graphics::Size{0, 0}));
    EXPECT_TRUE(surface.DrawingCalls().empty());
}

TEST_F(Markup, ASuperscriptStandsOnTheTopOfItsBase) {
    // "kN/" 48 wide, "m" 16, both 32 high (axis 16 below their tops); the exponent's font 0.6 × 32 =
    // 19 is below the 24 of 2.4 mm, so 24: "2" 12 wide, its axis on the top of "m".
    ASSERT_EQ(caption.Parse("kN/@RU[m][2]"), 1);
    const graphics::Size size = caption.Draw(surface, {0, 0, 500, 100}, 0, 0);
    EXPECT_EQ(size, (graphics::Size{48 + 16 + 12, 28 + 16}));
    EXPECT_EQ(Texts(surface), (std::vector<Drawn>{{"kN/", {0, 12}, 32}, {"m", {48, 12}, 32}, {"2", {64, 0}, 24}}));
    EXPECT_EQ(surface.GetFont().height, 0);  // the caption's font put back
}

TEST_F(Markup, SuperscriptsShrinkByCompoundingScales) {
    // A 20 mm caption (font 200): the exponent at 0.6 (120), its own exponent at 0.6 × 0.6 of the
    // font selected then: trunc(120 × 0.36) = 43.
    caption.SetHeight(20.0);
    ASSERT_EQ(caption.Parse("@RU[a][@RU[b][c]]"), 1);
    caption.Draw(surface, {}, 0, 0);
    const auto texts = Texts(surface);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].height, 200);
    EXPECT_EQ(texts[1].height, 120);
    EXPECT_EQ(texts[2].height, 43);
    // A 3 mm caption (font 30): 0.6 × 30 = 18 is below 2.4 mm, so 24.
    caption.SetHeight(3.0);
    surface.Clear();
    caption.Parse("@RU[m][2]");
    caption.Draw(surface, {}, 0, 0);
    EXPECT_EQ(Texts(surface).at(1).height, 24);
}

TEST_F(Markup, AFractionAndItsBar) {
    // "1" and "2" 16 wide and 32 high: bar 16 + 2 × 20 = 56, from 1 mm right of x; terms 1 mm from it.
    ASSERT_EQ(caption.Parse("@FR[1][2]"), 1);
    const graphics::Size size = caption.Draw(surface, {}, 0, 0);
    EXPECT_EQ(size, (graphics::Size{56 + 2 * 10, 2 * (32 + 10)}));
    const auto bars = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].points, (std::vector<Point>{{10, 42}, {66, 42}}));
    EXPECT_EQ(bars[0].pen.width, 4);
    EXPECT_EQ(Texts(surface), (std::vector<Drawn>{{"1", {30, 0}, 32}, {"2", {30, 52}, 32}}));
}

TEST_F(Markup, SpacesInMillimetres) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {{"@SP[2.5]", 25}, {"@SP[]", 0}, {"@SP[ 1]", 10}, {"@SP[0.25x]", 3}};  // the first number in it
    for (const Case& c : cases) {
        ASSERT_EQ(caption.Parse(c.text), 1) << c.text;
        EXPECT_EQ(caption.Measure(surface).width, c.width) << c.text;
    }
    caption.Parse("a@SP[2.5]b");
    surface.Clear();
    caption.Draw(surface, {}, 0, 0);
    EXPECT_EQ(Texts(surface).at(1).at.x, 16 + 25);
}

TEST(MarkupRuns, RaisedAndLoweredRuns) {
    // Size 0 on a 96-dpi screen: 10 points = trunc(3.5278 / 0.26458) = 13, reduced trunc(7.8) = 7,
    // raised trunc(1.4) = 1 above the line's top.
    RecordingSurface screen(graphics::MapMode::Text, 96);
    Point position{100, 50};
    const graphics::Size extent = graphics::DrawMarkupRun(screen, position, "2", {}, 0);
    EXPECT_EQ(extent.width, 7);
    EXPECT_EQ(position, (Point{107, 50}));
    EXPECT_EQ(screen.GetCurrentPosition(), position);
    const auto raised = Texts(screen);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (Drawn{"2", {100, 49}, 7}));
    EXPECT_EQ(screen.CallsOf(Kind::DrawText)[0].font.face, "ＭＳ　ゴシック");

    // Lowered, size 20: reduced 12, its top 20 - trunc(10.2) = 10 below; upward on a y-up page.
    screen.Clear();
    position = {100, 50};
    graphics::DrawLoweredMarkupRun(screen, position, "y", "ＭＳ 明朝", 20);
    EXPECT_EQ(Texts(screen).at(0), (Drawn{"y", {100, 60}, 12}));
    RecordingSurface metric(graphics::MapMode::LoMetric, 96);
    position = {100, 50};
    graphics::DrawMarkupRun(metric, position, "2", {}, 20);
    EXPECT_EQ(Texts(metric).at(0).at, (Point{100, 52}));
    EXPECT_EQ(graphics::MeasureMarkupRun(metric, "22", {}, 20).width, 14);
}

TEST(MarkupRuns, UnitTextsRaiseTheirDigitsAndSigns) {
    struct Case {
        const char* text;
        std::vector<Drawn> expected;
    };
    // At (100, 50), size 20: raised runs 12 high, 2 above; every character 7 wide in the recorder.
    const Case cases[] = {
        {"m3", {{"m", {100, 50}, 0}, {"3", {107, 48}, 12}}},
        {"m-1", {{"m", {100, 50}, 0}, {"-", {107, 48}, 12}, {"1", {114, 48}, 12}}},
        {"kN/m²", {{"k", {100, 50}, 0}, {"N", {107, 50}, 0}, {"/", {114, 50}, 0}, {"m", {121, 50}, 0}, {"²", {128, 50}, 0}}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        surface.MoveTo({100, 50});
        graphics::DrawUnitText(surface, c.text, {}, 20);
        EXPECT_EQ(Texts(surface), c.expected) << c.text;
    }
}

}  // namespace markup_test
