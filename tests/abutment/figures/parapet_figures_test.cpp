// The parapet's figures (earth pressure, dimensions, fall-prevention device, arbitrary load) on the
// recorder's report page (MM_TEXT at 254 dpi: 10 units a millimetre, y downward; line height 28).
// Values worked by hand in the comments, in figure coordinates (y upward from the box's bottom).

#include "abutment/figures/parapet/parapet_figures.h"
#include "abutment/figures/parapet/parapet_parts.h"
#include "abutment/model/parapet/parapet_info.h"

#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/pdf/pdf_surface.h"
#include "pier/figures/loads/load_figure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace abutment_parapet_figures_test {
namespace {

using load_figure_test::AllTexts;
using load_figure_test::HasLine;
using load_figure_test::Kind;
using load_figure_test::OnPage;
using load_figure_test::Page;
using load_figure_test::PolygonsIn;
using load_figure_test::TextsNamed;

constexpr graphics::Colour kParapetTestGrey{192, 192, 192};
constexpr graphics::Colour kParapetTestWhite{255, 255, 255};

using ParapetFigure = std::function<int(const abutment::CTarvoACalc&, graphics::DrawingSurface&, graphics::Rect&)>;

struct NamedParapetFigure {
    const char* name;
    ParapetFigure draw;
};
const NamedParapetFigure kParapetFigures[] = {
    {"earth pressure", abutment::figures::DrawParapetEarthPressureFigure},
    {"dimensions", abutment::figures::DrawParapetDimensionFigure},
    {"device", abutment::figures::DrawFallingBridgeDeviceFigure},
    {"load", abutment::figures::DrawParapetLoadFigure},
};

class AbutmentParapetFigure : public ::testing::Test {
protected:
    void SetUp() override {
        graphics::GetFigureContext() = graphics::FigureContext{};
        abutment::test::ConfigureSmallAbutment(model, {});
        model.GetParapetInfo().CopyFrom(abutment::CParapetInfo{});
        SetParapet(1.5, 0.4, 0.8);
    }
    // The wall record's parapet: height, thickness, seat.
    void SetParapet(double HP, double BP, double BS) {
        abutment::CTarvoStructWall wall;
        model.GetStructWall(wall);
        wall.m_dHP = HP;
        wall.m_dBP = BP;
        wall.m_dBS = BS;
        model.SetStructWall(wall);
    }
    void SetSlope(double degrees) {
        abutment::SoilOnFootingBlock soil;
        model.GetSoilOnFooting(soil);
        soil.m_dThetaD = degrees;
        model.SetSoilOnFooting(soil);
    }
    // An approach slab 5 m long on a bracket 0.3 below the top, 0.4 + 0.3 deep, 0.4 wide.
    void SetSlab(int reactions) {
        abutment::CParapetInfo& p = model.GetParapetInfo();
        p.m_nApproachSlab = 1;
        p.m_nApproachSlabForces = reactions;
        p.m_dHR1 = 0.3;
        p.m_dHR2 = 0.4;
        p.m_dHR3 = 0.3;
        p.m_dBR = 0.4;
        p.m_dLo = 5.0;
        p.m_dL = 3.5;
    }
    void SetDevice(int rectangular) {
        abutment::CParapetInfo& p = model.GetParapetInfo();
        p.m_nBufferShape = rectangular;
        p.m_dY = 0.5;
        p.m_dLs = 0.9;
        p.m_dBufferH = 0.3;
        p.m_dBufferB = 0.25;
    }
    int Draw(const ParapetFigure& figure, int width, int height) {
        page.Clear();
        graphics::Rect box{0, 0, width, height};
        return figure(model, page, box);
    }
    // Every point of a line, polygon, arc or text corner lies within the box (page coordinates).
    void ExpectInsideBox(int width, int height) const {
        for (const auto& call : page.DrawingCalls())
            for (const graphics::Point& p : call.points) {
                EXPECT_TRUE(p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height)
                    << static_cast<int>(call.kind) << " " << call.text << " at " << p.x << "," << p.y;
            }
    }
    int CountTexts(const std::string& text) const { return static_cast<int>(TextsNamed(page, text).size()); }

    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    Page page;
};

// The earth-pressure section's box 120 × 35 mm = 1200 × 350, without a slab, flat backfill:
//  right reserve 12 mm + 1.5 × 28 + 10 mm = 262, 4 mm (40) on top; HP 1.5: stub max(0.9, 1) = 1,
//  drawn 2.5 m; s = min((350 − 40 − 20)/2.5 = 116, (1200 − 262 − 5)/1.2 = 777.5) = 116.
//  Base y0 = 15 + 0 = 15; left x = (int)(5 + (933 − 139.2)/2) = 401; seat 15 + 116 = 131, top
//  131 + 174 = 305; xS = 401 + 92 = 493, xB = 401 + 139 = 540.
//  Pressure triangle at 540 + 125 = 665 from 305 down to 131, 10 mm wide: (765, 131).
//  Surcharge 4 mm = 40 above the ground from 540 to 660, arrows every (int)26.67 = 26: 540, 566, 592,
//  618, 644 and the last at 660. "φ" at 665 − 5 + 100 = 760, 131 + 28 = 159.
TEST_F(AbutmentParapetFigure, EarthPressureWithoutSlabAsWorkedByHand) {
    ASSERT_EQ(Draw(kParapetFigures[0].draw, 1200, 350), 1);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 116.0);
    EXPECT_TRUE(HasLine(page, {401, 15}, {401, 131}));
    EXPECT_TRUE(HasLine(page, {401, 131}, {493, 131}));
    EXPECT_TRUE(HasLine(page, {493, 131}, {493, 305}));
    EXPECT_TRUE(HasLine(page, {493, 305}, {540, 305}));
    EXPECT_TRUE(HasLine(page, {540, 305}, {540, 15}));
    const auto grey = PolygonsIn(page, kParapetTestGrey);
    ASSERT_EQ(grey.size(), 2u);
    // The wheel-load curve: the back face, then the curve from 12 mm out at the top to the base.
    ASSERT_EQ(grey[0].size(), 8u);
    EXPECT_EQ(grey[0][0], load_figure_test::At(540, 15));
    EXPECT_EQ(grey[0][1], load_figure_test::At(540, 305));
    EXPECT_NEAR(grey[0][2].x, load_figure_test::At(660, 0).x, 1);
    EXPECT_EQ(grey[0][7].y, load_figure_test::At(0, 15).y);
    EXPECT_EQ(grey[1], OnPage({{665, 305}, {665, 131}, {765, 131}}));
    EXPECT_TRUE(HasLine(page, {540, 305}, {802, 305}));  // the ground over the reserve
    EXPECT_TRUE(HasLine(page, {540, 345}, {660, 345}));  // the surcharge line
    for (const int x : {540, 566, 592, 618, 644, 660}) EXPECT_TRUE(HasLine(page, {x, 345}, {x, 305})) << x;
    EXPECT_FALSE(HasLine(page, {670, 345}, {670, 305}));
    EXPECT_EQ(load_figure_test::TextAt(page, "φ"), load_figure_test::At(760, 159));
    // Flat backfill: no angle arc and no "α".
    EXPECT_TRUE(page.CallsOf(Kind::DrawArc).empty());
    EXPECT_EQ(CountTexts("α"), 0);
    ExpectInsideBox(1200, 350);
}

