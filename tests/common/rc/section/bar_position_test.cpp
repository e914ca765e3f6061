// Bars placed along a face: even distribution, editing of single bars, the level-2 layout of a face
// with its document form, and the bar areas on either side of a coordinate.

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_position.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Archive;
using platform::ArchiveException;
using test_support::GlobalsScope;
using test_support::LeBytes;

std::vector<double> Coordinates(const CRcSteelBarSuitePosition& layer) {
    std::vector<double> v;
    for (int i = 0; i < layer.GetBarCount(); ++i) v.push_back(layer.GetBarPosition(i));
    return v;
}

std::vector<double> Spacings(const CRcSteelBarSuitePosition& layer) {
    std::vector<double> v;
    for (int i = 0; i < layer.GetBarCount(); ++i) v.push_back(layer.GetBarSpacing(i));
    return v;
}

// Positions are sums of rounded spacings: equal to the last bit is not what is asked.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "bar " << i;
}

struct DistributionCase {
    const char* name;
    int bars;
    double reference, start, end;
    int bothEnds;
    std::vector<double> coordinates;
    std::vector<double> spacings;
};

class EvenDistribution : public ::testing::TestWithParam<DistributionCase> {};

TEST_P(EvenDistribution, PlacesTheBarsBetweenStartAndEnd) {
    const DistributionCase& c = GetParam();
    CRcSteelBarSuitePosition layer;
    layer.SetBarCount(c.bars);
    layer.DistributeBars(c.reference, c.start, c.end, c.bothEnds, 0, -1);
    ExpectNear(Coordinates(layer), c.coordinates);
    ExpectNear(Spacings(layer), c.spacings);
}

