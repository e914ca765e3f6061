// The wall's bending figure (DrawWallBaseMomentFigure) on the recorder's report page (MM_TEXT at 254
// dpi: 10 units a millimetre, the 8-point font 28 units high), laid out by the wall itself
// (CAbutTWallInfo::LayoutResistMomentDiagram) for a frame 1500 × 1000 at the page's corner.
//
// The layout worked by hand (L = 28, b = trunc(1.5 L) = 42, g = 25 (2.5 mm), m = 10 (1 mm)):
//   wall checked to H = 5.0 m: D = 1000 − 2 (28 + 10) = 924, vertical scale (924 − 42) / 5 = 176.4,
//   h = trunc(882) = 882, the base 28 + (924 − 882 − 42) / 2 + 10 + 42 = 80 above the frame's bottom,
//   the top 80 + 882 = 962; a height z (m) at y = 80 + trunc(176.4 z).
//   largest resisting moments "400.0" (front) and "250.0" (back): 5 half-width characters = 70 each;
//   diagram maxima 300 (front) + 200 (back) = S = 500;
//   text gaps 2 b = 84 and b + trunc(3.6 × 28) = 142; V = 10 + 2 × 142 + 42 = 336;
//   free width T = 1500 − 40 − 672 − 140 − 10 − 50 − 84 = 504; value scale 504 / 500 = 1.008 a kN·m;
//   x0 = 25 + (504 − 504) / 4 = 25 (front bar line), x1 = 25 + 336 + 42 = 403 (front label column),
//   axis = 403 + trunc(302.4) + 20 + 70 = 795, x3 = 42 + 795 + trunc(201.6) + 20 + 70 = 1128 (back
//   label column), x4 = 1128 + 25 = 1153 (back bar line).
//   The base moment of the front face, −300 kN·m, is plotted 300 × 1.008 = 302.4 → 302 units (30.2 mm)
//   left of the axis, at x 493; the back face's 200 kN·m 201.6 → 201 right of it, at 996.

