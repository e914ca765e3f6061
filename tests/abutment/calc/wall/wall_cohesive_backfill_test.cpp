// A wall behind which the backfill is purely cohesive (φ 0, C > 0), as the wall's earth-pressure
// dialog accepts it: the wall takes the earth pressure of the model's own terms, worked by hand.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_earth_pressure_input.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/positions/rc_moment_results.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace abutment::calc {
namespace {

// The small abutment's wall (Hw 6.0 above the wall base, LW 4.0) with one ordinary bridge-axis case,
// its backfill coefficients computed from φ 0 with a cohesion C, soil-on-soil wall friction (δ = φ
// = 0 in the ordinary case), level ground, vertical wall back, surface load q 10 kN/m²; the backfill
// weighs 18.0 (9.0 submerged) kN/m³ on the unit-weight sheet.
std::unique_ptr<CTarvoACalc> CohesiveWall(double cohesion) {
    auto model = test::MakeSmallAbutment({});
    test::AddBridgeAxisCase(*model, 0);
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model->GetUnitWeights(weights);
    weights[CTarvoACalc::kWeightBackfill] = 18.0;
    weights[CTarvoACalc::kWeightBackfill + 1] = 9.0;
    model->SetUnitWeights(weights);
    CEarthPressInfo& record = model->GetWallInfo().m_backfill;
    record.m_nInputMethod = 0;
    record.m_nWallFrictionRule = 0;
    record.m_dPhi = 0.0;
    record.m_dC = cohesion;
    record.m_dQ = 10.0;
    record.m_dAlpha = 0.0;
    record.m_dTheta = 0.0;
    return model;
}

CForceList OrdinaryCase() {
    CForceList total;
    total.m_nDirection = 0;
    total.m_nCaseIndex = 0;
    return total;
}

// By hand, the Coulomb coefficient at φ 0, δ 0, level ground, vertical back:
//   K = cos²0 / (cos²0 · cos 0 · (1 + √(sin 0 · sin 0 / (cos 0 · cos 0)))²) = 1.000 (no root of a
//   negative number, no division by 0).
// Intensity at depth z: p = K·q − 2·C·√K + K·γ·z = 10 − 40 + 18·z kN/m²: in tension down to the depth
//   z0 = (2·C·√K − K·q) / (γ·K) = (40 − 10) / 18 = 1.667 m, where the diagram starts at 0 (the soil
//   pulls nothing off the wall);
//   at the base (h 6.0): p = 18 × (6.000 − 1.667) = 18 × 4.333 = 77.99 kN/m²;
//   P = 77.99 × 4.333 / 2 = 168.97 kN/m at 4.333 / 3 = 1.444 m above the base;
//   H = P·cos δ·L = 168.97 × 4.0 = 675.9 kN, M = H·y = 168.97 × 1.444 × 4.0 = 976.0 kN·m;
//   per metre of wall: 675.9 / 4.0 = 169.0 kN/m, 976.0 / 4.0 = 244.0 kN·m/m.
// (The whole diagram, tension included, would give (−20 + 88)·6/2·4 = 816.0 kN.)
TEST(WallCohesiveBackfill, TheWallTakesTheCohesiveBackfillsPressureBelowItsTensionDepth) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    g_UnitSystem = 1;
    auto model = CohesiveWall(20.0);
    ASSERT_TRUE(IsWallEarthPressureEntered(model->GetWallInfo().m_backfill))
        << "a purely cohesive backfill (φ 0, C 20) is refused as an earth pressure not entered";

    const WallForceTerms terms = MakeModelWallForceTerms(*model);
    CRcWallMomentResult baseResult;
    WallBaseEarthPressure kept;
    CForceList total = OrdinaryCase();
    WallSectionRequest request;
    request.table = &baseResult;
    request.baseRecord = &kept;
    ASSERT_EQ(GetWallForceAtHeight(*model, terms, request, total), 1);
    EXPECT_TRUE(messages.Shown().empty()) << "the coefficient at φ 0 failed: " << messages.Shown().front().text;
    EXPECT_DOUBLE_EQ(model->GetWallInfo().m_backfill.GetCoefficient(CEarthPressInfo::kKA, 0), 1.0)
        << "Ka at φ 0, δ 0 is cos²0 / (cos 0 · 1²) = 1";

    const CForceTableElement* earth = baseResult.FindElement(ForceKind::AbutmentEarthPressure);
    ASSERT_NE(earth, nullptr) << "the cohesive backfill's pressure does not act on the wall";
    EXPECT_DOUBLE_EQ(earth->m_dH, 675.9)
        << "H is not P·L with P = γ·K·(h − z0)²/2 below the tension depth z0 = (2C√K − Kq)/(γK) = 1.667 m";
    EXPECT_DOUBLE_EQ(earth->m_dV, 0.0) << "δ = φ = 0 leaves no vertical component";
    EXPECT_DOUBLE_EQ(earth->m_dMy, 976.0) << "M is not H at a third of h − z0 above the base";
    EXPECT_NEAR(total.m_dH, 169.0, 0.051) << "H per metre of wall";
    EXPECT_NEAR(total.m_dM, 244.0, 0.051) << "M per metre of wall";
}

// The active pressure alone ("常に主働土圧として取扱う": with "判定する" a wall that no active pressure
// holds takes the passive side's resistance as far as its other forces push it into the backfill):
// a cohesion that holds the backfill up over the whole wall (z0 = (2·60 − 10)/18 = 6.111 m ≧ h 6.0)
// leaves nothing; none leaves the full weight K·(q + γ·z) of φ 0: p = 10 at the top, 10 + 18 × 6.000
// = 118.00 at the base, P = (10.00 + 118.00)·6.000 / 2 = 384.00 kN/m, H = 384.00 × 4.0 = 1536.0 kN.
TEST(WallCohesiveBackfill, ACohesionAboveTheWallsHeightTakesThePressureOffWhole) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    g_UnitSystem = 1;
    const struct {
        double cohesion;
        bool acts;
        double h;
    } rows[] = {{60.0, false, 0.0}, {0.0, true, 1536.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "C " << row.cohesion);
        auto model = CohesiveWall(row.cohesion);
        model->GetWallInfo().m_backfill.m_nActivePassiveRule = 1;
        const WallForceTerms terms = MakeModelWallForceTerms(*model);
        CRcWallMomentResult baseResult;
        CForceList total = OrdinaryCase();
        WallSectionRequest request;
        request.table = &baseResult;
        ASSERT_EQ(GetWallForceAtHeight(*model, terms, request, total), 1);
        const CForceTableElement* earth = baseResult.FindElement(ForceKind::AbutmentEarthPressure);
        if (!row.acts) {
            EXPECT_TRUE(earth == nullptr || earth->m_dH == 0.0)
                << "a cohesion whose tension depth passes the wall's height left a pressure on it: H " << earth->m_dH
                << ", V " << earth->m_dV << ", M " << earth->m_dMy;
            continue;
        }
        ASSERT_NE(earth, nullptr);
        EXPECT_DOUBLE_EQ(earth->m_dH, row.h) << "φ 0 without cohesion: K·(q + γ·z) over the whole height";
    }
}

}  // namespace
}  // namespace abutment::calc
