// The quantities of the small pier from the model, worked by hand: cap beam 1·2.5·10 = 25 m³ and
// the taper h/6·(25 + 8 + 4·2.25·7) = 16 m³; the 2 × 3 m column standing on the flat footing top
// at level 1.5 up to the beam underside at 7.5; the footing's profile per metre 1.0·2 (toe flat)
// + (1.0 + 1.5)/2·1 (slope) + 1.5·5 = 10.75 less the 0.5 × 2 void under its raised heel, 6 m wide.

#include "pier/calc/quantities/model_quantity_sources.h"

#include "common/model/globals.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_volume.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

class ModelQuantities : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        pier_calc_test::ShapeSmallPier(model);
        volume.m_dExcavationDepth = 3.0;
    }

    double Q(int row, int part) const {
        return volume.m_dQuantity[static_cast<std::size_t>(row)][static_cast<std::size_t>(part)];
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoPCalc model;
    CTarvoVolume volume;
};

TEST_F(ModelQuantities, VolumesFormworkAndExcavationOfTheSmallPier) {
    ModelQuantitySources sources(model, volume);
    EXPECT_DOUBLE_EQ(sources.ColumnCentreFromStart(), 4.0);
    EXPECT_NEAR(sources.FootingProfileArea(), 9.75, 1e-9);

    // Through the model root, into its own quantity record.
    model.GetVolume().m_dExcavationDepth = 3.0;
    ASSERT_EQ(model.CalcQuantities(), 1);
    EXPECT_DOUBLE_EQ(model.GetVolume().m_dExcavation, 138.0);
    EXPECT_DOUBLE_EQ(model.GetVolume().m_dQuantity[CTarvoVolume::kConcrete][0], 41.0);
    model.ClearCalcDone(kQuantitiesDone | kCostDone);

    ASSERT_EQ(CalcModelQuantities(model, volume), 1);
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kConcrete, 0), 41.0);
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kConcrete, 1), 36.0);             // 2·3·6
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kConcrete, 2), 58.5);             // 9.75·6
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kNormalFormwork, 1), 60.0);       // 2·(2 + 3)·6 all round
    // Both ends 2·9.75, the toe face, the sloping top and the heel face (1.5 thick above the
    // underside's rise of 0.5) on the width (1.0 + 1.118 + 1.0)·6 = 18.708 → 18.7, less the sloping
    // top's own face R3(√(1 + 0.25))·6 = 6.7: 31.5.
    EXPECT_NEAR(Q(CTarvoVolume::kNormalFormwork, 2), 19.5 + 18.7 - 6.7, 1e-9);
    // A flat excavation line 3 m deep at the column centre, vertical walls, no margin: 3 m over
    // the first 6 m and 2.5 m under the raised heel, on 6 m: 6·(3·6 + 2.5·2).
    EXPECT_DOUBLE_EQ(volume.m_dExcavation, 138.0);
    EXPECT_NE(model.IsCalcDone(kQuantitiesDone, 0), 0);
    EXPECT_NE(model.IsCalcDone(kCostDone, 0), 0);
    EXPECT_TRUE(messages.Shown().empty());
}

// A flat footing 7.0 m along the step direction, 7.0 m across and 2.0 m thick is formed on its four
// sides: the two ends 2·(7.0·2.0) = 28.0 and the toe and heel faces 7.0·(2.0 + 2.0) = 28.0, 56.0 m²;
// priced at 5000 yen a square metre the formwork of the footing costs 56.0·5000 = 280 000 yen, 280.0 in
// thousands, beside the parts above it.
TEST_F(ModelQuantities, AFlatFootingIsFormedOnAllFourSides) {
    namespace P = pier::StepProfile;
    pier::CTarvoFootingShape shape;
    shape.m_dWidth = 7.0;
    shape.m_dTop[P::H1] = 2.0;
    shape.m_dTop[P::B1] = 7.0;
    model.SetFootingShape(shape);
    volume.m_dUnitPrice[3] = 5000.0;  // 普通型枠
    ASSERT_EQ(CalcModelQuantities(model, volume), 1);
    EXPECT_NEAR(Q(CTarvoVolume::kNormalFormwork, 2), 56.0, 1e-9) << "a face of the footing is left without formwork";
    const double above = Q(CTarvoVolume::kNormalFormwork, 0) + Q(CTarvoVolume::kNormalFormwork, 1);
    EXPECT_NEAR(volume.m_dNormalFormworkTotal, above + 56.0, 1e-9);
    CTarvoVolume footingAlone = volume;
    footingAlone.m_dQuantity[CTarvoVolume::kNormalFormwork][0] = footingAlone.m_dQuantity[CTarvoVolume::kNormalFormwork][1] = 0.0;
    footingAlone.CalcCost();
    EXPECT_NEAR(footingAlone.m_dAmount[3], 280.0, 1e-9) << "the footing's formwork is not priced on all its faces";
}

// A round column 2 m across standing 6 m from the footing top (level 1.5) to the beam underside
// (7.5): its side is circular formwork π·2·6 = 37.70 → 37.7 m², and there is no plane formwork on
// it. Its volume is π·1²·6 = 18.85 → 18.8 m³ (rounded to 0.1 as the table lists it).
TEST_F(ModelQuantities, ARoundColumnHasCircularFormworkOnly) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nColumnShape = 1;
    model.SetBodyOption(options);
    CTarvoStructPier pier = model.GetStructPier();
    pier.m_nColumnShape = 1;
    pier.m_dL3 = 2.0;
    model.GetStructPierRecord().CopyFrom(pier);
    model.UpdateFootingShape();
    ASSERT_EQ(CalcModelQuantities(model, volume), 1);
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kCircularFormwork, 1), 37.7);
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kNormalFormwork, 1), 0.0);
    EXPECT_DOUBLE_EQ(Q(CTarvoVolume::kConcrete, 1), 18.8);
}

TEST_F(ModelQuantities, AnExcavationLineAboveTheFootingStopsTheCalculation) {
    volume.m_dExcavationDepth = -0.1;
    EXPECT_EQ(CalcModelQuantities(model, volume), 0);
    EXPECT_DOUBLE_EQ(volume.m_dExcavation, 0.0);
    EXPECT_EQ(model.IsCalcDone(kQuantitiesDone | kCostDone, 0), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, kExcavationCutsFooting);
}

}  // namespace
}  // namespace pier::calc