#include "abutment/figures/members/wall_moment_figure.h"
#include "abutment/model/wall/wall_info.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/globals.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/figures/loads/load_figure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace abutment_wall_moment_figure_test {
namespace {

using abutment::WallKind::kBase;
using abutment::WallKind::kChangeAbove;
using abutment::WallKind::kChangeBelow;
using abutment::WallKind::kTop;
using load_figure_test::AllTexts;
using load_figure_test::HasLine;
using load_figure_test::Kind;
using load_figure_test::Page;
using load_figure_test::PenOfLine;
using load_figure_test::TextsNamed;

constexpr graphics::Colour kRed{255, 0, 0};

struct MomentPoint {
    double height;
    std::int32_t kinds;
    double acting;
    double resisting;
};

class AbutmentWallMomentFigure : public ::testing::Test {
protected:
    void SetUp() override {
        graphics::GetFigureContext() = graphics::FigureContext{};
        g_UnitSystem = 1;
        for (auto& list : wall.m_bending) list.m_dCheckedHeight = 5.0;
        // The wall base: the front face (section side 1) 5 D19 @ 200, the back face (side 0) 10 D16 @ 100.
        auto base = abutment::CAbutTWallInfo::CreateSectionRoot(0);
        AddBars(*base->GetBentBarArrangement()->GetSection(), 1, "D19", 5, 200.0);
        AddBars(*base->GetBentBarArrangement()->GetSection(), 0, "D16", 10, 100.0);
        ASSERT_EQ(wall.SetSection(std::move(base), 0), 1);
    }
    static void AddBars(CRcBase& section, int side, const char* bar, int count, double spacing) {
        rc_test::AddLayer(section, side, 0.1, 100.0 * count, bar);
        CRcSteelBarInfo* layer = section.GetBarLayer(side, section.GetLayerCount(side) - 1);
        layer->SetBarCount(count);
        layer->SetSpacing(spacing);
    }
    // A section change at 2.0 m: the front face's bars (3 D19 @ 333.3 above) changed by kind, with the
    // lap la; the back face's bars unchanged.
    void AddChange(int frontKind, double lap) {
        auto change = abutment::CAbutTWallInfo::CreateSectionRoot(1);
        change->GetBentBarArrangement()->m_dValues[0] = 2.0;
        AddBars(*change->GetBentBarArrangement()->GetSection(), 1, "D19", 3, 333.3);
        AddBars(*change->GetBentBarArrangement()->GetSection(), 0, "D16", 10, 100.0);
        abutment::CWallChangeInfo* info = change->GetChangeInfo();
        info->m_faces[0].changeType = frontKind;
        info->m_faces[0].values[abutment::CWallChangeInfo::kLapLength] = lap;
        info->m_faces[1].changeType = 0;
        ASSERT_EQ(wall.SetSection(std::move(change), 1), 1);
    }
    void SetFace(int face, int governing, double maxResisting, double diagramMax, const std::vector<MomentPoint>& points) {
        abutment::CWallMrListRoot& list = wall.m_bending[static_cast<std::size_t>(face)];
        list.m_nGoverningCase = governing;
        list.m_dMaxResisting = maxResisting;
        list.m_dDiagramMax = diagramMax;
        list.DeletePositions();
        for (const MomentPoint& p : points) ASSERT_EQ(list.AddBendingPosition(0, p.height, p.kinds), 1);
        ASSERT_EQ(list.GetCount(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto* at = dynamic_cast<abutment::CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(i)));
            ASSERT_NE(at, nullptr);
            at->m_dActingMoment = points[i].acting;
            at->m_dResistingMoment = points[i].resisting;
        }
    }
    // Both faces as the layout worked by hand above.
    void SetBothFaces() {
        SetFace(0, 0, 400.0, 300.0,
                {{0.0, kBase, -300.0, 400.0}, {2.0, kChangeBelow, -120.0, 400.0}, {2.0, kChangeAbove, -120.0, 240.0},
                 {5.0, kTop, 50.0, 240.0}});
        SetFace(1, 1, 250.0, 200.0, {{0.0, kBase, 200.0, 245.0}, {5.0, kTop, 20.0, 100.0}});
    }
    int Layout() {
        layout = abutment::CWallDiagramLayout{};
        layout.right = 1500;
        layout.bottom = 1000;
        return wall.LayoutResistMomentDiagram(page, layout);
    }
    std::size_t Count(const std::string& text) const { return TextsNamed(page, text).size(); }
    bool IsRed(graphics::Point a, graphics::Point b, int width) const {
        const graphics::Pen pen = PenOfLine(page, a, b);
        return HasLine(page, a, b) && pen.colour == kRed && pen.width == width;
    }

    test_support::GlobalsScope globals;
    Page page;
    abutment::CAbutTWallInfo wall;
    abutment::CWallDiagramLayout layout;
};

TEST_F(AbutmentWallMomentFigure, TheWallLaysTheFigureOutAsWorkedByHand) {
    SetBothFaces();
    ASSERT_EQ(Layout(), 1);
    EXPECT_DOUBLE_EQ(layout.verticalScale, 176.4);
    EXPECT_DOUBLE_EQ(layout.horizontalScale, 1.008);
    EXPECT_EQ(layout.lineHeight, 28);
    EXPECT_EQ(std::min(layout.yTop, layout.yBase), 80);
    EXPECT_EQ(std::max(layout.yTop, layout.yBase), 962);
    EXPECT_EQ(layout.xAxis, 795);
    EXPECT_EQ(layout.x, (std::array<std::int32_t, 4>{25, 403, 1128, 1153}));
    EXPECT_EQ(layout.textGap, 84);
    EXPECT_EQ(layout.textGap2, 142);
}

