// The footing's check as a slab: which sides need it, the geometry that invalidates it, and the
// shear capacity Sc + Ss with the required diagonal bars, worked by hand.

#include "pier/calc/footing/slab_check.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/calc/footing/slab_forces.h"
#include "pier/calc/footing/level2_cases.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"

#include "common/rc/design/section_arrangement.h"
#include "footing_fixture.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_result.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace pier::calc {
namespace {

using pier_footing_test::PlacePiles;
using pier_footing_test::ShapeSteppedFooting;

TEST(SlabAverageThickness, IntegratesTheProfile) {
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    ShapeSteppedFooting(model);
    // Over 2.75..6.25 the top rises from 1.375 to 1.5 by 3.0 and the underside from 0 to 0.125 over
    // 6.0..6.25: area 0.25·(1.375 + 1.5)/2 + 3.25·1.5 − 0.25·0.125/2 = 5.21875, / 3.5 = 1.491.
    // First moment ½∫(top² − under²) = 3.9140625 → centroid 0.750.
    double centroid = 0.0;
    EXPECT_DOUBLE_EQ(GetAverageThickness(model, 2.75, 6.25, &centroid), 1.491);
    EXPECT_DOUBLE_EQ(centroid, 0.75);
    // A start before the footing is taken at its edge: 0..2 at 1.0.
    EXPECT_DOUBLE_EQ(GetAverageThickness(model, -1.0, 2.0, nullptr), 1.0);
}

// Piles in rows at x = −3 and 3 along the bridge axis and −2, 0, 2 across it, the level-2 check
// positions generated on every section.
class FootingSlab : public ::testing::Test {
protected:
    void SetUp() override {
        g_CodeEdition = 4;
        ShapeSteppedFooting(model);
        PlacePiles(model);
        CTarvoPileArrangement& piles = model.GetPileArrangement();
        piles.SetRowCount(0, 2);
        piles.SetRowPosition(0, 0, -3.0);
        piles.SetRowPosition(0, 1, 3.0);
        piles.SetAllPresent();
        piles.CountPiles();
        SetFootingShearCheckPositions(model, 0, -1, nullptr, nullptr, 1);
    }
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

TEST_F(FootingSlab, SidesThatNeedTheCheck) {
    // A-A: no pile row within half the thickness and the column width of the face; its row at
    // 2.5 beyond the face; every face section has a pile-row position: needed. C-C: its pile row
    // lies only 0.2 beyond the face, less than half the thickness: not needed.
    EXPECT_EQ(CalcFootingSlab(model), 1);
    const int expected[] = {1, 1, 0, 1};
    for (int side = 0; side < 4; ++side) EXPECT_EQ(slab::Needed(*model.GetFootingSlabRoot(side)), expected[side]) << side;
    // The faces of A-A take the pile-row positions of A-A, D-D and C-C: limits 2.5, 0.8, 0.2 m.
    const CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
    EXPECT_DOUBLE_EQ(a.m_faces[0].m_dLimit, 2500.0);
    EXPECT_DOUBLE_EQ(a.m_faces[1].m_dLimit, 800.0);
    EXPECT_DOUBLE_EQ(a.m_faces[2].m_dLimit, 200.0);
    // The geometry kept: thickness 1.5 at the face, average 1.491 over the column.
    CFootingSlabRoot& c = *model.GetFootingSlabRoot(2);
    EXPECT_DOUBLE_EQ(slab::FaceThickness(c), 1.491);
    EXPECT_DOUBLE_EQ(slab::FaceThickness(*model.GetFootingSlabRoot(0)), 1.5);

    // A pile beside the column (row 1.2, across at −2: 1.7 from the axis, outside the 1.5 half
    // width but inside the band) rules A-A out.
    CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowPosition(0, 0, -1.2);
    CalcFootingSlab(model);
    EXPECT_EQ(slab::Needed(*model.GetFootingSlabRoot(0)), 0);
}

TEST_F(FootingSlab, DirectFoundationNeedsNoSlab) {
    model.SetFoundationType(0);
    model.SetCalcDone(CalcBit::FootingSlab, 1);
    EXPECT_EQ(CalcFootingSlab(model), 1);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(slab::Needed(*model.GetFootingSlabRoot(side)), 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingSlab, 0), 0);
}

TEST_F(FootingSlab, AGeometryChangeDropsTheResults) {
    CalcFootingSlab(model);
    CFootingSlabRoot& b = *model.GetFootingSlabRoot(1);
    b.AddResult(b.CreateResult());
    b.SetEnabled(1, 0);
    model.SetCalcDone(CalcBit::FootingSlab, 1);
    CalcFootingSlab(model);
    EXPECT_EQ(b.GetResultCount(), 1u) << "nothing changed";
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingSlab, 0), 0);
    CTarvoFootingShape shape = model.GetFootingShapeRecord();
    shape.m_dWidth = 6.5;
    model.SetFootingShape(shape);
    CalcFootingSlab(model);
    EXPECT_EQ(b.GetResultCount(), 0u);
    EXPECT_EQ(b.IsEnabled(), 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingSlab, 0), 0);
}

