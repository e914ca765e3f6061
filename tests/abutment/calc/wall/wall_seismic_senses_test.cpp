// In a seismic case the bridge's horizontal force, the wall's own inertia and the earth pressure
// push the wall toward its front together in one of the two inertia senses, on a start-side and on
// an end-side abutment alike, as the stability of the same case adds them. The model's own terms on
// the small abutment (small_abutments.h), worked by hand:
//
//   wall: 1.2 thick to 4.8 m above its base, parapet 0.4 × 1.2 above, LW 4.0, concrete 24.5, kh 0.2
//     W  = 24.5·(1.2·4.8 + 0.4·1.2)·4.0 = 611.52 → 611.5 kN
//     Hk = 0.2·W = 122.3 kN, Mk = 0.2·24.5·4.0·(1.2·4.8·2.4 + 0.4·1.2·5.4) = 321.75 → 321.8 kN·m
//   bridge: H 100 kN at the seat, 4.8 m above the wall base → M 480 kN·m
//   backfill: KH 0.3 (both kinds), γ 18, no surcharge, over Hw 6.0:
//     Pa = ½·0.3·18·6²·4.0 = 388.8 kN at Hw/3 → 777.6 kN·m
//   toward the front, per metre (÷ 4.0): H = (100 + 122.3 + 388.8)/4 = 152.775 → 152.8 kN/m,
//     M = (480 + 321.8 + 777.6)/4 = 394.85 → 394.9 kN·m/m.
//   At z 2.0 (sense toward the front, step-by-step moments), the wall above: 1.2·2.8 + 0.4·1.2
//     = 3.84 m²·4.0·24.5 = 376.32 → Hk 75.3, Mk = 0.2·24.5·4.0·(1.2·2.8·1.4 + 0.4·1.2·3.4)
//     = 124.166 → 124.2; bridge 100 at 2.8 → 280; backfill over 4.0: 172.8 and 230.4.
//     H = (100 + 75.3 + 172.8)/4 = 87.025 → 87.0, M = (280 + 124.2 + 230.4)/4 = 158.65 → 158.7.
//   At z 4.0: 1.2·0.8 + 0.4·1.2 = 1.44 m² → W 141.12, Hk 28.2, Mk = 19.6·(1.2·0.8·0.4 + 0.48·1.4)
//     = 20.70; bridge 100 at 0.8 → 80; backfill over 2.0: 43.2 and 28.8.
//     H = (100 + 28.2 + 43.2)/4 = 42.85 → 42.9, M = (80 + 20.7 + 28.8)/4 = 32.375 → 32.4.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/model/wall/wall_positions.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/loads/superload_quantity.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <vector>

