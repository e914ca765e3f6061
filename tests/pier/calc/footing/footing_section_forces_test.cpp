// Forces on the footing overhang beyond check section 1 (the heel end of the small pier) at the
// column face: the overhang runs from x 5 to 8, 1.5 thick up to x 6 and 1.0 beyond (the raised
// underside), 6 m wide. Worked by hand:
//   footing (1.5·1 + 1.0·2)·6 = 21 m³ · 24.5 = 514.5, moment (1.5·0.5 + 2·1·2)·6·24.5 = 698.25;
//   soil 1 m high: 3·1·6 = 18 m³ · 18 = 324.0 at 1.5 from the section: 486.0;
//   ground reaction of case A (q 117.1 at this end, 115.2 at the far end): 117.1 to 116.3875 over
//   3 m, ·6: 2101.4, its centroid 1.498 from the edge, 1.502 from the section: 3156.3.

#include "common/model/forces/force_kind.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/pile_row_reactions.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

class HeelOverhang : public ::testing::Test {
protected:
    void SetUp() override {
        pier_calc_test::PrepareStability(model);
        ASSERT_EQ(CalcStability(model), 1);
        ASSERT_EQ(CheckDirectFoundation(model), 1);
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CTarvoPCalc model;
};

TEST_F(HeelOverhang, TheOverhangBeyondTheColumnFace) {
    const SectionOverhang o = GetSectionOverhang(model, 1, -1.0);
    EXPECT_DOUBLE_EQ(o.length, 3.0);
    EXPECT_EQ(o.fromHeel, 1);
    EXPECT_EQ(o.direction, 0);
    CForceList body, soil;
    CalcOverhangNetForces(model, 1, -1.0, body);
    EXPECT_NEAR(body.m_dV, 514.5, 1e-9);
    EXPECT_NEAR(body.m_dMx, 698.3, 1e-9);
    CalcOverhangSoilForces(model, 1, 1, -1.0, soil, 18.0, -1.0);
    EXPECT_NEAR(soil.m_dV, 324.0, 1e-9);
    EXPECT_NEAR(soil.m_dMx, 486.0, 1e-9);
    // At the toe end the overhang runs from the toe to the column face at x 3: 1.0 thick to x 2,
    // rising to 1.5 at x 3: (2 + 1.25)·6 = 19.5 m³.
    CalcOverhangNetForces(model, 0, -1.0, body);
    EXPECT_NEAR(body.m_dV, 19.5 * 24.5, 0.1);
}

TEST_F(HeelOverhang, ElementsAndRunningForcesPerCase) {
    SectionForceTables tables;
    CForceListRoot lists;
    SectionForceOptions options;
    options.withSoil = 1;
    options.offset = -1.0;
    ASSERT_EQ(CalcFootingSectionForces(model, &tables, 1, options, &lists), 1);
    ASSERT_EQ(tables.GetCount(), 5u);
    ASSERT_EQ(lists.GetCount(), 5u);
    const CForceTableRoot& a = *tables.GetAt(0);
    ASSERT_NE(a.FindElement(ForceKind::Body), nullptr);
    EXPECT_NEAR(a.FindElement(ForceKind::Body)->m_dV, 514.5, 1e-9);
    EXPECT_NEAR(a.FindElement(ForceKind::SurchargeSoil)->m_dV, 324.0, 1e-9);
    ASSERT_NE(a.FindElement(ForceKind::GroundReaction), nullptr);
    EXPECT_NEAR(a.FindElement(ForceKind::GroundReaction)->m_dV, -2101.4, 1e-9);
    EXPECT_NEAR(a.FindElement(ForceKind::GroundReaction)->m_dMx, -3156.3, 1e-9);
    EXPECT_EQ(a.FindElement(ForceKind::Buoyancy), nullptr);
    EXPECT_EQ(a.FindElement(ForceKind::Body)->m_bUseH, 0);
    const CForceList& listA = *lists.GetAt(0);
    EXPECT_NEAR(listA.m_dV, 514.5 + 324.0 - 2101.4, 1e-9);
    EXPECT_NEAR(listA.m_dMx, 698.3 + 486.0 - 3156.3, 1e-9);
    EXPECT_NEAR(listA.m_dSum1, 698.3 + 486.0, 1e-9);
    // Case B with buoyancy: the water up to 1.2 lies below this overhang's top (1.5) but reaches
    // into it: (1.2·1 + 1.0·2)·6 less the void 0.5·2·6: 13.2 m³ · 10 subtracted.
    const CForceTableRoot& bWet = *tables.GetAt(2);
    ASSERT_NE(bWet.FindElement(ForceKind::Buoyancy), nullptr);
    EXPECT_NEAR(bWet.FindElement(ForceKind::Buoyancy)->m_dV, -(1.2 * 1.0 + 1.2 * 2.0) * 6.0 * 10.0 + 60.0, 0.05);
}

TEST_F(HeelOverhang, AMissingLoadCaseEmptiesTheLists) {
    CForceListRoot lists;
    model.GetSafetyResult(0, 0)->SetCaseIndex(7);
    SectionForceOptions options;
    EXPECT_EQ(CalcFootingSectionForces(model, nullptr, 1, options, &lists), 0);
    EXPECT_EQ(lists.GetCount(), 0u);
}

// Three pile rows along the bridge axis at -3, 1 and 3 m from the footing centre, two piles each,
// their reactions given per row: R 100, 200, 300 per pile, H 10, head moment 5.
class PileRows : public ::testing::Test {
protected:
    void SetUp() override {
        pier_calc_test::ShapeSmallPier(model);
        model.SetFoundationType(1);
        CTarvoPileArrangement& piles = model.GetPileArrangement();
        piles.SetRowCount(0, 3);
        piles.SetRowCount(1, 2);
        const double positions[3] = {-3.0, 1.0, 3.0};
        for (int row = 0; row < 3; ++row) {
            piles.SetRowPosition(0, row, positions[row]);
            CPileRowReactInfo reactions;
            reactions.SetSize(1);
            CPileReactInfo react;
            react.m_dR = 100.0 * (row + 1);
            react.m_dH = 10.0;
            react.m_dM = 5.0;
            reactions.SetReact(0, react);
            reacts.AddRow(reactions);
        }
        piles.CountPiles();
        CFootingOption options;
        model.GetFootingOption(options);
        options.m_nOptions[kFootSameRowReaction] = 1;
        options.m_nOptions[kFootPileHeadForces] = 0;
        model.SetFootingOption(options);
    }
    CTarvoPCalc model;
    CPileReactRoot reacts;
};

TEST_F(PileRows, RowsAtAndBeyondTheSectionCount) {
    // Section 1 at the column face, 1 m from the centre: the row at 1 lies on it (v 0), the row
    // at 3 two metres beyond; F = 2·200 and 2·300.
    CForceList out;
    PileRowSums sums;
    EXPECT_EQ(CalcPileRowSectionForces(model, 1, reacts, 1.0, 1.5, out, sums, 1, 0), 4);
    EXPECT_DOUBLE_EQ(out.m_dV, 1000.0);
    EXPECT_DOUBLE_EQ(out.m_dMx, 1200.0);
    EXPECT_EQ(out.m_dH, 0.0);
    EXPECT_EQ(sums.firstRow, 1);
    // Moved 0.0002 further out the row at 1 no longer counts.
    EXPECT_EQ(CalcPileRowSectionForces(model, 1, reacts, 1.0002, 1.5, out, sums, 1, 0), 2);
    EXPECT_DOUBLE_EQ(out.m_dV, 600.0);
}

TEST_F(PileRows, HorizontalReactionsAndHeadMomentsWhenTheyCount) {
    CFootingOption options;
    model.GetFootingOption(options);
    options.m_nOptions[kFootPileHeadForces] = 1;
    model.SetFootingOption(options);
    CForceList out;
    PileRowSums sums;
    ASSERT_EQ(CalcPileRowSectionForces(model, 1, reacts, 1.0, 1.5, out, sums, 1, 0), 4);
    // Per row: H 2·10 = 20 taken away, its moment 1.5·(-20) about the section's depth taken away,
    // the head moments 2·5 added: Mx = 1200 + 2·(30 + 10).
    EXPECT_DOUBLE_EQ(out.m_dH, -40.0);
    EXPECT_DOUBLE_EQ(out.m_dMx, 1280.0);
    EXPECT_DOUBLE_EQ(sums.horizontalMoment, -60.0);
    EXPECT_DOUBLE_EQ(sums.headMoment, -20.0);
}

TEST_F(PileRows, HorizontalReactionsActAtTheirRowsPileHeads) {
    // The small pier's underside is raised by 0.5 m over its last 2 m (x 6 to 8, +2.0 to +4.0 from
    // the centre), so once the pile-head levels follow the underside the row at +3 has its heads
    // 0.5 m up, 1.0 m below the level 1.5 where the moments are taken, and the row at +1 stays at 0. Per row H 2·10 = 20 and head moments 2·5:
    // row at 1: (1.5 − 0)·20 + 10 = 40; row at 3: (1.5 − 0.5)·20 + 10 = 30; Mx = 1200 + 40 + 30.
    CFootingOption options;
    model.GetFootingOption(options);
    options.m_nOptions[kFootPileHeadForces] = 1;
    model.SetFootingOption(options);
    ASSERT_EQ(BuildPileDrawElements(model), 1);
    ASSERT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(0, 1), 0.0);
    ASSERT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(0, 2), 0.5);
    CForceList out;
    PileRowSums sums;
    ASSERT_EQ(CalcPileRowSectionForces(model, 1, reacts, 1.0, 1.5, out, sums, 1, 0), 4);
    EXPECT_DOUBLE_EQ(out.m_dMx, 1270.0);
    EXPECT_DOUBLE_EQ(sums.horizontalMoment, -50.0);
    EXPECT_DOUBLE_EQ(sums.headMoment, -20.0);
    EXPECT_DOUBLE_EQ(sums.verticalMoment, 1200.0);
}

TEST_F(PileRows, ASectionBeyondAllRowsHasNoPilesAndAnEmptyOverhangNone) {
    CForceList out;
    PileRowSums sums;
    EXPECT_EQ(CalcPileRowSectionForces(model, 1, reacts, 3.5, 1.5, out, sums, 1, 0), 0);
    EXPECT_EQ(out.m_dV, 0.0);
    // At the footing edge (4 m) the overhang is gone.
    EXPECT_EQ(CalcPileRowSectionForces(model, 1, reacts, 4.0, 1.5, out, sums, 1, 0), 0);
}

}  // namespace
}  // namespace pier::calc
