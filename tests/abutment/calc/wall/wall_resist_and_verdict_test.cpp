// The wall's resisting moments under the axial force of the wall, on either face: the diagram the
// bending dialog draws after a run (CalcWallResistMoments) and the height at which the bars after a
// section change no longer carry the design moment (CalcWallCutoffHeight), against a resisting
// moment worked by hand. And the verdict the shear check leaves on each position it checks.
//
// By hand (singly reinforced rectangle b × h, bars As at depth d, n = Es/Ec, the steel at σsa):
//   σc = σsa·x / (n·(d − x)),   C = σc·b·x/2 = N + As·σsa   →   σsa·b·x² / (2n) = (N + As·σsa)(d − x),
//   the moment about the bars Ms = C·(d − x/3), about the centre Mr = Ms − N·(d − h/2),
// provided σc stays below σca (it does for these sections: σc ≈ 3 N/mm² against 10).

#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/calc/wall/wall_shear_check.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/model/wall/wall_positions.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace abutment::calc {
namespace {

// The resisting moment (kN·m per metre) of the hand formulas above; N in kN, lengths in mm.
double HandWallResistingMoment(double nKn, double as, double b, double h, double d, double ratio, double sigmaSa) {
    const double n = nKn * 1e3;
    const double c = n + as * sigmaSa;
    // σsa·b/(2·ratio)·x² + c·x − c·d = 0
    const double qa = sigmaSa * b / (2.0 * ratio);
    const double x = (-c + std::sqrt(c * c + 4.0 * qa * c * d)) / (2.0 * qa);
    const double ms = c * (d - x / 3.0);
    return (ms - n * (d - h / 2.0)) / 1e6;
}

class WallResistAxialTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        model_ = test::MakeSmallAbutment({});
        test::SetWallDesignWall(*model_);  // base 1.0 over the underside, seat 4.8 above the base
        test::AddBridgeAxisCase(*model_, 0, 1.0);
        wall().m_member = rc_test::SectionMember();
    }
    CAbutTWallInfo& wall() { return model_->GetWallInfo(); }

    test_support::GlobalsScope globals_;
    std::unique_ptr<CTarvoACalc> model_;
};

