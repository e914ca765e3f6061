// The column's bending and shear diagrams on the recorder (member_fixtures.h), drawn from the
// layouts the column computes for a frame 1500 × 1300 (tested with the column data; here the
// figures read them): an 8 m column across the bridge axis, the base at the layout's yTop and the
// cap beam's bottom at its yBottom.

#include "pier/figures/members/column/column_diagrams.h"

#include "../member_fixtures.h"
#include "common/graphics/surface/coordinates.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/pier_column_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace column_diagrams_test {

using namespace member_test;
using column_model_test::CaseResult;
using column_model_test::Section;
using pier::ColumnFigureLayout;
using pier::CPierColumnInfo;
namespace Kinds = pier::ColumnKind;

ColumnFigureLayout Frame(int direction) {
    ColumnFigureLayout layout;
    layout.direction = direction;
    layout.frameLeft = 0;
    layout.frameTop = 1300;
    layout.frameRight = 1500;
    layout.frameBottom = 0;
    return layout;
}

// The bending positions of a face: base, middle and top with their design and resisting moments.
void MomentList(CPierColumnInfo& column, int direction, int kind, double scale) {
    pier::CColumnMrListRoot& list = column.m_momentPositions[static_cast<std::size_t>(direction)][static_cast<std::size_t>(kind)];
    list.m_nFace = pier::GetColumnFaceIndex(direction, kind);
    list.m_dValues[pier::CColumnMrListRoot::kHeight] = 8.0;
    list.m_dValues[pier::CColumnMrListRoot::kMaxCapacity] = 5000.0 * scale;
    list.m_dValues[pier::CColumnMrListRoot::kMaxMoment] = -4000.0 * scale;
    list.AddMomentPosition(0, 0.0, Kinds::kBase, 0);
    list.AddMomentPosition(0, 4.0, Kinds::kDivision, 0);
    list.AddMomentPosition(0, 8.0, Kinds::kTop, 0);
    const double design[] = {-4000.0, -2000.0, 0.0}, capacity[] = {5000.0, 5000.0, 5000.0};
    for (int i = 0; i < 3; ++i) {
        list.GetPosition(i)->m_dDesignMoment = design[i] * scale;
        list.GetPosition(i)->m_dCapacityMoment = capacity[i] * scale;
    }
}

class ColumnDiagrams : public ::testing::Test {
protected:
    // The caller's 8-point figure font, which the layout measures and the diagrams keep.
    void SetUp() override {
        g_UnitSystem = 1;
        graphics::Font font;
        font.face = "ＭＳ　ゴシック";
        font.height = kLine;
        surface.SetFont(font);
    }
    // The base section of the column: a circle, or a rectangle with face bars.
    void AddBase(std::unique_ptr<CRcBase> rc) {
        auto base = Section(0x1, 0.0);
        base->GetBentRecord()->SetSection(std::move(rc));
        base->AddResult(1, CaseResult({.caseIndex = 0}));
        base->AddResult(1, CaseResult({.caseIndex = 1}));
        column.AddSection(std::move(base));
        column.SetSectionResult(0, 1);
    }
    int ThickRedLines() const {
        int n = 0;
        for (const auto& line : CallsIn(surface, Kind::DrawLine, kRed)) n += line.pen.width == 3 ? 1 : 0;
        return n;
    }
    test_support::GlobalsScope globals;
    CPierColumnInfo column;
    MemberSurface surface;
};

