// The abutment's load figures of the report on the recorder: a page in MM_TEXT at 254 dpi (10 units
// a millimetre, y downward) with the recorder's line height u = 16 + 3 = 19, the small abutments of
// the calculation tests (HP 1.2, BP 0.4, BS 0.8, LW 4.0).

#include "abutment/figures/figure_model.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/figures/loads/anyload_figure.h"
#include "abutment/figures/loads/earth_pressure_diagram.h"
#include "abutment/figures/loads/reaction_figure.h"

#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <string>
#include <vector>

namespace abutment_load_figures_test {
namespace {

using abutment::CTarvoACalc;
using graphics::GetFigureContext;
using graphics::MapMode;
using graphics::Point;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;
namespace figures = abutment::figures;

std::vector<std::string> SortedTexts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

class AbutmentLoadFigures : public ::testing::Test {
protected:
    void SetUp() override {
        GetFigureContext() = graphics::FigureContext{};
        abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
    }
    void SetWall(double HP, double BP, double BS) {
        abutment::CTarvoStructWall wall;
        model.GetStructWall(wall);
        wall.m_dHP = HP;
        wall.m_dBP = BP;
        wall.m_dBS = BS;
        model.SetStructWall(wall);
    }
    test_support::GlobalsScope globals;
    CTarvoACalc model;
    RecordingSurface page{MapMode::Text, 254};
};

TEST_F(AbutmentLoadFigures, ReactionFigureScaleAsWorkedByHand) {
    // e = 1.5 mm + 1.5 u = 43.5, c = 0.5 u = 9.5; the figure 1.5 HP + 0.5 high.
    // Bridge axis in 1000 × 800: sv = (800 − 53)/2.3 = 324.78, sh = (1000 − 87)/1.2 = 760.8; HP drawn
    //   (int)389.7 ≥ 108; centreX1 = (int)(43.5 + 0.6 sv) = 238.
    // Across it: sh = 913/4 = 228.25 decides; centreX1 = (int)(43.5 + 2 × 228.25) = 500.
    // HP 0, BP + BS 0: the figure 0.5 m high, sh 1e10, sv = 747/0.5 = 1494; the parapet drawn 0 < 10.8
    //   mm lowers it to (800 − 108 − 53)/0.5 = 1278; centreX1 = (int)43.5.
    // The same in a box 150 high: sv = 97/0.5 = 194, and (150 − 108 − 53)/0.5 < 0 lowers nothing.
    struct Case {
        const char* name;
        double HP, BP, BS;
        int direction, height;
        double scale;
        int centre;
    };
    const Case cases[] = {
        {"bridge axis", 1.2, 0.4, 0.8, 0, 800, 747.0 / 2.3, 238},
        {"across", 1.2, 0.4, 0.8, 1, 800, 913.0 / 4.0, 500},
        {"no parapet, no seat", 0.0, 0.0, 0.0, 0, 800, 1278.0, 43},
        {"no parapet, low box", 0.0, 0.0, 0.0, 0, 150, 194.0, 43},
    };
    for (const Case& c : cases) {
        SetWall(c.HP, c.BP, c.BS);
        figures::LoadFigureModel(model);
        ASSERT_EQ(figures::SetupReactionFigureScale(page, 1000, c.height, c.direction), 1) << c.name;
        EXPECT_NEAR(GetFigureContext().scale, c.scale, 1e-9) << c.name;
        EXPECT_EQ(GetFigureContext().anchors.firstViewCentre, c.centre) << c.name;
        EXPECT_EQ(GetFigureContext().anchors.upperRowBase, 9) << c.name;
    }
}

TEST_F(AbutmentLoadFigures, ReactionSymbolsFollowEachDirectionsInputMethod) {
    // Bridge axis by V, H, M; across it entered with positions: V, X, H, Y (a new document has them
    // the other way round).
    for (int direction = 0; direction < 2; ++direction) {
        abutment::CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        method.m_nInputMethod = direction;
        model.SetSuperloadMethod(method, direction);
    }
    graphics::Rect box{100, 200, 1100, 1000};
    figures::DrawSuperstructureReactionFigure(model, page, box, 0);
    EXPECT_EQ(box, (graphics::Rect{0, 0, 1100, 1000}));
    EXPECT_EQ(SortedTexts(page), (std::vector<std::string>{"Ｈ", "Ｍ", "Ｖ"}));
    // The seat at 9 + (int)(324.78 × 1.1) = 366 above the box's bottom (page y 1000 − 366 = 634); the
    // vertical arrow stands on it at the centre x 100 + 238 and "Ｖ" starts 1 mm right of its top.
    const auto lines = page.CallsOf(Kind::DrawLine);
    const bool arrowOnSeat = std::any_of(lines.begin(), lines.end(), [](const auto& call) {
        return call.points[0] == Point{338, 634} && call.points[1] == Point{338, 534};
    });
    EXPECT_TRUE(arrowOnSeat);
    for (const auto& call : page.CallsOf(Kind::DrawText)) {
        const graphics::Size extent = page.GetTextExtent(call.text);
        if (call.text == "Ｖ") {
            EXPECT_EQ(call.points[0], (Point{348, 534}));
        } else if (call.text == "Ｍ") {
            // Its right edge 5 mm left of the centre, its top one text height above the seat.
            EXPECT_EQ(call.points[0], (Point{288 - extent.width, 634 - extent.height}));
        }
    }

    page.Clear();
    box = {100, 200, 1100, 1000};
    figures::DrawSuperstructureReactionFigure(model, page, box, 1);
    EXPECT_EQ(SortedTexts(page), (std::vector<std::string>{"(-)Ｘ(+)", "Ｈ", "Ｖ", "Ｙ"}));
}

TEST_F(AbutmentLoadFigures, ArbitraryLoadsOfEveryForm) {
    // Along the bridge axis, the small one-step abutment: 全高 1.5, H 7, the footing 6 long with the
    // wall centre 1.0 left of its middle: 4 to its right end, 2 to its left; the wall 0.6 each side.
    // In 1000 × 800: sh = (1000 − 10 mm − 3 u)/(E + W) = 843/6 with E = 4, W = 2;
    // sv = (800 − 1.5 mm − 1.5 u)/R = 756.5/7 decides; centreX1 = (int)(28.5 + 2 × 108.07) = 244.
    // A horizontal load 3.0 below the footing top (1.5 below its underside): R = 7 + 1.5,
    // s = 756.5/8.5 = 89, the structure raised (int)(1.5 × 89) = 133; centreX1 = (int)(28.5 + 178).
    // The band below the underside (Y1 −2.5, Y2 1.0, W1 10, W2 20) is drawn from it, 2.5 long, with
    // W1 = 10 + 10 × 1/3.5 there: its lower end (int)(60 × 12.857/20) = 38 wide, its upper 60.
    // The footing band from 2.0 to 6.0 is cut at the footing's end, 4.0: 2000 and 2000.
    struct Case {
        const char* name;
        int form;
        std::array<double, 6> values;
        double scale;
        int base, centre;
        std::vector<std::string> texts;
        std::size_t bands;
    };
    const double s7 = 756.5 / 7.0;
    const Case cases[] = {
        {"point load on the centre line", 0, {100, 0, 0, 0.00005, 2.0, 0}, s7, 0, 244, {"3500", "V"}, 0},
        {"point load off the centre line", 0, {100, 0, 0, 1.5, 2.0, 0}, s7, 0, 244, {"1500", "3500", "V"}, 0},
        {"horizontal load below the underside", 1, {50, 0, 0, 0, -3.0, 0}, 89.0, 133, 206, {"H"}, 0},
        {"moment", 2, {30, 0, 0, -1.0, 0.0, 0}, s7, 0, 244, {"1000", "1500", "M"}, 0},
        {"band from below the underside", 3, {0, 10, 20, -2.5, 1.0, 0}, s7, 0, 244, {"2500", "W1", "W2"}, 1},
        {"wall band without intensity", 4, {0, 0, 0, 0.5, 3.0, 0.3}, s7, 0, 244, {}, 0},
        {"footing band beyond the end", 5, {0, 10, 10, 2.0, 6.0, 0}, s7, 0, 244, {"2000", "2000", "W1", "W2"}, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CAnyloadInfo load;
        load.m_nLoadForm = c.form;
        load.m_dValues = c.values;
        model.AddAnyload(load);
        page.Clear();
        graphics::Rect box{0, 0, 1000, 800};
        ASSERT_EQ(figures::DrawAnyloadFigure(model, page, box, 0, static_cast<int>(i)), 1) << c.name;
        const graphics::FigureContext& fc = GetFigureContext();
        EXPECT_NEAR(fc.scale, c.scale, 1e-9) << c.name;
        EXPECT_EQ(fc.anchors.upperRowBase, c.base) << c.name;
        EXPECT_EQ(fc.anchors.firstViewCentre, c.centre) << c.name;
        std::vector<std::string> want = c.texts;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(SortedTexts(page), want) << c.name;
        const auto polygons = page.CallsOf(Kind::DrawPolygon);
        EXPECT_EQ(polygons.size(), c.bands) << c.name;
        EXPECT_GT(page.CallsOf(Kind::DrawLine).size(), 10u) << c.name << ": the structure is drawn";
        if (c.form == 3 && polygons.size() == 1) {
            // From the underside (page y 800 − 0) up 2.5 m: (int)(2.5 × 108.07) = 270.
            const auto& q = polygons[0].points;
            ASSERT_EQ(q.size(), 4u);
            EXPECT_EQ(q[0].y, 800);
            EXPECT_EQ(q[1].x - q[0].x, 38);
            EXPECT_EQ(q[2].x - q[3].x, 60);
            EXPECT_EQ(q[3].y, 800 - 270);
        }
        if (c.form == 5 && polygons.size() == 1) {
            // The band ends at the footing's right end, centreX1 + (int)(4 × 108.07) = 676.
            EXPECT_LE(std::max(polygons[0].points[2].x, polygons[0].points[3].x), 676) << c.name;
            EXPECT_GE(std::max(polygons[0].points[2].x, polygons[0].points[3].x), 675) << c.name;
        }
    }
    // An index past the list draws nothing.
    page.Clear();
    graphics::Rect box{0, 0, 1000, 800};
    EXPECT_EQ(figures::DrawAnyloadFigure(model, page, box, 0, 99), 0);
    EXPECT_TRUE(page.DrawingCalls().empty());
}

std::size_t CountTextsContaining(const RecordingSurface& surface, const std::string& part) {
    std::size_t n = 0;
    for (const auto& call : surface.CallsOf(Kind::DrawText))
        if (call.text.find(part) != std::string::npos) ++n;
    return n;
}

TEST_F(AbutmentLoadFigures, EarthPressureDiagramFlagsAndPressures) {
    // The structure figure's flags by member, input method and section; every case draws its
    // structure and, where the pressure is computed, one yellow triangle.
    struct Case {
        const char* name;
        int member, entered, force, footing;
        int flags;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"wall, entered", 1, 1, 0, 0, 0x809, 0},
        {"wall, computed", 1, 0, 0, 0, 0x889, 1},
        {"whole, entered", 3, 1, 0, 0, 0x29, 0},
        {"whole, computed, force section", 3, 0, 1, 1, 0xF9 | 0x4 | 0x1000, 1},
        {"whole, computed, design conditions", 3, 0, 0, 0, 0xA9, 1},
    };
    for (const Case& c : cases) {
        CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, c.member, 1, c.footing);
        record.m_nInputMethod = c.entered ? 1 : 0;
        record.m_dH = 5.5;
        EXPECT_EQ(figures::EarthPressureDiagramFlags(model, c.member, c.footing, 1, c.force), c.flags) << c.name;
        page.Clear();
        graphics::Rect box{0, 0, 1200, 900};
        EXPECT_EQ(figures::DrawEarthPressureDiagram(model, page, c.member, c.footing, box, {1200, 900}, 1, c.force), 1);
        EXPECT_EQ(CountTextsContaining(page, "構造図"), 0u) << c.name;
        EXPECT_EQ(page.CallsOf(Kind::DrawPolygon).size(), c.triangles) << c.name;
        EXPECT_GT(page.CallsOf(Kind::DrawLine).size(), 10u) << c.name;
    }
    EXPECT_EQ(figures::EarthPressureDiagramFlags(model, 3, 0, 0, 0), 0x22) << "the step back along the axis";
}

TEST_F(AbutmentLoadFigures, CohesionAddsTheTensionZoneAboveTheTriangle) {
    // The wall's face 7 − 1.5 = 5.5 m high: without cohesion the triangle reaches the top; with it
    // the triangle starts 0.2 L below it, L the face's drawn height.
    CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, 1, 1, 0);
    record.m_nInputMethod = 0;
    record.m_dH = 5.5;
    int apex[2] = {0, 0};
    std::size_t lines[2] = {0, 0};
    for (const int cohesion : {0, 1}) {
        record.m_dC = cohesion ? 10.0 : 0.0;
        page.Clear();
        graphics::Rect box{0, 0, 1200, 900};
        figures::DrawEarthPressureDiagram(model, page, 1, 0, box, {1200, 900}, 1, 0);
        const auto polygons = page.CallsOf(Kind::DrawPolygon);
        ASSERT_EQ(polygons.size(), 1u);
        apex[cohesion] = polygons[0].points[0].y;
        lines[cohesion] = page.CallsOf(Kind::DrawLine).size();
    }
    const graphics::FigureContext& c = GetFigureContext();
    const int L = static_cast<int>(figures::GetAbutmentFigureModel().wall.m_dHw * c.scale);
    EXPECT_EQ(apex[1] - apex[0], static_cast<int>(0.2 * L)) << "page y grows downward";
    EXPECT_EQ(lines[1], lines[0] + 3) << "the tension zone's three sides";
}