INSTANTIATE_TEST_SUITE_P(
    SI, EvenDistribution,
    ::testing::Values(
        // 900 mm in three intervals; the first bar 50 from the reference edge.
        DistributionCase{"BothEnds", 4, -500, -450, 450, 1, {-450, -150, 150, 450}, {50, 300, 300, 300}},
        // Without bars on the ends the two bars divide 900 into three: 300 from each end.
        DistributionCase{"Inside", 2, -500, -450, 450, 0, {-150, 150}, {350, 300}},
        DistributionCase{"SingleBarOnStart", 1, -500, -450, 450, 1, {-450}, {50}},
        // 1000/3 rounds to 333.3 mm: the last bar lands 0.1 mm short of the end.
        DistributionCase{"RoundedSpacing", 4, -500, -500, 500, 1, {-500, -166.7, 166.6, 499.9},
                         {0, 333.3, 333.3, 333.3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BarPositionLayer, MeanSpacingInMillimetresAndEmptiedLayer) {
    GlobalsScope globals;
    CRcSteelBarSuitePosition layer;
    layer.SetBarCount(3);
    layer.DistributeBars(-50.0, -40.0, 40.0, 1, 0, -1);  // cm: bars 40 cm apart
    g_UnitSystem = 0;
    EXPECT_DOUBLE_EQ(layer.GetSpacing(), 400.0);
    layer.SetBarCount(0);
    EXPECT_EQ(layer.GetBarCount(), 0);
    EXPECT_EQ(layer.GetSpacing(), 0.0);
    EXPECT_EQ(layer.GetPositionAt(0), nullptr);
    EXPECT_EQ(layer.GetBarPosition(0), 0.0);
}

TEST(BarPositionLayer, MovingABarKeepsItsNeighboursInPlace) {
    CRcSteelBarSuitePosition layer;
    layer.SetBarCount(3);
    layer.DistributeBars(-500, -400, 400, 1, 0, -1);  // -400, 0, 400; spacings 100, 400, 400

    layer.SetBarPosition(1, 100.0, 1);
    ExpectNear(Coordinates(layer), {-400, 100, 400});
    ExpectNear(Spacings(layer), {100, 500, 300});

    layer.SetBarPosition(0, -450.0, 1);  // the first bar's distance from the edge follows
    ExpectNear(Spacings(layer), {50, 550, 300});

    layer.SetBarSpacing(2, 250.0);  // the last bar moves to 100 + 250
    ExpectNear(Coordinates(layer), {-450, 100, 350});

    layer.SetBarPosition(7, 1.0, 1);  // no such bar
    layer.SetBarSpacing(-1, 1.0);
    ExpectNear(Coordinates(layer), {-450, 100, 350});
}

TEST(BarPositionRecord, Version0CarriesOneMoreInt) {
    LeBytes bytes;
    bytes.I32(0).I32(99).F64(50.0).F64(-450.0);
    Archive in(bytes);
    CRcSteelBarPosition bar;
    bar.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(bar.GetSpacing(), 50.0);
    EXPECT_EQ(bar.GetCoordinate(), -450.0);
    Archive out;
    bar.Serialize(out);
    EXPECT_EQ(out.Bytes(), LeBytes().I32(1).F64(50.0).F64(-450.0).bytes());
}

// A side face with two layers of positioned bars, the second with a range.
class Level2Layout : public ::testing::Test {
protected:
    void SetUp() override {
        layout.SetLayerCount(2);
        layout.SetFaceOption(4);
        layout.SetBarCentroid(80.0);
        layout.SetProvidedArea(2533.5);
        CRcSteelBarSuitePosition* first = layout.GetLayer(0);
        first->SetBarName("D25");
        first->SetCover(80.0);
        first->SetBarArea(506.7);
        first->SetLayerArea(1520.1);
        first->SetBarCount(3);
        first->DistributeBars(-500, -400, 400, 1, 0, -1);  // -400, 0, 400
        CRcSteelBarSuitePosition* second = layout.GetLayer(1);
        second->SetBarName("D25");
        second->SetCover(160.0);
        second->SetBarArea(506.7);
        second->SetLayerArea(1013.4);
        second->SetRangeOn(1);
        second->SetFirstCount(1);
        second->SetStartNumber(2);
        second->SetBarCount(2);
        second->DistributeBars(-500, -300, 300, 1, 0, -1);  // -300, 300
    }
    CRcSteelBarRectangleLevel2 layout;
};

TEST_F(Level2Layout, StreamHoldsTheLayoutBaseTheFaceOptionAndEachLayerWithItsBars) {
    Archive ar;
    layout.Serialize(ar);

    LeBytes expected;
    expected.I32(0).I32(2).F64(80.0).F64(0.0).F64(2533.5).F64(0.0).I32(-1);  // layout base
    expected.I32(4);                                                          // face option
    // Layer 1: layer base, version 1, layer area, range, then the bar list.
    expected.I32(0).ShortString("D25").F64(80.0).F64(506.7);
    expected.I32(1).F64(1520.1).I32(0).I32(-1).I32(-1);
    expected.U16(3).NewClass(0, "CRcSteelBarPosition").I32(1).F64(100.0).F64(-400.0);
    expected.OldClass(1).I32(1).F64(400.0).F64(0.0);
    expected.OldClass(1).I32(1).F64(400.0).F64(400.0);
    // Layer 2.
    expected.I32(0).ShortString("D25").F64(160.0).F64(506.7);
    expected.I32(1).F64(1013.4).I32(1).I32(1).I32(2);
    expected.U16(2).OldClass(1).I32(1).F64(200.0).F64(-300.0);
    expected.OldClass(1).I32(1).F64(600.0).F64(300.0);
    EXPECT_EQ(ar.Bytes(), expected.bytes());

    Archive in(ar.Bytes());
    CRcSteelBarRectangleLevel2 read;
    read.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    Archive again;
    read.Serialize(again);
    EXPECT_EQ(again.Bytes(), expected.bytes());
}

TEST_F(Level2Layout, LayerCountBeyondFiveIsRejected) {
    Archive ar;
    layout.Serialize(ar);
    std::vector<std::uint8_t> bytes = ar.Bytes();
    bytes[4] = 9;  // the layer count
    Archive in(bytes);
    CRcSteelBarRectangleLevel2 read;
    EXPECT_THROW(read.Serialize(in), ArchiveException);
}

TEST_F(Level2Layout, BarsOnEitherSideOfACoordinateCountHalfOnIt) {
    // Layer 1 bars at -400, 0, 400; layer 2 at -300, 300; one bar 506.7.
    EXPECT_DOUBLE_EQ(layout.SumBarAreaBelow(0.0), 506.7 * 2.5);
    EXPECT_DOUBLE_EQ(layout.SumBarAreaAbove(0.0), 506.7 * 2.5);
    EXPECT_DOUBLE_EQ(layout.SumBarAreaBelow(-350.0), 506.7);
    EXPECT_DOUBLE_EQ(layout.SumBarAreaAbove(350.0), 506.7);
}

TEST_F(Level2Layout, EmptyLayoutDepthsAndCopy) {
    CRcSteelBarRectangleLevel2 empty;
    EXPECT_EQ(empty.GetMinLayerCover(), 1e20);
    EXPECT_EQ(empty.GetMaxLayerCover(), -1.0);
    empty.Copy(&layout);
    EXPECT_EQ(empty.GetFaceOption(), 4);
    ExpectNear(Coordinates(*empty.GetLayer(1)), {-300, 300});
    EXPECT_EQ(empty.GetLayer(1)->GetStartNumber(), 2);
    EXPECT_EQ(empty.GetMinLayerCover(), 80.0);
    EXPECT_EQ(empty.GetMaxLayerCover(), 160.0);
}

TEST_F(Level2Layout, RedistributingStretchesTheSpacingsFromTheFirstBar) {
    // 1000 → 1200: the first bar stays 100 from the start, the span of 800 becomes 1000.
    layout.RedistributeBars(1000.0, 1200.0);
    ExpectNear(Coordinates(*layout.GetLayer(0)), {-500, 0, 500});
    ExpectNear(Spacings(*layout.GetLayer(0)), {100, 500, 500});
    ExpectNear(Coordinates(*layout.GetLayer(1)), {-400, 400});
}

TEST_F(Level2Layout, BarsAtOnePointNarrowedStopTheRedistribution) {
    for (int i = 0; i < 3; ++i) layout.GetLayer(0)->SetBarPosition(i, 0.0, 0);
    layout.RedistributeBars(1000.0, 800.0);
    ExpectNear(Coordinates(*layout.GetLayer(0)), {0, 0, 0});
    ExpectNear(Coordinates(*layout.GetLayer(1)), {-300, 300});  // left as it was
}

TEST(Level2BarPositions, FollowTheLayersChangedLayersSpreadAgainSurplusLayersEmptied) {
    CRcSteelBarRectangle face;
    face.SetLayerCount(1);
    CRcSteelBarRectangleInfo* layer = face.GetLayer(0);
    layer->SetBarName("D22");
    layer->SetCover(70.0);
    layer->SetBarArea(387.1);
    layer->SetBarCount(5);
    layer->SetLayerArea(1935.5);

    CRcSteelBarRectangleLevel2 positions;
    positions.SetLayerCount(2);
    positions.GetLayer(0)->SetBarCount(3);
    positions.GetLayer(1)->SetBarCount(4);
    positions.FollowLayers(face, 1000.0, 100.0, 100.0);

    EXPECT_EQ(positions.GetLayerCount(), 1);
    const CRcSteelBarSuitePosition* bars = positions.GetLayer(0);
    EXPECT_EQ(bars->GetBarName(), "D22");
    EXPECT_EQ(bars->GetLayerArea(), 1935.5);
    ExpectNear(Coordinates(*bars), {-400, -200, 0, 200, 400});
    EXPECT_EQ(positions.GetLayer(1)->GetBarCount(), 0);
}

}  // namespace