// The capacity of A-A: every face section's shear position 1500 × 3000 mm, its first lower level-2
// bending position a 1500 mm section with 5000 mm² per 1000 mm at 150 mm; τc = 0.35 N/mm²,
// σsy = 345 N/mm²; diagonal bars entered: Aw = 1000 mm² at 45°.
class SlabCapacity : public FootingSlab {
protected:
    void SetUp() override {
        FootingSlab::SetUp();
        for (int section : {0, 2, 3}) {
            CCheckPositionRoot& shear = *GetFootingCheckRoot(model, 1, section, 1, 0);
            for (std::ptrdiff_t i = 0; CRcPosition* p = shear.GetPosition(i); ++i) {
                p->m_dH = 1500.0;
                p->m_dB = 3000.0;
            }
            CCheckPositionRoot& bending = *GetFootingCheckRoot(model, 0, section, 1, 0);
            auto position = bending.CreatePosition();
            CRcBase* s = position->GetBentBarArrangement()->GetSection();
            s->SetHeight(1500.0);
            s->SetWidth(1000.0);
            s->SetFaceBarCentroid(0, 150.0);
            s->SetFaceBarArea(0, 5000.0);
            position->SetEnabled(1, 0);
            bending.InsertPosition(std::move(position), -1);
            bending.UpdateEnabled();
        }
        CRcMaterial& material = model.GetFootingMemberRecord().m_material;
        material.m_concreteAllow.SetAllowableStress(3, 0.35);
        material.m_rebarAllow.SetValue(5, 345.0);
        SetOption(kFootSlabBarSource, 1);
        CalcFootingSlab(model);
        CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
        a.m_dAw = 1000.0;
        a.m_dTheta = 45.0;
    }
    void AddCase(double moment, double shear) {
        CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
        auto result = a.CreateResult();
        result->SetResultValueA(moment);
        result->SetResultValueB(shear);
        a.AddResult(std::move(result));
    }
};

TEST_F(SlabCapacity, ConcreteAndBarSharesWorkedByHand) {
    // Per face: d = 1350, As = 5000/1000·3000 = 15000, pt = 0.370 %, Ce(1.35 m) = 0.9475,
    // Cpt = 1.0704; τc·Ce·b·Cpt·d/1000 = 1437.594 kN times Cdc = 6.3/(0.8 (a/d)² + 1.3) for the
    // spans a = 2500, 800, 200 mm: 1.55806, 3.98499, 4.78157 → Sc = 2239.861, 5728.798 and 6873.961,
    // each kept as printed, 2239.9 + 5728.8 + 6874.0 = 14842.7 (not 14842.62 → 14842.6 beside its
    // printed faces). Ss = 1000·345·(sin 45° + cos 45°)/1000 = 345·√2 = 487.904.
    CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
    ASSERT_EQ(CalcSlabShearCapacity(model, 0, a, -1), 1);
    EXPECT_NEAR(a.m_faces[0].m_dSc, 2239.9, 1e-9);
    EXPECT_NEAR(a.m_faces[1].m_dSc, 5728.8, 1e-9);
    EXPECT_NEAR(a.m_faces[2].m_dSc, 6874.0, 1e-9);
    EXPECT_NEAR(a.m_dSc, 14842.7, 1e-9) << "ΣSc is not the sum of the faces' shares as printed";
    EXPECT_NEAR(a.m_dSs, 345.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a.m_dPs, a.m_dSc + a.m_dSs, 1e-9);
    // The lever arm (1500 − 150)/1.15 = 1173.9 mm is more than a span of 800: the range is 0.8 m.
    EXPECT_DOUBLE_EQ(a.m_faces[1].m_dRange, 0.8);
    EXPECT_NEAR(a.m_faces[0].m_dRange, 1350.0 / 1.15 / 1000.0, 1e-12);
}

