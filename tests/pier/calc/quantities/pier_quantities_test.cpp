// The quantities of a pier stored part by part in the quantity record, the cost that follows and
// the status bits; an excavation that cannot be computed stops the calculation with its message.

#include "pier/calc/quantities/pier_quantities.h"

#include "pier/calc/quantities/quantity_fixture.h"

#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/structure/tarvo_volume.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace pier::calc {
namespace pier_quantities_test {

// A solid of the table with its dimensions d0..d4 (no lever arms).
CForceTotal Solid(int kind, double d0, double d1, double d2, double d3, double d4) {
    return MakeSolid(kind, d0, d1, d2, d3, d4, 0.0, 0.0);
}

// What the body-weight routines of the model give for a pier whose cap beam and hollow are those of
// the formwork tests.
struct StubSources : QuantitySources {
    double BeamVolume() override { return 12.34; }
    double ColumnVolume() override { return 20.06; }
    std::vector<CForceTotal> ColumnSolids() override {
        // A wall 8 high and 2 wide; a round end 1 m across, 8 high: π·8 = 25.13.
        return {Solid(ShapeKind::Box, 8.0, 2.0, 3.0, 0.0, 0.0), Solid(ShapeKind::CircleBand, 8.0, 0.5, 0.0, 0.0, std::numbers::pi)};
    }
    ColumnFaces ColumnFacesAcrossTheStep() override {
        return {9.0, 10.0, 0.0, 2.0, 3.0, [](double) { return 1.0; }};  // (8 + 8)·3
    }
    double FootingProfileArea() override { return 12.5; }
    double FootingWidth() override { return 6.0; }
    FootingOutline FootingOutlineValues() override {
        FootingOutline o;
        o.baseHeight = 1.0;
        o.thickness = 2.0;
        o.run[0] = 3.0;  // √10 = 3.162 counts
        o.rise[0] = 1.0;
        o.run[1] = 8.0;  // too flat
        o.rise[1] = 1.5;
        return o;
    }
    std::vector<CForceTotal> FootingSolids() override {
        return {Solid(ShapeKind::Wedge, 1.0, 2.0, 6.0, 0.0, 0.0)};  // √5·6 = 13.4
    }
    ExcavationResult Excavation() override { return excavation; }
    bool HollowVoidVolume(double& volume) override {
        volume = 6.78;
        return hollowFound;
    }
    void MarkDone(std::int32_t bits) override { marked.push_back(bits); }

    ExcavationResult excavation{199.5, nullptr};
    bool hollowFound = true;
    std::vector<std::int32_t> marked;
};

class PierQuantities : public testing::Test {
protected:
    void SetUp() override {
        quantity_test::GiveRectangularHollow(pier);
        options.m_nTopShape = 1;
        options.m_bHollow = 1;
        volume.m_dHollowShoring = 99.0;
        volume.m_dExcavation = 50.0;
        volume.m_dUnitPrice[CTarvoVolume::kExcavationItem] = 2000.0;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoStructPier pier = quantity_test::Beam();
    CTarvoBodyOption options;
    CTarvoVolume volume;
    StubSources sources;
};

TEST_F(PierQuantities, EveryPartAndTheCost) {
    ASSERT_EQ(CalcQuantities(sources, pier, options, volume), 1);
    const auto& q = volume.m_dQuantity;
    // 梁部: the volume and the cap beam's formwork 4.4 + 24 + 5.7 + 5.7 + 14.3 + 1.6.
    EXPECT_DOUBLE_EQ(q[CTarvoVolume::kConcrete][0], 12.3);
    EXPECT_NEAR(q[CTarvoVolume::kNormalFormwork][0], 55.7, 1e-9);
    // 柱部: 2·8·2 = 32 of the wall and 48 of the faces; the round end; the hollow 4.3 + 35.2 + 2.4.
    EXPECT_DOUBLE_EQ(q[CTarvoVolume::kConcrete][1], 20.1);
    EXPECT_DOUBLE_EQ(q[CTarvoVolume::kNormalFormwork][1], 80.0);
    EXPECT_DOUBLE_EQ(q[CTarvoVolume::kCircularFormwork][1], 25.1);
    EXPECT_NEAR(q[CTarvoVolume::kHollowFormwork][1], 41.9, 1e-9);
    EXPECT_DOUBLE_EQ(volume.m_dHollowShoring, 6.8);
    // 底版部: 12.5·6 = 75; the ends 2·12.5, the toe, the slope of 3 over 1 and the heel 2.0 on the width
    // 6·(1 + 3.162 + 2.0) = 36.972 → 37.0, less the slope 13.4: 25 + 37.0 − 13.4 = 48.6.
    EXPECT_DOUBLE_EQ(q[CTarvoVolume::kConcrete][2], 75.0);
    EXPECT_NEAR(q[CTarvoVolume::kNormalFormwork][2], 48.6, 1e-9);
    EXPECT_DOUBLE_EQ(volume.m_dExcavation, 199.5);
    // The cost ran after the quantities: its totals and the excavation's amount.
    EXPECT_NEAR(volume.m_dNormalFormworkTotal, 55.7 + 80.0 + 48.6, 1e-9);
    EXPECT_GT(volume.m_dAmount[CTarvoVolume::kExcavationItem], 0.0);
    EXPECT_EQ(sources.marked, (std::vector<std::int32_t>{kQuantitiesDone, kCostDone}));
    EXPECT_TRUE(messages.Shown().empty());
}

// Without a hollow (or when its routine finds none) the hollow's items are zero.
TEST_F(PierQuantities, NoHollowNoHollowItems) {
    const struct {
        int hollowOption;
        bool found;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        options.m_bHollow = c.hollowOption;
        sources.hollowFound = c.found;
        volume.m_dHollowShoring = 99.0;
        volume.m_dQuantity[CTarvoVolume::kHollowFormwork][1] = 99.0;
        ASSERT_EQ(CalcQuantities(sources, pier, options, volume), 1);
        EXPECT_EQ(volume.m_dHollowShoring, 0.0);
        EXPECT_EQ(volume.m_dQuantity[CTarvoVolume::kHollowFormwork][1], 0.0);
    }
}

// An excavation that cannot be computed: its message as a warning, the excavation item 0, nothing
// marked done and the hollow's item as it was.
TEST_F(PierQuantities, ExcavationThatCannotBeComputed) {
    for (const char* message : {kExcavationCutsFooting, kExcavationSlopeTooSteep}) {
        messages.Clear();
        sources.excavation = {-1.0, message};
        volume.m_dExcavation = 50.0;
        EXPECT_EQ(CalcQuantities(sources, pier, options, volume), 0);
        EXPECT_EQ(volume.m_dExcavation, 0.0);
        EXPECT_EQ(volume.m_dHollowShoring, 99.0);
        EXPECT_TRUE(sources.marked.empty());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, message);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    }
}

}  // namespace pier_quantities_test
}  // namespace pier::calc