TEST_F(AbutmentLoadFigures, EnteredLevelsOfUnusedStatesLeftOutInForceSectionsOnly) {
    // A new document has no load case: in a force section every state is unused and left out; the
    // design-conditions chapter lists all four. A level of 0 or below stands as upright text.
    CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, 3, 1, 0);
    record.m_nInputMethod = 1;
    record.m_input[0].m_dY = {2.5, 0.0};
    record.m_input[1].m_dY = {3.0, -0.5};
    for (const int force : {0, 1}) {
        page.Clear();
        graphics::Rect box{0, 0, 1200, 900};
        figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 1, force);
        EXPECT_EQ(CountTextsContaining(page, "(常時:浮無)") + CountTextsContaining(page, "(常時:浮有)") +
                      CountTextsContaining(page, "(地震時:浮無)") + CountTextsContaining(page, "(地震時:浮有)"),
                  force ? 0u : 4u)
            << force;
    }
    for (const auto& call : page.CallsOf(Kind::DrawText)) EXPECT_EQ(call.text.find("浮"), std::string::npos);
    page.Clear();
    graphics::Rect box{0, 0, 1200, 900};
    figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 1, 0);
    // "%8.3f" with the blanks before the number left out where the text is placed.
    const std::vector<std::string> upright{"0.000(常時:浮有)", "-0.500(地震時:浮有)"};
    for (const auto& call : page.CallsOf(Kind::DrawText)) {
        if (std::find(upright.begin(), upright.end(), call.text) != upright.end()) {
            EXPECT_EQ(call.font.angle, 900) << call.text << ": turned to read upward";
        }
    }
    EXPECT_EQ(CountTextsContaining(page, "2.500(常時:浮無)"), 1u);
    EXPECT_EQ(CountTextsContaining(page, "3.000(地震時:浮無)"), 1u);
    EXPECT_EQ(CountTextsContaining(page, "-0.500(地震時:浮有)"), 1u);
}