TEST_F(ColumnDiagrams, ACircularColumnDrawsOneFaceWithItsLabelsLeftOfTheAxis) {
    auto circle = std::make_unique<CRcCircle>(750.0, 0.0);
    circle->SetLayerCount(0, 1);
    circle->SetLayerCover(0, 100.0);
    circle->SetLayerBarName(0, "D32");
    circle->SetLayerBarCount(0, 40);
    AddBase(std::move(circle));
    MomentList(column, 1, 0, 1.0);
    ColumnFigureLayout layout = Frame(1);
    ASSERT_EQ(column.LayoutMomentSectionFigure(layout, surface), 1);
    const pier::figures::MomentDiagramPlacement place = pier::figures::PlaceMomentDiagram(surface, column, layout);
    EXPECT_EQ(place.faces, 1);
    surface.Clear();
    pier::figures::DrawColumnMomentDiagram(surface, column, layout);

    // "梁下端" and "柱基部" end half a millimetre left of the axis: x = axis − 84 − 5.
    EXPECT_EQ(TextAt(surface, "柱基部").x, place.axis - 84 - 5);
    EXPECT_EQ(TextAt(surface, "梁下端").x, place.axis - 84 - 5);
    // Its box hangs from mm(1) below the base, the text half a millimetre inside.
    EXPECT_EQ(TextAt(surface, "柱基部").y, layout.yTop - 10 - 5);
    EXPECT_EQ(ThickRedLines(), 1);
    EXPECT_EQ(CountText(surface, "D32- 40本@0.0mm"), 1);
    // The base moment −4000 from the axis leftward, dimensioned 2.5 lines below the base.
    const int xm = place.axis - graphics::ToCoordinate(4000.0 * layout.horizontalScale);
    EXPECT_TRUE(HasLine(surface, {xm, layout.yTop - 8}, {xm, layout.yTop - 28 - 42}));
    EXPECT_EQ(CountText(surface, "-4000.0"), 1);
    // The design moment to the left of the axis, the resisting one in red.
    EXPECT_TRUE(HasLine(surface, {xm, layout.yTop}, {place.axis - graphics::ToCoordinate(2000.0 * layout.horizontalScale),
                                                   layout.yTop + graphics::ToCoordinate(4.0 * layout.verticalScale)}));
    const int xr = place.axis - graphics::ToCoordinate(5000.0 * layout.horizontalScale);
    EXPECT_EQ(CallsIn(surface, Kind::DrawLine, kRed).size(), 1u + 2u);
    EXPECT_TRUE(HasLine(surface, {xr, layout.yTop}, {xr, layout.yTop + graphics::ToCoordinate(4.0 * layout.verticalScale)}));
}

TEST_F(ColumnDiagrams, AnAsymmetricRectangleDrawsBothFacesAroundOneAxis) {
    AddBase(std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0));
    column.m_bSymmetricPerp = 0;
    MomentList(column, 1, 0, 1.0);
    MomentList(column, 1, 1, 0.5);
    ColumnFigureLayout layout = Frame(1);
    ASSERT_EQ(column.LayoutMomentSectionFigure(layout, surface), 1);
    const pier::figures::MomentDiagramPlacement place = pier::figures::PlaceMomentDiagram(surface, column, layout);
    EXPECT_EQ(place.faces, 2);
    surface.Clear();
    pier::figures::DrawColumnMomentDiagram(surface, column, layout);
    // Face 0 (left side) left of the axis, face 1 (right side) right of it; the labels left-aligned
    // a millimetre right of the axis; a thick bar line and the side's name for each face.
    EXPECT_EQ(TextAt(surface, "柱基部").x, place.axis + 10 + 5);
    EXPECT_EQ(ThickRedLines(), 2);
    EXPECT_LT(place.barLine[0], place.labelColumn[0]);
    EXPECT_LT(place.labelColumn[0], place.axis);
    EXPECT_LT(place.axis, place.labelColumn[1]);
    EXPECT_LT(place.labelColumn[1], place.barLine[1]);
    EXPECT_EQ(TextAt(surface, "左側"), (Point{place.barLine[0], layout.yTop - 10}));
    EXPECT_EQ(TextAt(surface, "右側"), (Point{place.barLine[1], layout.yTop - 10}));
    const int x1 = place.axis + graphics::ToCoordinate(2000.0 * layout.horizontalScale);
    EXPECT_TRUE(HasLine(surface, {x1, layout.yTop - 8}, {x1, layout.yTop - 28 - 42}));
    EXPECT_EQ(CountText(surface, "2000.0"), 1);
    // Every label of a region holds inside the frame.
    for (const auto& text : surface.CallsOf(Kind::DrawText)) EXPECT_LT(text.points[0].x, 1500) << text.text;
}

TEST_F(ColumnDiagrams, MetreTicksAboveTheBase) {
    ColumnFigureLayout layout = Frame(0);
    layout.yTop = 100;
    layout.verticalScale = 100.0;
    pier::figures::DrawColumnAxisTicks(surface, layout, 500, 1300, 1.0);
    EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 1u);  // the axis alone
    surface.Clear();
    pier::figures::DrawColumnAxisTicks(surface, layout, 500, 1300, 6.5);
    // Ticks at every whole metre below 6.5 m, the fifth mm(1.5) to each side, the others mm(0.8).
    EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 1u + 6u);
    EXPECT_TRUE(HasLine(surface, {492, 200}, {508, 200}));
    EXPECT_TRUE(HasLine(surface, {485, 600}, {515, 600}));
    EXPECT_TRUE(HasLine(surface, {492, 700}, {508, 700}));
}