TEST_F(SlabCapacity, CasesAreCheckedAgainstScPlusSs) {
    // Sc = 14842.7 (the faces as printed), Ps = 15330.6. A shear 300 above Sc needs (300)·1000/345/√2
    // = 614.875 mm² of diagonal bars and passes; one above Ps fails; one below Sc needs no bars.
    AddCase(-10.0, 14842.7 + 300.0);
    AddCase(-10.0, 16000.0);
    AddCase(-10.0, 10000.0);
    AddCase(5.0, 16000.0);  // a positive moment needs no required area
    CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
    ASSERT_EQ(CheckFootingSlab(model, 0, a), 1);
    auto result = [&](int i) { return dynamic_cast<CFootingSlabResult*>(a.GetResult(i, 0)); };
    EXPECT_NEAR(result(0)->m_dR[3], 614.875, 0.01);
    EXPECT_EQ(result(0)->m_nJudgement, 1);
    EXPECT_EQ(result(1)->m_nJudgement, 0);
    EXPECT_EQ(result(2)->m_nJudgement, 1);
    EXPECT_DOUBLE_EQ(result(2)->m_dR[3], 0.0);
    EXPECT_DOUBLE_EQ(result(3)->m_dR[3], 0.0);
    EXPECT_EQ(a.m_nCheckedCount, 3);
    EXPECT_EQ(a.m_nNgCaseCount, 2);
    EXPECT_EQ(a.m_nPositionOk, 0);
    EXPECT_EQ(a.IsEnabled(), 1);
    // The governing case is the largest shear among those with M ≤ 0: its required area is the
    // record's.
    EXPECT_EQ(a.m_nGoverning, 1);
    EXPECT_NEAR(a.m_dRequiredAw, (16000.0 - a.m_dSc) * 1000.0 / 345.0 / std::sqrt(2.0), 1e-6);
}

TEST_F(SlabCapacity, BendingListOffFailsTheCapacity) {
    GetFootingCheckRoot(model, 0, 3, 1, 0)->SetEnabled(0);
    EXPECT_EQ(CalcSlabShearCapacity(model, 0, *model.GetFootingSlabRoot(0), -1), 0);
}

}  // namespace
}  // namespace pier::calc