TEST_F(AbutmentLoadFigures, StepBackDiagramByItsInputMethod) {
    // The step back of the one-step footing (全高 1.5, 全幅 6 along the axis), its face 1.0 high from
    // Ho = 0.5, no slope, in 1200 × 900. Computed: m = 6 + 0.3 × 1.0, f = 2 u = 38, e = 0.5 u, c = 2 u;
    // sh = 1162/6.3 = 184.44 < sv = 862/1.5; centreX1 = (int)(2 × 184.44 + 9.5) = 378, the footing
    // from 378 − (int)368.9 = 10 to 378 + (int)737.8 = 1115, its underside at (int)(1.5 u) = 28.
    // The width prints in metres "6.000", the levels in millimetres: Ho 500 and the face 1000.
    CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, 3, 0, 0);
    record.m_nInputMethod = 0;
    record.m_dH = 1.0;
    record.m_dAlpha = 0.0;
    record.m_blocks[0].m_dValue2 = 0.5;
    EXPECT_EQ(figures::EarthPressureDiagramFlags(model, 3, 0, 0, 0), 0x22);
    graphics::Rect box{0, 0, 1200, 900};
    figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 0, 0);
    const graphics::FigureContext& c = GetFigureContext();
    EXPECT_NEAR(c.scale, 1162.0 / 6.3, 1e-9);
    EXPECT_EQ((std::vector<int>{c.anchors.firstViewCentre, c.anchors.firstViewLeft, c.anchors.firstViewRight,
                                c.anchors.upperRowBase}),
              (std::vector<int>{378, 10, 1115, 28}));
    EXPECT_EQ(page.CallsOf(Kind::DrawPolygon).size(), 1u);
    std::vector<std::string> numbers;
    for (const auto& text : SortedTexts(page))
        if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) != 0)) numbers.push_back(text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1000", "500", "6.000"}));
    EXPECT_EQ(CountTextsContaining(page, "φ"), 1u);

    // Coefficients entered: the triangle without the soil's symbols; pressures entered: the four levels.
    record.m_nInputMethod = 2;
    page.Clear();
    box = {0, 0, 1200, 900};
    figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 0, 0);
    EXPECT_EQ(page.CallsOf(Kind::DrawPolygon).size(), 1u);
    EXPECT_EQ(CountTextsContaining(page, "φ"), 0u);
    record.m_nInputMethod = 1;
    record.m_input[0].m_dY = {0.8, 0.6};
    record.m_input[1].m_dY = {0.7, 0.5};
    page.Clear();
    box = {0, 0, 1200, 900};
    figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 0, 0);
    EXPECT_EQ(page.CallsOf(Kind::DrawPolygon).size(), 0u);
    EXPECT_EQ(CountTextsContaining(page, "浮"), 4u);
    EXPECT_EQ(CountTextsContaining(page, "0.800(常時:浮無)"), 1u);
    // The step back's own levels set the height the figure needs (the abutment back's are all 0):
    // a seismic level of 6.0 over 全高 1.5 gives sv = (900 − 2 u) / 6.0 = 862 / 6, below
    // sh = (1200 − 6 u) / 6 = 1086 / 6.
    record.m_input[1].m_dY = {6.0, 0.5};
    page.Clear();
    box = {0, 0, 1200, 900};
    figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 0, 0);
    EXPECT_NEAR(c.scale, 862.0 / 6.0, 1e-9);
}

TEST_F(AbutmentLoadFigures, AFailedFitLeavesTheFailureTextAlone) {
    // A good diagram first, so that the context holds a scale and views; then a box too small: its
    // recording holds the failure text and no pressure drawn from the previous figure's values.
    CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, 3, 1, 0);
    record.m_nInputMethod = 0;
    record.m_dH = 5.5;
    graphics::Rect box{0, 0, 1200, 900};
    figures::DrawEarthPressureDiagram(model, page, 3, 0, box, {1200, 900}, 1, 0);
    ASSERT_EQ(page.CallsOf(Kind::DrawPolygon).size(), 1u);
    page.Clear();
    graphics::Rect small{0, 0, 60, 40};
    EXPECT_EQ(figures::DrawEarthPressureDiagram(model, page, 3, 0, small, {60, 40}, 1, 0), 1);
    const auto texts = page.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "構造図を表示できません");
    EXPECT_TRUE(page.CallsOf(Kind::DrawPolygon).empty());
    EXPECT_TRUE(page.CallsOf(Kind::DrawLine).empty());
}

}  // namespace
}  // namespace abutment_load_figures_test