// The moments of both faces. Heights: y(2.0) = 80 + trunc(352.8) = 432, y(5.0) = 962.
//  Design moment of the front face with its sign: (493, 80) → (795 − 120, 432) → (795 + 50, 962),
//  crossing the axis; its base value: extension line at 493 from 80 − 8 down to 80 − 42 − 28 − 8 = 2,
//  the dimension "-300.0" at y 10 over the 302 units to the axis. The back face's "200.0" at 996.
//  Resisting moment, the front face mirrored: 795 − 403 = 392 at 0 and 2.0 m, 795 − 241 = 554 above;
//  the back face (245 at the base, 100 at the top) 795 + trunc(246.96) = 1041 to 795 + 100 = 895.
//  The front face's bar change at 2.0 m: "2000" from the base at its label column 403, a leader from
//  392 − 8 to 403, and the closing "3000" up to the checked height; the back face only "5000".
TEST_F(AbutmentWallMomentFigure, MomentsOfBothFacesAsWorkedByHand) {
    SetBothFaces();
    ASSERT_EQ(Layout(), 1);
    ASSERT_EQ(abutment::figures::DrawWallBaseMomentFigure(page, wall, layout), 1);

    EXPECT_TRUE(HasLine(page, {493, 80}, {675, 432}));
    EXPECT_TRUE(HasLine(page, {675, 432}, {845, 962}));
    EXPECT_EQ(PenOfLine(page, {675, 432}, {845, 962}).colour, (graphics::Colour{0, 0, 0}));
    EXPECT_TRUE(HasLine(page, {493, 72}, {493, 2}));
    EXPECT_EQ(Count("-300.0"), 1u);
    EXPECT_TRUE(HasLine(page, {996, 80}, {815, 962}));
    EXPECT_TRUE(HasLine(page, {996, 72}, {996, 2}));
    EXPECT_EQ(Count("200.0"), 1u);

    EXPECT_TRUE(IsRed({392, 80}, {392, 432}, 0));
    EXPECT_TRUE(IsRed({392, 432}, {554, 432}, 0));
    EXPECT_TRUE(IsRed({554, 432}, {554, 962}, 0));
    EXPECT_TRUE(IsRed({1041, 80}, {895, 962}, 0));
    EXPECT_TRUE(HasLine(page, {384, 432}, {403, 432}));
    // Labels: the base and the change's lower side "400.0", its upper side and the top "240.0"; the
    // back face's base "245.0" and top "100.0".
    EXPECT_EQ(Count("400.0"), 2u);
    EXPECT_EQ(Count("240.0"), 2u);
    EXPECT_EQ(Count("245.0"), 1u);
    EXPECT_EQ(Count("100.0"), 1u);
    EXPECT_EQ(Count("3000"), 1u);
    EXPECT_EQ(Count("橋座"), 1u);
    EXPECT_EQ(Count("壁基部"), 1u);
}

// "壁基部" (3 full-width characters, 84 wide) stands 1 mm (+ 0.5 mm) right of the axis, from 810, when it clears the back
// face's bar line by 1 mm: with both faces, axis 795, 795 + 10 + 84 + 10 = 899 ≤ 1153. With the front
// face alone (tw1 = 0, S = 300): T = 1500 − 40 − 672 − 70 − 10 − 50 − 84 = 574, the axis at
// 403 + 574 + 20 + 70 = 1067, the back bar line at 42 + 1067 + 20 + 25 = 1154 < 1067 + 104: the text
// ends 1 mm + 0.5 mm left of the axis instead, from 1067 − 15 − 84 = 968.
TEST_F(AbutmentWallMomentFigure, TheBaseNameKeepsClearOfTheBackFacesName) {
    struct Case {
        const char* name;
        bool backFace;
        int axis;
        int textX;
    };
    const Case cases[] = {{"both faces", true, 795, 810}, {"front face alone", false, 1067, 968}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBothFaces();
        if (!c.backFace) SetFace(1, -1, 0.0, 0.0, {});
        page.Clear();
        ASSERT_EQ(Layout(), 1);
        EXPECT_EQ(layout.xAxis, c.axis);
        ASSERT_EQ(abutment::figures::DrawWallBaseMomentFigure(page, wall, layout), 1);
        EXPECT_EQ(load_figure_test::TextAt(page, "壁基部").x, c.textX);
    }
}

