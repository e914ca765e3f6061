// The pile drawing lists: the symbol sizes from the diameter, deep copies that keep each element's
// kind, point insertion by index, and the mapping to device units worked by hand.

#include "pier/model/pile/pile_draw_elements.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>

namespace pile_draw_elements_test {

using pier::CCalcPosDrawingData;
using pier::CPileDrawElement;
using pier::CPileDrawElementPolygon;
using pier::CPileDrawElementRoot;
using pier::CPileDrawElementStraight;
using pier::CPileDrawPosition;

// A straight element at −1.5 and a polygon element at 0.555 with its four outline points.
CPileDrawElementRoot TwoRows() {
    CPileDrawElementRoot root;
    root.SetPileDiameter(1.2);
    auto straight = std::make_unique<CPileDrawElementStraight>();
    straight->m_dRowPosition = -1.5;
    straight->AddPoint(CPileDrawPosition(-2.1, 2.0));
    straight->AddPoint(CPileDrawPosition(-0.9, 2.0));
    root.AddElement(std::move(straight));
    auto polygon = std::make_unique<CPileDrawElementPolygon>();
    polygon->m_dRowPosition = 0.555;
    polygon->SetLeftX(7);
    polygon->SetRightX(9);
    for (const auto& [x, y] : {std::pair{-0.045, -0.52}, {-0.045, 2.5}, {1.155, 2.0}, {1.155, -0.52}})
        polygon->AddPoint(CPileDrawPosition(x, y));
    root.AddElement(std::move(polygon));
    return root;
}

TEST(PileDrawElementRoot, SymbolSizesFollowTheDiameter) {
    CPileDrawElementRoot root;
    EXPECT_EQ(root.GetElement(0), nullptr);
    root.SetPileDiameter(1.2);
    // D/√3 = 1.2 × 1.7320508 / 3 = 0.6928203; h = D·√3/4 = 0.5196152.
    EXPECT_EQ(root.m_dDiameter, 1.2);
    EXPECT_NEAR(root.m_dDiameterBySqrt3, 0.6928203, 1e-7);
    EXPECT_NEAR(root.m_dSymbolHeight, 0.5196152, 1e-7);
}

TEST(PileDrawElementRoot, ACopyKeepsEachElementsKindPointsAndEdges) {
    const CPileDrawElementRoot original = TwoRows();
    CPileDrawElementRoot copy;
    copy.AddElement(std::make_unique<CPileDrawElementPolygon>());
    copy.CopyFrom(original);
    ASSERT_EQ(copy.GetElementCount(), 2u);
    EXPECT_EQ(copy.m_dSymbolHeight, original.m_dSymbolHeight);
    const CPileDrawElement& first = *copy.GetElement(0);
    const CPileDrawElement& second = *copy.GetElement(1);
    EXPECT_NE(dynamic_cast<const CPileDrawElementStraight*>(&first), nullptr);
    EXPECT_EQ(first.IsPolygon(), 0);
    EXPECT_EQ(first.m_dRowPosition, -1.5);
    ASSERT_EQ(first.GetPointCount(), 2u);
    EXPECT_EQ(first.GetPoint(1).m_dX, -0.9);
    EXPECT_EQ(second.IsPolygon(), 1);
    EXPECT_EQ(second.GetLeftX(), 7);
    EXPECT_EQ(second.GetRightX(), 9);
    ASSERT_EQ(second.GetPointCount(), 4u);
    EXPECT_EQ(second.GetPoint(1).m_dY, 2.5);
    EXPECT_EQ(copy.GetElement(2), nullptr);
    EXPECT_EQ(copy.GetElement(-1), nullptr);

    // Deep: the copy's points are its own.
    copy.GetElement(0)->GetPoint(0).m_dX = 5.0;
    EXPECT_EQ(original.GetElement(0)->GetPoint(0).m_dX, -2.1);
}

TEST(PileDrawElement, InsertingNeedsAPositionInsideTheOutline) {
    CPileDrawElementStraight element;
    element.AddPoint(CPileDrawPosition(1.0, 0.0));
    element.AddPoint(CPileDrawPosition(2.0, 0.0));
    EXPECT_EQ(element.InsertAt(CPileDrawPosition(9.0, 0.0), 2), 0);  // the count itself: no append
    EXPECT_EQ(element.InsertAt(CPileDrawPosition(9.0, 0.0), -1), 0);
    EXPECT_EQ(element.GetPointCount(), 2u);
    EXPECT_EQ(element.InsertAt(CPileDrawPosition(0.5, 0.0), 0), 1);
    EXPECT_EQ(element.InsertAt(CPileDrawPosition(1.5, 0.0), 2), 1);
    ASSERT_EQ(element.GetPointCount(), 4u);
    EXPECT_EQ(element.GetPoint(0).m_dX, 0.5);
    EXPECT_EQ(element.GetPoint(2).m_dX, 1.5);
    EXPECT_EQ(element.GetPoint(3).m_dX, 2.0);
    element.DeleteAll();
    EXPECT_EQ(element.GetPointCount(), 0u);
}

TEST(PileDrawElements, TransformTruncatesEachProductTowardZero) {
    // Scale 100, origin (500, 300): top Y = 300 − trunc(51.96) = 249; the straight row at −1.5 to
    // 500 − 150 = 350, its points (−0.6, 2.5) to (440, 550) and (−0.9, 2.0) to (410, 500); the
    // polygon row at 0.555 to 500 + trunc(55.5) = 555, its edges 555 ∓ trunc(60); its point
    // (−0.045, −0.52) to (500 + trunc(−4.5), 300 + trunc(−52)) = (496, 248), toward zero, not down.
    CPileDrawElementRoot root = TwoRows();
    root.GetElement(0)->GetPoint(0) = CPileDrawPosition(-0.6, 2.5);
    EXPECT_EQ(pier::TransformPileDrawElements(root, 100.0, 500, 300), 1);
    EXPECT_EQ(root.m_nTopY, 249);
    const CPileDrawElement& straight = *root.GetElement(0);
    EXPECT_EQ(straight.m_nRowX, 350);
    EXPECT_EQ(straight.GetPoint(0).m_nX, 440);
    EXPECT_EQ(straight.GetPoint(0).m_nY, 550);
    EXPECT_EQ(straight.GetPoint(1).m_nX, 410);
    EXPECT_EQ(straight.GetPoint(1).m_nY, 500);
    EXPECT_EQ(straight.GetLeftX(), 0);
    const CPileDrawElement& polygon = *root.GetElement(1);
    EXPECT_EQ(polygon.m_nRowX, 555);
    EXPECT_EQ(polygon.GetLeftX(), 495);
    EXPECT_EQ(polygon.GetRightX(), 615);
    EXPECT_EQ(polygon.GetPoint(0).m_nX, 496);
    EXPECT_EQ(polygon.GetPoint(0).m_nY, 248);
}

// A pile diameter or row of 1e300 m (a damaged document) lies far off the figure: each coordinate
// is held to the 32-bit range instead of wrapping round onto the figure (the sanitizer build stops on
// the overflow of origin + product); so is a sum of in-range parts that passes the range.
TEST(PileDrawElements, ACoordinateBeyondTheIntegerRangeIsHeldToItsEnd) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    CPileDrawElementRoot root;
    root.SetPileDiameter(1e300);
    auto polygon = std::make_unique<CPileDrawElementPolygon>();
    polygon->m_dRowPosition = 1e300;
    polygon->AddPoint(CPileDrawPosition(1e300, -1e300));
    polygon->AddPoint(CPileDrawPosition(20.0, 0.0));  // 2147483000 + 2000 passes the range
    root.AddElement(std::move(polygon));
    EXPECT_EQ(pier::TransformPileDrawElements(root, 100.0, 2147483000, 300), 1);
    EXPECT_EQ(root.m_nTopY, kMin) << "the symbol's top wrapped round";
    const CPileDrawElement& element = *root.GetElement(0);
    EXPECT_EQ(element.m_nRowX, kMax);
    EXPECT_EQ(element.GetLeftX(), kMin) << "row X less half the diameter";
    EXPECT_EQ(element.GetRightX(), kMax);
    EXPECT_EQ(element.GetPoint(0).m_nX, kMax);
    EXPECT_EQ(element.GetPoint(0).m_nY, kMin);
    EXPECT_EQ(element.GetPoint(1).m_nX, kMax);
    EXPECT_EQ(element.GetPoint(1).m_nY, 300);
}

TEST(CalcPosDrawingData, DefaultsOfAFigureBlock) {
    const CCalcPosDrawingData data;
    EXPECT_EQ(data.m_nAttribute, 0);
    EXPECT_EQ(data.m_nCheckKind, -1);
    EXPECT_EQ(data.m_nDirection, -1);
    EXPECT_EQ(data.m_nSection, -1);
    EXPECT_EQ(data.m_nSide, -1);
    EXPECT_EQ(data.m_nAttribute2, -1);
    EXPECT_EQ(data.m_nAttribute3, 1);
    for (std::int32_t value : data.m_nBlock) EXPECT_EQ(value, 0);
    EXPECT_EQ(data.m_dValue3, -1.0);
    EXPECT_EQ(data.m_piles.GetElementCount(), 0u);
}

}  // namespace pile_draw_elements_test