class ShearDiagram : public ColumnDiagrams {
protected:
    void SetUp() override {
        ColumnDiagrams::SetUp();
        AddBase(std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0));
        column.m_momentPositions[1][0].m_dValues[0] = 8.0;
        ASSERT_EQ(column.BuildShearCases(), 1);
        pier::CColumnShearCaseInfo& shearCase = *column.GetShearCase(1, 0);
        const double heights[] = {0.0, 4.0, 8.0};
        for (const double h : heights) shearCase.AddShearPosition(h, Kinds::kDivision);
        for (std::ptrdiff_t i = 0; i < 3; ++i) {
            pier::CColumnShearInfo& at = *shearCase.GetPosition(i);
            at.m_result.m_dCapacityTotal = 500.0;
            at.m_result.m_dSc = 300.0;
            at.m_result.SetShear(-200.0 + 50.0 * static_cast<double>(i));
        }
        column.GetGoverningShear(1, 0)->m_nShearCase = 0;
        column.GetGoverningShear(1, 0)->m_dSecondValue = 500.0;
        column.GetGoverningShear(1, 1)->m_nShearCase = -1;
    }
};

TEST_F(ShearDiagram, TheSideWithACaseIsFilledAndTheOtherIsNot) {
    ColumnFigureLayout layout = Frame(1);
    ASSERT_EQ(column.LayoutShearFigure(layout, surface), 1);
    surface.Clear();
    pier::figures::DrawColumnShearDiagram(surface, column, layout);
    const auto areas = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].brush.colour, (graphics::Colour{96, 255, 96}));
    EXPECT_EQ(areas[1].brush.colour, (graphics::Colour{192, 255, 255}));
    // Side 0 to the left: (axis, base), the capacity at each position, (axis, beam bottom).
    const int x0 = layout.x0;
    const int cap = graphics::ToCoordinate(500.0 * layout.horizontalScale);
    ASSERT_EQ(areas[0].points.size(), 5u);
    EXPECT_EQ(areas[0].points[0], (Point{x0, layout.yTop}));
    EXPECT_EQ(areas[0].points[1], (Point{x0 - cap, layout.yTop}));
    EXPECT_EQ(areas[0].points[4], (Point{x0, layout.yBottom}));
    for (const auto& area : areas)
        for (const Point& p : area.points) EXPECT_LE(p.x, x0);
    // The acting shear in red, |S| to the left.
    const auto red = CallsIn(surface, Kind::DrawLine, kRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].points[0].x, x0 - graphics::ToCoordinate(200.0 * layout.horizontalScale));
}

TEST_F(ShearDiagram, TheForceScaleUpToTheLargestValue) {
    ColumnFigureLayout layout = Frame(1);
    ASSERT_EQ(column.LayoutShearFigure(layout, surface), 1);
    // S = 600: four ticks of 50 between labels of 200; ticks 50 … 600 on both lines and sides.
    ASSERT_EQ(layout.tickStep, 50.0);
    ASSERT_EQ(layout.marginB, 4);
    surface.Clear();
    pier::figures::DrawColumnShearDiagram(surface, column, layout);
    EXPECT_EQ(CountText(surface, "200"), 2);
    // The outermost value on the left would run into "柱基部" at the frame's left: it stands under
    // the right tick only.
    EXPECT_EQ(CountText(surface, "600"), 1);
    EXPECT_EQ(CountText(surface, "650"), 0);
    const int at600 = graphics::ToCoordinate(12 * 50.0 * layout.horizontalScale);
    EXPECT_TRUE(HasLine(surface, {layout.x0 + at600, layout.yTop - 15}, {layout.x0 + at600, layout.yTop + 15}));
    // A step of 0 draws no scale (it never ends otherwise).
    layout.tickStep = 0.0;
    surface.Clear();
    pier::figures::DrawColumnShearDiagram(surface, column, layout);
    EXPECT_EQ(CountText(surface, "200"), 0);
}

}  // namespace column_diagrams_test
