// The column figure (the pier across the bridge axis with the heights the column checks use) on the
// recorder (member_fixtures.h: d = trunc(1.5 × 28) = 42, e = d + 30, f = 8), for pier A of the
// structure figure's tests (structure_fixtures.h: beam 4.0 m each side, column 3.0 wide across the
// bridge axis), and the column's void cut at the column base.

#include "pier/figures/members/column/column_figure.h"

#include "../member_fixtures.h"
#include "common/graphics/figure/figure_context.h"
#include "common/model/globals.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/structure_dims.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace column_figure_test {

using namespace member_test;
using pier::figures::DrawColumnFigure;

class ColumnFigure : public ::testing::Test {
protected:
    void SetUp() override { structure_figure_test::BuildPierA(model); }
    void Draw(int width, int height, int level2) {
        surface.Clear();
        graphics::Rect box{0, height, width, 0};
        DrawColumnFigure(surface, box, model, level2);
    }
    int LabelsContaining(const std::string& part) const {
        int n = 0;
        for (const std::string& text : Texts(surface)) n += text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    MemberSurface surface;
};

TEST_F(ColumnFigure, LaterEditionsLabelBothMotionTypesAndMakeRoomForThem) {
    for (int d = 0; d < 2; ++d) model.GetColumnInfo().GetLevel2Direction(d)->m_dHeight = {8.0, 9.0};
    g_CodeEdition = 4;
    // A tall box: the width decides, (1400 − 2·42·4 − 72 − 8) / (4.0 + 4.0) = 123 with four labels.
    Draw(1400, 3000, 1);
    EXPECT_EQ(LabelsContaining("の上部構造慣性力作用位置(ﾀｲﾌﾟⅠ)"), 2);
    EXPECT_EQ(LabelsContaining("の上部構造慣性力作用位置(ﾀｲﾌﾟⅡ)"), 2);
    EXPECT_EQ(CountText(surface, "橋軸直角方向の上部構造慣性力作用位置(ﾀｲﾌﾟⅡ)"), 1);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 123.0);
    EXPECT_EQ(CountText(surface, "9000"), 2);
    // Older editions: one height per direction, two label columns: (1400 − 168 − 80) / 8 = 144.
    g_CodeEdition = 2;
    Draw(1400, 3000, 1);
    EXPECT_EQ(LabelsContaining("の上部構造慣性力作用位置"), 2);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 144.0);
    // Level 1: the points of zero moment above the beam top.
    Draw(1400, 3000, 0);
    EXPECT_EQ(CountText(surface, "橋軸方向のﾓｰﾒﾝﾄ０位置"), 1);
    EXPECT_EQ(CountText(surface, "柱基部"), 1);
}

TEST_F(ColumnFigure, AWallAsWideAsTheBeamShowsNoLineUnderTheColumn) {
    // Lines at the column's top (d above the base plus the column height) from face to face.
    const auto lineUnderColumn = [&]() {
        Draw(1400, 1000, 0);
        const pier::figures::StructureDims d = pier::figures::ReadStructureDims();
        const int yC = 42 + pier::figures::ToFigure(d.Hb - d.columnBase - d.H1 - d.H2);
        int found = 0;
        for (const auto& line : surface.CallsOf(Kind::DrawLine)) {
            if (line.points[0].y != yC || line.points[1].y != yC) continue;
            const int length = std::abs(line.points[1].x - line.points[0].x);
            found += length == 2 * pier::figures::ToFigure(d.L3 / 2.0) ? 1 : 0;
        }
        return found;
    };
    EXPECT_EQ(lineUnderColumn(), 1);  // B1 2.5, B2 = B3 = 2.0
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dB1 = 2.0;
    model.SetStructPier(pier);
    EXPECT_EQ(lineUnderColumn(), 0);
}

TEST_F(ColumnFigure, ABeamTopProtrudingOnTheStartSideIsDottedUnderTheProtrusion) {
    structure_figure_test::SetOptions(model, 0, 0, 0, 0, 1);
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dHT = 0.5;
    pier.m_dBT = 1.0;
    model.SetStructPier(pier);
    Draw(1400, 1000, 0);
    int dotted = 0;
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) dotted += line.pen.style == graphics::LineStyle::Dot ? 1 : 0;
    EXPECT_EQ(dotted, 1);
    structure_figure_test::SetOptions(model, 0, 0, 0, 0, 2);
    Draw(1400, 1000, 0);
    dotted = 0;
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) dotted += line.pen.style == graphics::LineStyle::Dot ? 1 : 0;
    EXPECT_EQ(dotted, 0);
}

TEST_F(ColumnFigure, WithoutHeightsOnlyTheWidthScales) {
    pier::CTarvoPCalc empty;
    pier::CTarvoStructPier pier = empty.GetStructPier();
    pier.m_dL1 = 8.0;
    pier.m_dL3 = 3.0;
    empty.SetStructPier(pier);
    graphics::Rect box{0, 1000, 1400, 0};
    DrawColumnFigure(surface, box, empty, 0);
    // T = 0: the vertical scale is left out; (1400 − 168 − 80) / 8.
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 144.0);
}

// The void at scale 100 about x 500 from the base y 0: widths 0.5 at the ends, 1.0 in the middle,
// tapers 0.5 high, 4.0 high in all; its bottom c above the column base.
std::vector<Point> Void(double c) {
    pier::CTarvoPCalc model;
    structure_figure_test::BuildPierA(model);
    pier::figures::LoadFigureModel(model);
    pier::CTarvoStructPier& copy = pier::figures::GetPierFigureModel().structure;
    copy.m_dHollowBottom = c;
    copy.m_dHV = 4.0;
    copy.m_dHVA = copy.m_dHVB = 0.5;
    copy.m_dLV = 1.0;
    copy.m_dLVA = copy.m_dLVB = 0.5;
    graphics::FigureContext& context = graphics::GetFigureContext();
    context = graphics::FigureContext{};
    context.ySign = 1;
    context.scale = 100.0;
    MemberSurface surface;
    pier::figures::DrawColumnHollowPart(surface, 500, 0);
    const auto polygons = surface.CallsOf(Kind::DrawPolygon);
    if (polygons.empty()) return {};
    EXPECT_EQ(polygons[0].brush.colour, (graphics::Colour{255, 255, 255}));
    return polygons[0].points;
}

TEST(ColumnHollowPart, TheVoidIsCutAtTheColumnBase) {
    // Above the base: all eight points.
    EXPECT_EQ(Void(1.0), (std::vector<Point>{{475, 100}, {450, 150}, {450, 450}, {475, 500}, {525, 500}, {550, 450},
                                             {550, 150}, {525, 100}}));
    // The base cuts the lower taper (c = −0.25): the width there 0.5 + 0.5·0.25 / 0.5 = 0.75.
    EXPECT_EQ(Void(-0.25), (std::vector<Point>{{463, 0}, {450, 25}, {450, 325}, {475, 375}, {525, 375}, {550, 325},
                                               {550, 25}, {537, 0}}));
    // Below the lower taper: six points from the middle width at the base.
    EXPECT_EQ(Void(-1.0), (std::vector<Point>{{450, 0}, {450, 250}, {475, 300}, {525, 300}, {550, 250}, {550, 0}}));
    // The base cuts the upper taper (top 0.25): 0.5 + 0.5·0.25 / 0.5 = 0.75 at the base.
    EXPECT_EQ(Void(-3.75), (std::vector<Point>{{463, 0}, {475, 25}, {525, 25}, {537, 0}}));
}

}  // namespace column_figure_test