// The backfill's slope: a mild one gets its arc and "α"; a steep one ends the ground line, the slab
// lines and the surcharge at the box's top, without the slab's closing line or the last arrow.
TEST_F(AbutmentParapetFigure, SlopeMarksAndSteepSlopesEndAtTheBoxTop) {
    struct Case {
        const char* name;
        double degrees;
        int slab;  // -1 none, else the reactions flag
        bool arc;
    };
    const Case cases[] = {{"mild, no slab", 10.0, -1, true}, {"steep, no slab", 75.0, -1, true},
                          {"flat with slab", 0.0, 0, false}, {"steep with slab", 60.0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetSlope(c.degrees);
        if (c.slab >= 0) SetSlab(c.slab);
        ASSERT_EQ(Draw(kParapetFigures[0].draw, 1200, 350), 1);
        EXPECT_EQ(!page.CallsOf(Kind::DrawArc).empty(), c.arc);
        EXPECT_EQ(CountTexts("α"), c.arc ? 1 : 0);
        ExpectInsideBox(1200, 350);
        // Lines that reach the top stop there.
        int atTop = 0;
        for (const auto& call : page.CallsOf(Kind::DrawLine))
            atTop += (call.points[0].y == 0 || call.points[1].y == 0) ? 1 : 0;
        const bool steep = c.degrees > 45.0;
        EXPECT_EQ(atTop > 0, steep);
        if (c.slab >= 0) {
            // The slab's end is closed by a vertical line only when it ends below the top.
            const graphics::FigureContext& ctx = graphics::GetFigureContext();
            const int xEnd = ctx.anchors.firstViewCentre + static_cast<int>(ctx.scale * 1.2) +
                             static_cast<int>(ctx.scale * (c.slab != 0 ? 8.0 : 5.0));
            int closing = 0;
            for (const auto& call : page.CallsOf(Kind::DrawLine))
                closing += call.points[0].x == call.points[1].x && call.points[0].x == ctx.ToSurface(xEnd, 0).x ? 1 : 0;
            EXPECT_EQ(closing > 0, !steep);
        }
    }
}

// A parapet under 1 m stands on a 1 m stub in every figure.
TEST_F(AbutmentParapetFigure, ShortParapetStandsOnAOneMetreStub) {
    SetParapet(0.5, 0.4, 0.8);
    SetDevice(1);
    for (const NamedParapetFigure& figure : kParapetFigures) {
        SCOPED_TRACE(figure.name);
        ASSERT_EQ(Draw(figure.draw, 1200, 350), 1);
        const graphics::FigureContext& c = graphics::GetFigureContext();
        const int xF = c.anchors.firstViewCentre, y0 = c.anchors.lowerRowBase;
        EXPECT_TRUE(HasLine(page, {xF, y0}, {xF, y0 + static_cast<int>(c.scale * 1.0)}));
        ExpectInsideBox(1200, 350);
    }
}

// The dimension figure's texts are the model's lengths in mm; a slab brings its length and loads, or
// "ＲV"/"ＲH" when its reactions are entered.
TEST_F(AbutmentParapetFigure, DimensionTextsFollowTheSlab) {
    struct Case {
        const char* name;
        int slab;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"no slab", -1, {"1500", "800", "400", "200"}, {"ｗ1", "ＲV", "5000"}},
        {"slab", 0, {"1500", "800", "400", "5000", "300", "ｗ1", "ｗ2", "3500"}, {"ＲV", "ＲH", "200"}},
        {"slab reactions", 1, {"1500", "800", "400", "300", "ＲV", "ＲH"}, {"5000", "ｗ1", "3500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.slab >= 0) SetSlab(c.slab);
        ASSERT_EQ(Draw(kParapetFigures[1].draw, 1200, 550), 1);
        for (const std::string& text : c.texts) EXPECT_GE(CountTexts(text), 1) << text;
        for (const std::string& text : c.absent) EXPECT_EQ(CountTexts(text), 0) << text;
        ExpectInsideBox(1200, 550);
    }
    // HP's dimension line is the parapet's scaled height.
    SetUp();
    ASSERT_EQ(Draw(kParapetFigures[1].draw, 1200, 550), 1);
    const graphics::FigureContext& ctx = graphics::GetFigureContext();
    const int seat = ctx.anchors.lowerRowBase + static_cast<int>(ctx.scale * 1.0);
    const int x = ctx.anchors.firstViewCentre - 42;
    EXPECT_TRUE(HasLine(page, {x, seat}, {x, seat + static_cast<int>(ctx.scale * 1.5)}));
}

// The device's plate: a rectangular one gets its width and height dimensioned, a circular one only its
// diameter, drawn as a white disc.
TEST_F(AbutmentParapetFigure, DevicePlateShapes) {
    for (const int rectangular : {1, 0}) {
        SCOPED_TRACE(rectangular);
        SetUp();
        SetDevice(rectangular);
        ASSERT_EQ(Draw(kParapetFigures[2].draw, 1200, 350), 1);
        EXPECT_EQ(CountTexts("ＨF"), 1);
        EXPECT_EQ(CountTexts("Ｍo"), 1);
        EXPECT_EQ(CountTexts("500"), 1);  // the force's height above the seat
        EXPECT_EQ(CountTexts("900"), 1);  // the anchor spacing
        EXPECT_EQ(CountTexts("400"), 1);  // BP
        EXPECT_EQ(CountTexts("250"), rectangular);
        EXPECT_EQ(CountTexts("300"), rectangular != 0 ? 1 : 1);  // the height, or the diameter
        int whiteDiscs = 0;
        for (const auto& call : page.CallsOf(Kind::DrawChord))
            whiteDiscs += call.brush.colour == kParapetTestWhite ? 1 : 0;
        for (const auto& call : page.CallsOf(Kind::DrawEllipse))
            whiteDiscs += call.brush.style == graphics::FillStyle::Solid && call.brush.colour == kParapetTestWhite ? 1 : 0;
        EXPECT_EQ(whiteDiscs, rectangular != 0 ? 0 : 2);
        // The red bar line a quarter of BP inside the back face.
        int red = 0;
        for (const auto& call : page.CallsOf(Kind::DrawLine)) red += call.pen.colour == graphics::Colour{255, 0, 0} ? 1 : 0;
        EXPECT_EQ(red, 1);
        ExpectInsideBox(1200, 350);
    }
}

// The arbitrary load: "Ｈ" at mid-height and its level "ｙ", nothing else written.
TEST_F(AbutmentParapetFigure, LoadFigureWritesOnlyItsSymbols) {
    ASSERT_EQ(Draw(kParapetFigures[3].draw, 1200, 350), 1);
    EXPECT_EQ(AllTexts(page), (std::vector<std::string>{"Ｈ", "ｙ"}));
    ExpectInsideBox(1200, 350);
}

// Without a parapet (no height, or neither seat nor thickness) or in a box too small, nothing is drawn,
// nothing fails and the caller's box is left as it was.
TEST_F(AbutmentParapetFigure, NothingToDrawDrawsNothing) {
    struct Case {
        const char* name;
        double HP, BP, BS;
        int width, height;
    };
    const Case cases[] = {{"no height", 0.0, 0.4, 0.8, 1200, 350},
                          {"no width", 1.5, 0.0, 0.0, 1200, 350},
                          {"empty box", 1.5, 0.4, 0.8, 0, 0}};
    for (const Case& c : cases) {
        for (const NamedParapetFigure& figure : kParapetFigures) {
            SCOPED_TRACE(std::string(c.name) + " / " + figure.name);
            SetUp();
            SetParapet(c.HP, c.BP, c.BS);
            page.Clear();
            graphics::Rect box{10, 20, 10 + c.width, 20 + c.height};
            const int drawn = figure.draw(model, page, box);
            if (c.width > 0) {
                EXPECT_EQ(drawn, 0);
                EXPECT_TRUE(page.DrawingCalls().empty());
                EXPECT_EQ(box.left, 10);
            } else {
                EXPECT_TRUE(page.DrawingCalls().empty());
            }
        }
    }
}

// Every parapet figure in its report box, framed, as a PDF to be looked at (pdftoppm -png -r 150): only
// when ZW_REPORT_PDF names a folder.
TEST_F(AbutmentParapetFigure, FiguresAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    graphics::PdfPaper paper;
    paper.dotsPerInch = 254;
    graphics::PdfSurface pdf(std::string(folder) + "/abutment_parapet_figures.pdf", paper);
    ASSERT_TRUE(pdf.IsOpen());
    struct Variant {
        int figure;
        int height;
        double slope;
        int slab;  // -1 none, else the reactions flag
        int rectangular;
    };
    const Variant variants[] = {{0, 350, 0.0, -1, 0}, {0, 350, 15.0, 0, 0}, {0, 350, 60.0, 1, 0}, {1, 550, 0.0, -1, 0},
                                {1, 550, 10.0, 0, 0}, {1, 550, 0.0, 1, 0},  {2, 350, 0.0, -1, 1}, {2, 350, 0.0, -1, 0},
                                {3, 350, 0.0, 1, 0}};
    pdf.BeginPage();
    int top = 100;
    for (const Variant& v : variants) {
        SetUp();
        SetSlope(v.slope);
        if (v.slab >= 0) SetSlab(v.slab);
        SetDevice(v.rectangular);
        if (top + v.height > 2700) {
            pdf.EndPage();
            pdf.BeginPage();
            top = 100;
        }
        pdf.DrawRectangle(graphics::Rect{100, top, 1300, top + v.height});
        graphics::Rect box{100, top, 1300, top + v.height};
        EXPECT_EQ(kParapetFigures[v.figure].draw(model, pdf, box), 1);
        top += v.height + 50;
    }
    pdf.EndPage();
    EXPECT_TRUE(pdf.Close()) << pdf.Error();
}

}  // namespace
}  // namespace abutment_parapet_figures_test