// The action forces of A-A as a slab: a 2 m strip of the 6 m footing.
namespace pier::calc {
namespace {

TEST_F(FootingSlab, CaseForcesOnTheSlabStrip) {
    model.GetEqCaseRoot().m_nPileHeadForces = 0;  // vertical reactions only
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    CalcFootingSlab(model);
    CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
    a.m_dValue27 = 2000.0;
    // Reactions by row: 400 kN per pile of the row at x = −3 (3.5 beyond the column centre, 2.5
    // beyond the face). Across, its piles stand at −1.7, 0.3 and 2.3 from the column centre: the
    // outer two lie outside the 3 m band.
    const int cases = model.GetEqCaseRoot().GetCaseCount(0);
    ASSERT_GT(cases, 0);
    for (int i = 0; i < cases; ++i) {
        CPileReactRoot& reactions = *model.GetEqCaseRoot().GetCase(0, i)->GetPileReactRoot();
        CPileReactInfo reaction;
        reaction.m_dR = 400.0;
        reactions.SetReact(0, 0, reaction);
    }
    EXPECT_EQ(CountPilesInSlabZone(model, 0, 0, -1), 2);
    CForceListRoot lists;
    ASSERT_EQ(CalcSlabForces(model, 0, a, lists), 1);
    ASSERT_EQ(a.GetResultCount(), static_cast<std::size_t>(cases));
    // Overhang 0..3.5 of the profile: 2·1.0 + 1·1.25 + 0.5·1.5 = 4.0 m² · 6 m · 24.5 = 588.0 kN, its
    // moment about the face (2·2.5 + 1.25·0.9667 + 0.75·0.25)·6·24.5 = 940.2; a third on the strip:
    // 196.0 and 313.4. Piles: 2·400 = 800 at 2.5: 2000. V = −604.0, M = −1686.6.
    const CRcResultBase& first = *a.GetResult(0, 0);
    EXPECT_NEAR(first.GetShear(), 604.0, 0.1);
    EXPECT_NEAR(first.GetMoment(), -1686.6, 0.1);
    ASSERT_NE(first.FindElement(ForceKind::PileReaction), nullptr);
    EXPECT_NEAR(first.FindElement(ForceKind::PileReaction)->m_dV, -800.0, 1e-9);
    EXPECT_NEAR(first.FindElement(ForceKind::Body)->m_dV, 196.0, 0.05);
    EXPECT_DOUBLE_EQ(lists.GetAt(0)->m_dV, 0.0);
}

// With the stability's pile-head forces the slab takes each counted pile's horizontal reaction,
// with its lever from the slab's mid level, and its pile-head moment: the same two piles of row
// x = −3 with R 400, H 50 and M 30 each give V = 2·400 = 800, H = 2·50 = 100 and
// M = 2·400·2.5 + 2·50·z + 2·30 = 2060 + 100·z about the column face (z the mid level).
TEST_F(FootingSlab, PileHeadForcesAddTheHorizontalReactionAndThePileHeadMoment) {
    model.GetEqCaseRoot().m_nPileHeadForces = 1;
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    CalcFootingSlab(model);
    CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
    a.m_dValue27 = 2000.0;
    const double z = a.m_dValue11;
    ASSERT_GT(z, 0.0) << "the slab's mid level";
    for (int i = 0; i < model.GetEqCaseRoot().GetCaseCount(0); ++i) {
        CPileReactInfo reaction;
        reaction.m_dR = 400.0;
        reaction.m_dH = 50.0;
        reaction.m_dM = 30.0;
        model.GetEqCaseRoot().GetCase(0, i)->GetPileReactRoot()->SetReact(0, 0, reaction);
    }
    ASSERT_EQ(CountPilesInSlabZone(model, 0, 0, -1), 2);
    CForceList forces;
    ASSERT_EQ(AddSlabPileReactions(model, 0, 0, forces), 1);
    EXPECT_NEAR(forces.m_dV, 800.0, 1e-9);
    EXPECT_NEAR(forces.m_dH, 100.0, 1e-9) << "the counted piles' horizontal reactions";
    EXPECT_NEAR(forces.m_dMx, 2000.0 + 100.0 * z + 60.0, 0.051)
        << "R·lever + H·mid level + n·M: the horizontal reaction's lever or the pile-head moment is wrong";

    // Without them only the vertical reactions and their lever.
    model.GetEqCaseRoot().m_nPileHeadForces = 0;
    CForceList vertical;
    ASSERT_EQ(AddSlabPileReactions(model, 0, 0, vertical), 1);
    EXPECT_NEAR(vertical.m_dH, 0.0, 1e-9);
    EXPECT_NEAR(vertical.m_dMx, 2000.0, 1e-9);
}

// The soil on the slab, "一定高さ" 1.0 m: the footing's top raised by 1.0 m over the whole overhang
// 0..3.5, slope and all: 1.0 · 3.5 · 6 m · 18 = 378.0 kN at 1.75 from the face (661.5 kN·m), a third
// on the strip: 126.0 kN and 220.5 kN·m. It acts with "下側鉄筋に上載土を考慮する" in the cases
// without buoyancy (this fixture's level-2 cases have none), and not at all without it.
TEST_F(FootingSlab, TheSoilOnTheSlabByItsOptions) {
    CTarvoSoilData soil = model.GetSoilData();
    soil.m_nShape = 2;
    soil.m_nRange = 2;
    soil.m_dHd = 1.0;
    model.SetSoilData(soil);
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    CalcFootingSlab(model);
    CFootingSlabRoot& a = *model.GetFootingSlabRoot(0);
    a.m_dValue27 = 2000.0;
    struct Row {
        int lowerBars, withBuoyancy;
    };
    for (const Row r : {Row{1, 0}, Row{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "下側鉄筋に上載土 " << r.lowerBars << ", 浮力考慮時に上載土 " << r.withBuoyancy);
        CFootingOption options;
        model.GetFootingOption(options);
        options.m_nOptions[kFootLowerBarsSurcharge] = r.lowerBars;
        options.m_nOptions[kFootBuoyancySurcharge] = r.withBuoyancy;
        model.SetFootingOption(options);
        CForceListRoot lists;
        ASSERT_EQ(CalcSlabForces(model, 0, a, lists), 1);
        ASSERT_GT(a.GetResultCount(), 0u);
        for (std::size_t i = 0; i < a.GetResultCount(); ++i) {
            const CRcResultBase& result = *a.GetResult(static_cast<std::ptrdiff_t>(i), 0);
            const bool acts = r.lowerBars != 0 && (result.GetBuoyancy() == 0 || r.withBuoyancy != 0);
            const CForceTableElement* onSlab = result.FindElement(ForceKind::SurchargeSoil);
            if (!acts) {
                EXPECT_EQ(onSlab, nullptr) << "case " << i + 1 << ": the soil acts where its options leave it out";
                continue;
            }
            ASSERT_NE(onSlab, nullptr) << "case " << i + 1 << ": the soil on the slab is missing";
            EXPECT_NEAR(onSlab->m_dV, 126.0, 0.05) << "case " << i + 1;
            EXPECT_NEAR(onSlab->m_dMx, 220.5, 0.1) << "case " << i + 1;
        }
    }
}

}  // namespace
}  // namespace pier::calc