namespace abutment::calc {
namespace {

std::unique_ptr<CTarvoACalc> SeismicSmallAbutment(int side) {
    auto model = test::MakeSmallAbutment({1, side});
    test::AddBridgeAxisCase(*model, 1);  // inertia toward both senses
    model->GetCalcCases().GetCalcCase(0, 0)->m_superload.SetValue(SuperloadQuantity::Horizontal, 100.0);
    CAbutTWallInfo& wall = model->GetWallInfo();
    wall.m_nVerticalEccentricity = 0;
    wall.m_nEarthPressureVertical = 0;
    CEarthPressInfo& record = wall.m_backfill;
    record.m_nInputMethod = 2;
    record.m_dKH = {0.3, 0.3};
    record.m_dKV = {0.0, 0.0};
    record.m_dQ = 0.0;
    return model;
}

CForceList SeismicTotal(int sense) {
    CForceList total;
    total.m_nDirection = 0;
    total.m_nCaseIndex = 0;
    total.m_nInertiaDirection = sense;
    return total;
}

TEST(WallSeismicSenses, BridgeForceAndWallInertiaTakeTheSameSenseOnEitherSide) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    struct Row {
        const char* name;
        int side, sense;
        double sign;  // the sense both take at the wall: + toward the front
    };
    const Row rows[] = {
        {"start side, positive sense", 0, 1, -1.0},
        {"start side, negative sense", 0, 2, +1.0},
        {"end side, positive sense", 1, 1, +1.0},
        {"end side, negative sense", 1, 2, -1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = SeismicSmallAbutment(row.side);
        const WallForceTerms terms = MakeModelWallForceTerms(*model);
        CRcWallMomentResult0 base;
        WallBaseEarthPressure kept;
        CForceList total = SeismicTotal(row.sense);
        WallSectionRequest request;
        request.table = &base;
        request.baseRecord = &kept;
        ASSERT_EQ(GetWallForceAtHeight(*model, terms, request, total), 1);
        const CForceTableElement* bridge = base.FindElement(ForceKind::SuperstructureReaction);
        const CForceTableElement* body = base.FindElement(ForceKind::Body);
        ASSERT_NE(bridge, nullptr);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(bridge->m_dH, row.sign * 100.0, 1e-9)
            << "the bridge's horizontal force at the wall has the wrong sense for the abutment side and the "
               "case's inertia sense";
        EXPECT_NEAR(bridge->m_dMy, row.sign * 480.0, 1e-9)
            << "the bridge's horizontal force at the wall has the wrong sense for the abutment side and the "
               "case's inertia sense";
        EXPECT_NEAR(body->m_dH, row.sign * 122.3, 1e-9) << "the wall's inertia must push with the bridge force";
        EXPECT_NEAR(body->m_dMy, row.sign * 321.8, 1e-9) << "the wall's inertia must push with the bridge force";
        if (row.sign > 0.0) {
            const CForceTableElement* earth = base.FindElement(ForceKind::AbutmentEarthPressure);
            ASSERT_NE(earth, nullptr);
            EXPECT_NEAR(earth->m_dH, 388.8, 1e-9);
            EXPECT_NEAR(earth->m_dMy, 777.6, 1e-9);
            EXPECT_NEAR(total.m_dH, 152.8, 1e-9) << "every force toward the front summed";
            EXPECT_NEAR(total.m_dM, 394.9, 1e-9) << "every force toward the front summed";

            // Above the base, the wall's bending path (the base record kept) and its shear path
            // (none kept) alike.
            struct Above {
                double z, h, m;
            };
            for (const Above& at : {Above{2.0, 87.0, 158.7}, Above{4.0, 42.9, 32.4}}) {
                for (WallBaseEarthPressure* held : {&kept, static_cast<WallBaseEarthPressure*>(nullptr)}) {
                    SCOPED_TRACE(testing::Message() << "z " << at.z << (held != nullptr ? ", base record kept" : ", none kept"));
                    CForceList above = SeismicTotal(row.sense);
                    WallSectionRequest upper;
                    upper.z = at.z;
                    upper.baseResult = &base;
                    upper.baseRecord = held;
                    ASSERT_EQ(GetWallForceAtHeight(*model, terms, upper, above), 1);
                    EXPECT_NEAR(above.m_dH, at.h, 1e-9) << "every force toward the front summed above the base";
                    EXPECT_NEAR(above.m_dM, at.m, 1e-9) << "every force toward the front summed above the base";
                }
            }
        }
    }
}

// Where the wall bars may be cut, the moment at each height is the seismic case's own, in the sense
// the list holds: with the bridge's horizontal force lowered to 20 kN the moment at the base keeps
// one sign in both senses, so each sense crosses a resisting moment of 60 kN·m/m at its own height.
// Per metre (÷ 4.0), the wall's terms as above with u = 4.8 - z and w = 6.0 - z:
//   bridge 20·u, inertia 19.6·(0.6·u² + 0.48·(u + 0.6)), backfill 3.6·w³ (= ½·0.3·18·w²·4.0 · w/3).
//   Toward the front (bridge and inertia +): at the base (96 + 321.8 + 777.6)/4 = 298.9;
//     M(z) = 60 at z = 2.7445: 20·2.0555 = 41.11, 19.6·(0.6·4.2251 + 0.48·2.6555) = 74.67,
//     3.6·3.2555³ = 124.21; (41.11 + 74.67 + 124.21)/4 = 60.00 → rounded up 2.745.
//   Toward the back (bridge and inertia −): at the base (−96 − 321.8 + 777.6)/4 = 90.0;
//     M(z) = 60 at z = 0.5485: −20·4.2515 = −85.03, −19.6·(0.6·18.0753 + 0.48·4.8515) = −258.20,
//     3.6·5.4515³ = 583.24; (−85.03 − 258.20 + 583.24)/4 = 60.00 → rounded up 0.549.
//   The inertia against the bridge force (the fault this guards) would give 138.0 at the base and a
//   crossing at 1.431, the bridge force against the inertia 250.9 and 2.276: neither is either height.
TEST(WallSeismicSenses, SectionChangeHeightFollowsTheSenseOfTheCaseOnEitherSide) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    constexpr double kResisting = 60.0;
    constexpr double kFront = 2.745;  // bridge and inertia toward the front
    constexpr double kBack = 0.549;   // both toward the back
    struct Row {
        const char* name;
        int side, sense;
        double base;  // M at the wall base, kN·m/m
        double ho;    // the crossing, m
    };
    const Row rows[] = {
        {"start side, positive sense", 0, 1, 90.0, kBack},
        {"start side, negative sense", 0, 2, 298.9, kFront},
        {"end side, positive sense", 1, 1, 298.9, kFront},
        {"end side, negative sense", 1, 2, 90.0, kBack},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = SeismicSmallAbutment(row.side);
        model->GetCalcCases().GetCalcCase(0, 0)->m_superload.SetValue(SuperloadQuantity::Horizontal, 20.0);
        const WallForceTerms terms = MakeModelWallForceTerms(*model);
        CRcWallMomentResult0 base;
        WallBaseEarthPressure kept;
        CForceList total = SeismicTotal(row.sense);
        WallSectionRequest request;
        request.table = &base;
        request.baseRecord = &kept;
        ASSERT_EQ(GetWallForceAtHeight(*model, terms, request, total), 1);
        EXPECT_NEAR(total.m_dM, row.base, 1e-9)
            << "the wall-base moment of the case's sense: the bridge force and the wall's inertia must push "
               "together (138.0 or 250.9 when one of their signs is flipped)";

        CWallMrListRoot list;
        list.m_nCaseNumber = 0;
        list.m_nInertiaDirection = row.sense;
        list.m_nBuoyancy = 0;
        list.m_nGoverningCase = 0;
        list.m_dCheckedHeight = 4.8;
        list.m_dAllowables = {10.0, 180.0, 180.0};
        // The moment as the crossing of the section after a change takes it (CalcWallMomentsAtHeight,
        // here with the back-face bars of a 1200-thick wall), the resisting moment held at the hand value.
        model->GetWallInfo().m_member = rc_test::SectionMember();
        CRcRectangleSingle section(1000.0, 1200.0, 0.0, 0.0);
        rc_test::AddLayer(section, 0, 100.0, 3000.0);
        const WallMomentEvaluator evaluate = [&](double z, double& moment, double& resisting) {
            if (CalcWallMomentsAtHeight(*model, terms, list, 1, section, &base, &kept, z, 1, moment, resisting) == 0)
                return 0;
            CForceList at;
            if (GetWallListForceAtHeight(*model, terms, list, &base, &kept, z, at) == 0) return 0;
            EXPECT_DOUBLE_EQ(moment, at.m_dM) << "the crossing and the cut-off stresses take one moment at z " << z;
            resisting = kResisting;
            return 1;
        };
        std::vector<WallCrossingPoint> points = {{WallKind::kBase, 0.0, 0.0, 0.0},
                                                 {WallKind::kTop, list.m_dCheckedHeight, 0.0, 0.0}};
        for (WallCrossingPoint& point : points) ASSERT_EQ(evaluate(point.height, point.moment, point.resisting), 1);
        CWallChangeInfo change;
        ASSERT_EQ(StoreWallFaceCrossing(change, 1, points, evaluate), 1);
        // A millimetre for the moments rounded term by term to 0.1 kN·m.
        EXPECT_NEAR(change.m_faces[1].ho, row.ho, 0.0015)
            << std::setprecision(6) << "the section-change height must come from the moment of the case's sense: "
            << "bridge force and wall inertia together toward " << (row.ho == kFront ? "the front" : "the back");
    }
}

}  // namespace
}  // namespace abutment::calc