// The main bars. Front face: the bar line (25, 80) → (25, 962), red and 3 units wide. With a lap
// (kind 1 or 3, la 0.6 m) the cut bars run on past the change at 2.0 m (y 432) up to 2.6 m, y 80 +
// trunc(458.64) = 538: a second red line 8 left of the bar line from 432 to 538 with "600" 42 to its
// right; the first range 0 → 2.6 m ("2600") at 25 + 84 = 109, the second from the change at 2.0 m
// ("3000") one column further at 109 + 142 = 251. With a weld (kind 2) a red circle of radius 8 at
// (25, 432); the first range 0 → 2.0 m ("2000"), the second from 2.0 m ("3000") in the first column
// again. The second range's top: 432 + trunc(176.4 × 3.0 = 529.2) = 961, a unit below the seat
// level's trunc(882). Back face: no change on it, so one range 0 → 5.0 m ("5000") at 1153 + 84 = 1237
// with the base's bars.
TEST_F(AbutmentWallMomentFigure, BarRangesLapsAndWeldsOfEachFace) {
    struct Case {
        const char* name;
        int kind;
        double lap;
        int firstTop;
        std::string firstLength;
        int secondX;
    };
    const Case cases[] = {
        {"lap", 1, 0.6, 538, "2600", 251},
        {"lap splice", 3, 0.6, 538, "2600", 251},
        {"weld", 2, 0.0, 432, "2000", 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddChange(c.kind, c.lap);
        SetBothFaces();
        page.Clear();
        ASSERT_EQ(Layout(), 1);
        ASSERT_EQ(abutment::figures::DrawWallBaseMomentFigure(page, wall, layout), 1);
        EXPECT_TRUE(IsRed({25, 80}, {25, 962}, 3));
        EXPECT_TRUE(IsRed({1153, 80}, {1153, 962}, 3));
        EXPECT_EQ(IsRed({17, 432}, {17, 538}, 3), c.kind != 2);
        EXPECT_EQ(Count("600"), c.kind != 2 ? 1u : 0u);
        EXPECT_EQ(page.CallsOf(Kind::DrawArc).size(), c.kind == 2 ? 1u : 0u);
        // Each range's extension lines from 0.8 mm beside the bar line to 0.8 mm beside its x.
        EXPECT_TRUE(HasLine(page, {33, 80}, {117, 80}));
        EXPECT_TRUE(HasLine(page, {33, c.firstTop}, {117, c.firstTop}));
        EXPECT_TRUE(HasLine(page, {33, 432}, {c.secondX + 8, 432}));
        EXPECT_TRUE(HasLine(page, {33, 961}, {c.secondX + 8, 961}));
        // The first range's length (a weld's "2000" and the resisting step's); the second's "3000"
        // and the resisting moment's closing height.
        EXPECT_EQ(Count(c.firstLength), c.kind == 2 ? 2u : 1u);
        EXPECT_EQ(Count("3000"), 2u);
        EXPECT_EQ(Count("D19-5本@200.0mm"), 1u);
        EXPECT_EQ(Count("D19-3本@333.3mm"), 1u);
        // The back face's sections merge: its bars once, over the whole height.
        EXPECT_EQ(Count("D16-10本@100.0mm"), 1u);
        EXPECT_TRUE(HasLine(page, {1161, 80}, {1245, 80}));
        EXPECT_TRUE(HasLine(page, {1161, 962}, {1245, 962}));
        EXPECT_EQ(Count("前面側"), 1u);
        EXPECT_EQ(Count("背面側"), 1u);
    }
}

// A change at the wall base (the reduced bars suffice all the way up): the lap runs from the base
// up, nothing is drawn below the base (figure y 80).
TEST_F(AbutmentWallMomentFigure, AChangeAtTheBaseDrawsNothingBelowIt) {
    AddChange(1, 0.6);
    wall.GetMomentRoot(1)->GetBentBarArrangement()->m_dValues[0] = 0.0;
    SetBothFaces();
    ASSERT_EQ(Layout(), 1);
    ASSERT_EQ(abutment::figures::DrawWallBaseMomentFigure(page, wall, layout), 1);
    EXPECT_TRUE(IsRed({17, 80}, {17, 185}, 3));  // 80 + trunc(105.84)
    const int baseOnPage = load_figure_test::At(0, 80).y;
    for (const auto& call : page.CallsOf(Kind::DrawLine)) {
        if (call.pen.colour != kRed) continue;
        for (const graphics::Point& point : call.points) EXPECT_LE(point.y, baseOnPage) << point.x;
    }
}

// The bar texts of a range: the count "%3d本@" trimmed, or "%10.1f本@" where the layers are given by
// pitch; a layer without bars gets no text (its range keeps its dimension); an arrangement without a
// layer on the face draws nothing.
TEST_F(AbutmentWallMomentFigure, BarTextsByCountKind) {
    layout.verticalScale = 100.0;
    layout.lineHeight = 28;
    struct Case {
        const char* name;
        int pitchInput;
        int count;
        double realCount;
        bool layer;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"whole bars", 0, 12, 0.0, true, {"1500", "D22-12本@125.0mm"}},
        {"bars by pitch", 1, 0, 7.5, true, {"1500", "D22-7.5本@125.0mm"}},
        {"no bars in the layer", 0, 0, 0.0, true, {"1500"}},
        {"no layer on the face", 0, 0, 0.0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = abutment::CAbutTWallInfo::CreateSectionRoot(0);
        CRcBentStArrInfo& bars = *root->GetBentBarArrangement();
        bars.m_nPitchInput = c.pitchInput;
        if (c.layer) {
            AddBars(*bars.GetSection(), 0, "D22", c.count, 125.0);
            bars.GetSection()->GetBarLayer(0, 0)->SetRealCount(c.realCount);
        }
        page.Clear();
        abutment::figures::DrawWallBarLabels(page, layout, &bars, 1, 300, 100, 200, 1.5);
        EXPECT_EQ(AllTexts(page), c.texts);
        EXPECT_EQ(page.DrawingCalls().empty(), !c.layer);
    }
}

// Walls and frames without room for the figure: the layout answers 0 and the figure draws nothing
// from what it left, with no infinity or NaN turned into a coordinate.
TEST_F(AbutmentWallMomentFigure, NoFigureWithoutRoomHeightOrMoments) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double height;
        double frontMax, backMax;
        int right, bottom;
    };
    const Case cases[] = {
        {"no wall height", 0.0, 300.0, 200.0, 1500, 1000},
        {"height not a number", nan, 300.0, 200.0, 1500, 1000},
        {"a height so small the scale overflows", 1e-310, 300.0, 200.0, 1500, 1000},
        {"no moments", 5.0, 0.0, 0.0, 1500, 1000},
        {"moments so small the scale overflows", 5.0, 1e-310, 0.0, 1500, 1000},
        {"moments not a number", 5.0, nan, 200.0, 1500, 1000},
        {"a frame of no width", 5.0, 300.0, 200.0, 0, 1000},
        {"a frame of no height", 5.0, 300.0, 200.0, 1500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBothFaces();
        for (auto& list : wall.m_bending) list.m_dCheckedHeight = c.height;
        wall.m_bending[0].m_dDiagramMax = c.frontMax;
        wall.m_bending[1].m_dDiagramMax = c.backMax;
        layout = abutment::CWallDiagramLayout{};
        layout.right = c.right;
        layout.bottom = c.bottom;
        EXPECT_EQ(wall.LayoutResistMomentDiagram(page, layout), 0);
        page.Clear();
        EXPECT_EQ(abutment::figures::DrawWallBaseMomentFigure(page, wall, layout), 0);
        EXPECT_TRUE(page.DrawingCalls().empty());
    }
}

}  // namespace
}  // namespace abutment_wall_moment_figure_test