TEST_F(WallResistAxialTest, ResistingMomentAndCrossingUnderAxialCompressionOnEitherFace) {
    // The superstructure alone, over LW 4.0: V 400 → N 100 kN/m at every height; H ±250 at the
    // parapet top (7.0 over the underside) → M = ±62.5·(6 − z) kN·m/m at z above the base. The
    // section 1000 × 1000 holds 3 D19 (859.5 mm²) 100 from the tension face (d 900), n 15, σsa 180.
    // Face 1 (M ≥ 0) has its tension bars in the section's layout 0, face 0 in layout 1.
    constexpr double kArea = 859.5;
    const double mr = HandWallResistingMoment(100.0, kArea, 1000.0, 1000.0, 900.0, 15.0, 180.0);
    // Crossing of 62.5·(6 − z) with Mr, rounded up to the millimetre.
    const double crossing = std::ceil((6.0 - mr / 62.5) * 1000.0) / 1000.0;
    ASSERT_NEAR(mr, 174.3, 0.1) << "the hand value itself";

    struct Row {
        const char* name;
        int face;
        double sign;
    };
    for (const Row& row : {Row{"back face, M > 0", 1, 1.0}, Row{"front face, M < 0", 0, -1.0}}) {
        SCOPED_TRACE(row.name);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        wall().SetBendingDone(0);
        WallForceTerms terms;
        const double sign = row.sign;
        terms.superstructure = [sign](int, int, double level, CForceList& out) {
            out.m_dV = 400.0;
            out.m_dH = sign * 250.0;
            out.m_dMy = sign * 250.0 * (7.0 - level);
            return 1;
        };
        ASSERT_EQ(wall().SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
        auto base = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
        rc_test::AddLayer(*base, row.face == 1 ? 0 : 1, 100.0, kArea, "D19");
        wall().GetMomentRoot(0)->GetBentBarArrangement()->SetSection(std::move(base));
        CForceListRoot forces;
        std::vector<WallBaseEarthPressure> kept;
        ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall().GetMomentRoot(0), forces, 0.0, 1, kept), 1);
        ASSERT_NEAR(forces.GetAt(0)->m_dM, sign * 375.0, 1e-9);
        ASSERT_NEAR(forces.GetAt(0)->m_dV, 100.0, 1e-9);

        CWallMrListRoot& list = wall().m_bending[static_cast<std::size_t>(row.face)];
        CWallMrListRoot& other = wall().m_bending[static_cast<std::size_t>(1 - row.face)];
        other.m_nGoverningCase = -1;
        list.m_nCaseNumber = 0;
        list.m_nGoverningCase = 0;
        list.m_dCheckedHeight = 4.8;
        list.m_dAllowables = {10.0, 180.0, 180.0};

        // The diagram: |Mr| at every point, M of the case there.
        ASSERT_EQ(CalcWallResistMoments(*model_, terms, kept), 1);
        ASSERT_GE(list.GetCount(), 2u);
        for (std::size_t i = 0; i < list.GetCount(); ++i) {
            const auto* point = dynamic_cast<const CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(i)));
            ASSERT_NE(point, nullptr);
            SCOPED_TRACE(point->m_dHeight);
            EXPECT_NEAR(point->m_dResistingMoment, mr, 0.1);
            EXPECT_NEAR(point->m_dActingMoment, sign * 62.5 * (6.0 - point->m_dHeight), 0.05);  // M kept to 0.1
        }
        EXPECT_EQ(other.GetCount(), 0u);

        // The same bars after a section change: the design moment passes Mr at the crossing.
        CRcRectangleDbl after(1000.0, 1000.0, 0.0, 0.0);
        rc_test::AddLayer(after, row.face == 1 ? 0 : 1, 100.0, kArea, "D19");
        CWallChangeInfo change;
        ASSERT_EQ(CalcWallCutoffHeight(*model_, terms, list, row.face, after, kept.data(), change), 1);
        EXPECT_NEAR(change.m_faces[static_cast<std::size_t>(row.face)].ho, crossing, 0.0025);
        EXPECT_DOUBLE_EQ(change.m_faces[static_cast<std::size_t>(1 - row.face)].ho, -1.0);
        EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    }
}

TEST(WallShearVerdictTest, EveryCheckedPositionKeepsItsVerdictForTheSheetAndTheReport) {
    // Per position: τm against τa1 0.35 and τa2 1.9, the share Sh' the bars must carry against Ss.
    struct Row {
        const char* name;
        double tauM, required, provided;
        int judgement;
    };
    const Row rows[] = {
        {"concrete alone", 0.20, 0.0, 0.0, 1},
        {"beyond τa1, the bars carry it", 0.50, 100.0, 120.0, 1},
        {"beyond τa1, the bars fall short", 0.50, 150.0, 120.0, 0},
        {"beyond τa2", 2.00, 0.0, 500.0, 0},
    };
    CWallShearCaseInfo shearCase;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        ASSERT_EQ(shearCase.AddShearPosition(static_cast<double>(i), i == 0 ? WallKind::kBase : 0), 1);
    ASSERT_EQ(shearCase.GetCount(), std::size(rows));
    std::size_t next = 0;
    const WallShearAnswerHook answer = [&](const CWallShearCaseInfo&, CWallShearInfo& position) {
        const Row& row = rows[next++];
        position.m_result.m_dTauM = row.tauM;
        position.m_result.m_dTauA1 = 0.35;
        position.m_result.m_dTauA2 = 1.9;
        position.m_result.m_dShPrime = row.required;
        position.m_result.m_dSs = row.provided;
        position.m_result.m_nJudgement = 1 - row.judgement;  // what an earlier check left
        return 1;
    };
    int needRebar = 0;
    ASSERT_EQ(CheckWallShearCase(shearCase, answer, needRebar), 1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const auto* position = dynamic_cast<const CWallShearInfo*>(shearCase.GetPosition(static_cast<std::ptrdiff_t>(i)));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->m_result.m_nJudgement, rows[i].judgement);
    }
    EXPECT_EQ(shearCase.m_nWord3, 2) << "the failing positions";
    EXPECT_EQ(needRebar, 1);
}

}  // namespace
}  // namespace abutment::calc
