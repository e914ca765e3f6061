// Wall friction and the Coulomb / Mononobe-Okabe coefficients of CEarthPressInfo, against values
// worked out by hand from
//   K = cos²(φ ∓ θ − θ0) / (cos²θ · cosθ0 · cos(θ + δ ± θ0) · (1 ± √(sin(φ ± δ)·sin(φ ∓ α − θ0) /
//       (cos(θ + δ ± θ0)·cos(θ − α))))²)   (upper signs active, lower passive).

#include "common/model/soil/earth_press_info.h"

#include "common/model/globals.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Kind = CEarthPressInfo;
constexpr double kPi = 3.14159265358979323846;

// A level backfill against a vertical wall; φ = 30°.
class EarthPressCoefficient : public ::testing::Test {
protected:
    void SetUp() override {
        info_.m_dPhi = 30.0;
        g_CodeEdition = 3;  // the Mononobe-Okabe editions unless a test says otherwise
    }

    const std::vector<platform::RecordingMessageService::Record>& Shown() const { return messages_.Shown(); }

    test_support::GlobalsScope globals_;
    platform::RecordingMessageService messages_;
    platform::ScopedMessageService scope_{messages_};
    CEarthPressInfo info_;
};

struct FrictionCase {
    int rule;
    int passive;
    int seismic;
    int level1;
    double expected;  // δ for φ = 30
};

TEST_F(EarthPressCoefficient, WallFrictionFollowsTheContactRule) {
    const FrictionCase cases[] = {
        {0, 0, 0, 1, 30.0},  // soil on soil, level-1 ordinary: φ
        {0, 0, 1, 1, 15.0},  // seismic: φ/2
        {0, 1, 0, 0, 15.0},  // level 2: φ/2
        {1, 0, 0, 1, 10.0},  // soil on concrete, ordinary: φ/3
        {1, 1, 1, 1, 0.0},   // otherwise 0
        {1, 0, 0, 0, 0.0},
    };
    for (const FrictionCase& c : cases) {
        info_.m_nWallFrictionRule = c.rule;
        EXPECT_DOUBLE_EQ(info_.CalcWallFriction(c.passive, c.seismic, -1.0, 0, 1, c.level1), c.expected)
            << "rule " << c.rule << " passive " << c.passive << " seismic " << c.seismic << " level1 " << c.level1;
        EXPECT_DOUBLE_EQ(info_.GetWallFriction(c.passive, c.seismic, 0, c.level1), c.expected) << "stored";
    }
    // An explicit angle takes the place of φ.
    info_.m_nWallFrictionRule = 0;
    EXPECT_DOUBLE_EQ(info_.CalcWallFriction(0, 1, 50.0, 1, 0, 1), 25.0);
}

TEST_F(EarthPressCoefficient, StoredAnglesGoToTheirCase) {
    g_CodeEdition = 4;
    info_.CalcWallFriction(0, 0, -1.0, 0, 1, 1);   // active ordinary: 30
    info_.CalcWallFriction(0, 1, -1.0, 0, 1, 1);   // active seismic: 15
    info_.CalcWallFriction(0, 1, 50.0, 1, 1, 1);   // active seismic with φpeak: 25
    info_.CalcWallFriction(1, 0, -1.0, 0, 1, 1);   // passive ordinary: 30
    info_.CalcWallFriction(1, 1, -1.0, 0, 1, 0);   // passive level 2: 15
    EXPECT_EQ(info_.m_dDeltaActive, 30.0);
    EXPECT_EQ(info_.m_dDeltaActiveSeismic, 15.0);
    EXPECT_EQ(info_.m_dDeltaActiveSeismicPeak, 25.0);
    EXPECT_EQ(info_.m_dDeltaPassive, 30.0);
    EXPECT_EQ(info_.m_dDeltaPassiveSeismic, 15.0);

    // Editions before the newest keep one seismic δ: the peak angle sets both.
    g_CodeEdition = 3;
    info_.SetWallFriction(0, 1, 7.0, 1, 0);
    EXPECT_EQ(info_.m_dDeltaActiveSeismicPeak, 7.0);
    EXPECT_EQ(info_.m_dDeltaActiveSeismic, 7.0);
}

TEST_F(EarthPressCoefficient, EnteredAngleIsTakenAsStoredAndNeverOverwritten) {
    info_.m_nWallFrictionRule = 2;
    info_.m_dDeltaPassive = 12.0;
    EXPECT_EQ(info_.CalcWallFriction(1, 0, -1.0, 0, 1, 1), 12.0);
    EXPECT_EQ(info_.m_dDeltaPassive, 12.0);
    // The passive limit still caps it.
    info_.m_bPassiveLimit = 1;
    info_.m_dDeltaLimit = 9.0;
    EXPECT_EQ(info_.CalcWallFriction(1, 0, -1.0, 0, 1, 1), 9.0);
    EXPECT_EQ(info_.m_dDeltaPassive, 12.0);
}

TEST_F(EarthPressCoefficient, ActiveOrdinaryCoulombValue) {
    // δ = φ/3 = 10: KA = cos²30 / (cos10 · (1 + √(sin40 · sin30 / cos10))²)
    //             = 0.75 / (0.98481 · (1 + √(0.64279 · 0.5 / 0.98481))²) = 0.75 / (0.98481 · 1.57130²) = 0.308.
    info_.m_nWallFrictionRule = 1;
    info_.m_dK[Kind::kKA][0] = 9.0;
    ASSERT_EQ(info_.CalcCoefficient(0, 0, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKA][0], 0.308);
    // Components with ψ = θ + δ = 10°: KH = 0.308 · cos10 = 0.3033, KV = 0.308 · sin10 = 0.0535.
    EXPECT_EQ(info_.m_dKH[0], 0.303);
    EXPECT_EQ(info_.m_dKV[0], 0.053);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EarthPressCoefficient, ActiveOrdinaryWithInclinedWallAndSlope) {
    // θ = 10, α = 10, δ = φ/2 = 15 (level-1 seismic would be 15 too; ordinary rule 0 gives φ, so
    // the angle is entered). KA = cos²20 / (cos²10 · cos25 · (1 + √(sin45 · sin20 / (cos25 · cos0)))²)
    //   = 0.88302 / (0.96985 · 0.90631 · (1 + √(0.70711 · 0.34202 / 0.90631))²)
    //   = 0.88302 / (0.87898 · 1.51658²) = 0.88302 / 2.02169 = 0.4368.
    info_.m_nWallFrictionRule = 2;
    info_.m_dDeltaActive = 15.0;
    info_.m_dTheta = 10.0;
    info_.m_dAlpha = 10.0;
    ASSERT_EQ(info_.CalcCoefficient(0, 0, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKA][0], 0.437);
}

TEST_F(EarthPressCoefficient, SeismicActiveUsesTheSeismicAngleOfItsSlot) {
    // kH = 0.2: θ0 = atan 0.2 = 11.3099°; rule 1 seismic: δ = 0.
    // KEA = cos²18.6901 / (cos11.3099 · cos11.3099 · (1 + √(sin30 · sin18.6901 / cos11.3099))²)
    //     = 0.89730 / (0.96154 · (1 + √(0.5 · 0.32045 / 0.98058))²) = 0.89730 / (0.96154 · 1.40423²) = 0.4733.
    info_.m_nWallFrictionRule = 1;
    info_.m_dKh = {0.0, 0.2};
    ASSERT_EQ(info_.CalcCoefficient(0, 1, 1, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKEA][1], 0.473);
    EXPECT_EQ(info_.m_dKH[1], 0.473);
    EXPECT_EQ(info_.m_dKV[1], 0.0);
    // Slot 0 has kH = 0: the ordinary Rankine value tan²30 = 0.3333.
    ASSERT_EQ(info_.CalcCoefficient(0, 1, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKEA][0], 0.333);
}

TEST_F(EarthPressCoefficient, SeismicAngleBeyondTheSlopeTakesTheSineAsZero) {
    // φ − α = 5° is admissible, φ − α − θ0 = −6.31° is not: sin(...) := 0, so
    // KEA = cos²(30 − 11.3099) / cos²11.3099 = 0.89730 / 0.96154 = 0.9332.
    info_.m_nWallFrictionRule = 1;
    info_.m_dAlpha = 25.0;
    info_.m_dKh[0] = 0.2;
    ASSERT_EQ(info_.CalcCoefficient(0, 1, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKEA][0], 0.933);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EarthPressCoefficient, PassiveCoulombValueAndItsLimits) {
    // The rule's δ = φ/3 = 10 acts the other way on the passive wedge: δ = −10,
    //   KP = cos²30 / (cos(−10) · (1 − √(sin(30 + 10) · sin30 / cos(−10)))²)
    //      = 0.75 / (0.98481 · (1 − √(0.64279 · 0.5 / 0.98481))²) = 0.75 / (0.98481 · 0.42873²) = 4.1433.
    info_.m_nWallFrictionRule = 1;
    ASSERT_EQ(info_.CalcCoefficient(1, 0, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKP][0], 4.143) << "the passive friction taken with the rule's positive sign";
    EXPECT_EQ(info_.m_dDeltaPassive, 10.0) << "the rule's δ is stored as the rule gives it";
    EXPECT_EQ(info_.ActingWallFriction(1, 0, 0, 1), -10.0) << "the passive δ the forces and the page take";
    EXPECT_EQ(info_.m_dKH[0], 0.0);  // components belong to active pressure only

    // Soil on soil gives δ = φ = 30, capped by the δ limit at 10: the same value.
    info_.m_nWallFrictionRule = 0;
    info_.m_bPassiveLimit = 1;
    info_.m_dDeltaLimit = 10.0;
    ASSERT_EQ(info_.CalcCoefficient(1, 0, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKP][0], 4.143);

    // α = 30 above the α limit 20: KP = cos²30 / (cos10 · (1 − √(sin40 · sin50 / (cos10 · cos20)))²)
    //   = 0.75 / (0.98481 · (1 − √(0.64279 · 0.76604 / (0.98481 · 0.93969)))²)
    //   = 0.75 / (0.98481 · 0.27056²) = 10.404.
    info_.m_dAlpha = 30.0;
    ASSERT_EQ(info_.CalcCoefficient(1, 0, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKP][0], 10.404);

    // An entered passive δ of either sign is the same friction, and the limit bounds its size.
    info_.m_dAlpha = 0.0;
    info_.m_nWallFrictionRule = 2;
    for (const double entered : {-25.0, 25.0}) {
        info_.m_dDeltaPassive = entered;
        ASSERT_EQ(info_.CalcCoefficient(1, 0, 0, 1, 1), 1);
        EXPECT_EQ(info_.m_dK[Kind::kKP][0], 4.143) << "entered δ " << entered << ", limited to 10";
    }
}

// A level backfill on a vertical wall: whatever rule gives δ, the passive wedge's friction only
// adds to Rankine's resistance, so every passive coefficient is at least
// (1 + sin φ) / (1 − sin φ) = 1.5 / 0.5 = 3.000 for φ 30. By hand from
//   KP = cos²(φ − θ0) / (cos θ0 · cos(δ − θ0) · (1 − √(sin(φ − δ) · sin(φ − θ0) / cos(δ − θ0)))²):
//   δ −10, kH 0:   0.75 / (0.98481 · 0.42873²) = 4.143
//   δ −15, kH 0.2: θ0 = 11.3099, C = cos18.6901 = 0.94727, h = cos26.3099 = 0.89641,
//                  r = sin45 · sin18.6901 / 0.89641 = 0.70711 · 0.32045 / 0.89641 = 0.25278,
//                  KEP = 0.89730 / (0.98058 · 0.89641 · (1 − 0.50277)²) = 0.89730 / 0.21730 = 4.129
//   δ −30 (rule 0, level-1 ordinary δ = φ): r = sin60 · sin30 / cos30 = 0.5,
//                  KP = 0.75 / (0.86603 · 0.29289²) = 10.095
//   δ −15, kH 0:   r = sin45 · 0.5 / cos15 = 0.36603, KP = 0.75 / (0.96593 · 0.39500²) = 4.977
//   δ 0 (rule 1, seismic), kH 0.2: C² = 0.89730, h = cos(−11.3099) = 0.98058,
//                  r = sin30 · sin18.6901 / 0.98058 = 0.16340,
//                  KEP = 0.89730 / (0.98058² · 0.59577²) = 0.89730 / 0.34129 = 2.629
TEST_F(EarthPressCoefficient, EveryPassiveCoefficientOfALevelBackfillIsAtLeastRankines) {
    const struct {
        const char* what;
        int rule;
        double entered;  // rule 2
        int seismic;
        double kh;
        double expected;
    } cases[] = {
        {"entered −10", 2, -10.0, 0, 0.0, 4.143},
        {"entered +10", 2, 10.0, 0, 0.0, 4.143},
        {"entered −15, kH 0.2", 2, -15.0, 1, 0.2, 4.129},
        {"soil on soil, ordinary (φ)", 0, 0.0, 0, 0.0, 10.095},
        {"soil on soil, seismic (φ/2), kH 0", 0, 0.0, 1, 0.0, 4.977},
        {"soil on concrete, ordinary (φ/3)", 1, 0.0, 0, 0.0, 4.143},
        {"soil on concrete, seismic (0), kH 0.2", 1, 0.0, 1, 0.2, 2.629},
    };
    const double rankine = (1.0 + std::sin(30.0 * kPi / 180.0)) / (1.0 - std::sin(30.0 * kPi / 180.0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEarthPressInfo info;
        info.m_dPhi = 30.0;
        info.m_nWallFrictionRule = c.rule;
        info.m_dDeltaPassive = info.m_dDeltaPassiveSeismic = c.entered;
        info.m_dKh = {c.kh, c.kh};
        ASSERT_EQ(info.CalcCoefficient(1, c.seismic, 0, 1, 1), 1);
        const double k = info.m_dK[CEarthPressInfo::KindOf(1, c.seismic)][0];
        EXPECT_EQ(k, c.expected) << "the passive coefficient by hand";
        if (c.kh == 0.0) EXPECT_GE(k, rankine - 0.0005) << "a passive coefficient below Rankine's 3.000";
    }
}

struct FailureCase {
    const char* what;
    int passive;
    int seismic;
    double alpha;
    const char* message;
};

TEST_F(EarthPressCoefficient, InadmissibleGeometryGivesTheFailureMessageAndLeavesZero) {
    const FailureCase cases[] = {
        // A wall leaning 60° over a ground falling 40° away from it: cos(θ − α) = cos 100 < 0, so
        // the radicand sin(φ + δ) · sin(φ − α) / (cos(θ + δ) · cos(θ − α)) is negative.
        {"active ordinary", 0, 0, -40.0, "土圧係数の計算に失敗しました(主働土圧:常時"},
        {"active seismic", 0, 1, -40.0, "土圧係数の計算に失敗しました(主働土圧:地震時"},
        // A passive wedge with √r > 1 (φ = 45, δ = 0, α = 50) offers no finite resistance.
        {"passive ordinary", 1, 0, 50.0, "土圧係数の計算に失敗しました(受働土圧:常時"},
    };
    for (const FailureCase& c : cases) {
        messages_.Clear();
        CEarthPressInfo info;
        info.m_dPhi = c.passive != 0 ? 45.0 : 30.0;
        info.m_dTheta = c.passive != 0 ? 0.0 : 60.0;
        info.m_nWallFrictionRule = 2;  // δ = 0 as entered
        info.m_dAlpha = c.alpha;
        const int kind = CEarthPressInfo::KindOf(c.passive, c.seismic);
        info.m_dK[kind][0] = 9.0;
        EXPECT_EQ(info.CalcCoefficient(c.passive, c.seismic, 0, 1, 1), 0) << c.what;
        EXPECT_EQ(info.m_dK[kind][0], 0.0) << c.what;
        ASSERT_EQ(Shown().size(), 1u) << c.what;
        EXPECT_EQ(Shown()[0].text, c.message) << c.what;
    }
}

// A cohesionless backfill under a slope steeper than φ (1:1.5, α = atan(1/1.5) = 33.690° over
// φ 30) keeps its earth pressure: E = φ − α − θ0 < 0 takes sin E as 0, so r = 0 and
//   ordinary, δ φ/3 = 10:   KA = cos²30 / cos10 = 0.75 / 0.98481 = 0.7616 → 0.762,
//                           KH = 0.762 · cos10 = 0.7504 → 0.750, KV = 0.762 · sin10 = 0.1323 → 0.132;
//   seismic, δ 0, kH 0.2:   KEA = cos²(30 − 11.3099) / (cos11.3099 · cos11.3099) = 0.89730 / 0.96154 = 0.933.
TEST_F(EarthPressCoefficient, ACohesionlessBackfillUnderASlopeSteeperThanPhiKeepsItsPressure) {
    info_.m_nWallFrictionRule = 1;
    info_.m_dAlpha = std::atan(1.0 / 1.5) * 180.0 / kPi;
    info_.m_dKh = {0.2, 0.2};
    ASSERT_EQ(info_.CalcCoefficient(0, 0, 0, 1, 1), 1) << "the slope of 1:1.5 over φ 30 lost its earth pressure";
    EXPECT_EQ(info_.m_dK[Kind::kKA][0], 0.762);
    EXPECT_EQ(info_.m_dKH[0], 0.75);
    EXPECT_EQ(info_.m_dKV[0], 0.132);
    ASSERT_EQ(info_.CalcCoefficient(0, 1, 0, 1, 1), 1);
    EXPECT_EQ(info_.m_dK[Kind::kKEA][0], 0.933);
    EXPECT_TRUE(Shown().empty()) << Shown()[0].text;
}

// A purely cohesive backfill (φ 0): the formula holds no division by 0 and no root of a negative
// number, and a sloping surface stands on the cohesion (φ − α < 0 takes sin(φ − α − θ0) as 0, as it
// does where the seismic angle alone carries it below 0). By hand, θ 0:
//   active, δ 0:            K = cos²0 / (cos 0 · cos 0 · (1 + √(sin 0 · sin 0 / 1))²) = 1.000
//   active, δ 10 entered:   r = sin 10 · sin 0 / … = 0, K = 1 / cos 10 = 1.0154 → 1.015,
//                           KH = 1.015 · cos 10 = 0.99958 → 1.000, KV = 1.015 · sin 10 = 0.17625 → 0.176
//   active seismic, kH 0.2: θ0 = atan 0.2 = 11.31°, E = −θ0 < 0 so S = 0:
//                           K = cos²(−θ0) / (cos θ0 · cos θ0 · 1²) = 1.000
//   passive, δ 0:           K = cos²0 / (cos 0 · cos 0 · (1 − 0)²) = 1.000
//   active, α 20, C 20:     E = −20° < 0, S = 0: K = 1.000 (without cohesion: refused, as at φ 30, α 35)
TEST_F(EarthPressCoefficient, APurelyCohesiveBackfillHasFiniteCoefficientsWorkedByHand) {
    const struct {
        const char* what;
        int passive, seismic, frictionRule;
        double delta, alpha, cohesion;
        int kind;
        double k, kh, kv;  // kh, kv < 0: not asked
    } cases[] = {
        {"active ordinary, δ 0", 0, 0, 0, 0.0, 0.0, 20.0, Kind::kKA, 1.0, 1.0, 0.0},
        {"active ordinary, δ 10 entered", 0, 0, 2, 10.0, 0.0, 20.0, Kind::kKA, 1.015, 1.0, 0.176},
        {"active seismic, kH 0.2", 0, 1, 0, 0.0, 0.0, 20.0, Kind::kKEA, 1.0, 1.0, 0.0},
        {"passive ordinary, δ 0", 1, 0, 0, 0.0, 0.0, 20.0, Kind::kKP, 1.0, -1.0, -1.0},
        {"active ordinary on a slope of 20°, C 20", 0, 0, 0, 0.0, 20.0, 20.0, Kind::kKA, 1.0, 1.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.Clear();
        CEarthPressInfo info;
        info.m_dPhi = 0.0;
        info.m_dC = c.cohesion;
        info.m_nWallFrictionRule = c.frictionRule;
        info.m_dDeltaActive = c.delta;
        info.m_dAlpha = c.alpha;
        info.m_dKh = {0.2, 0.2};
        ASSERT_EQ(info.CalcCoefficient(c.passive, c.seismic, 0, 1, 1), 1)
            << (Shown().empty() ? std::string() : Shown()[0].text);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(info.m_dK[static_cast<std::size_t>(c.kind)][0], c.k) << "the coefficient at φ 0";
        if (c.kh >= 0.0) EXPECT_EQ(info.m_dKH[static_cast<std::size_t>(c.seismic)], c.kh) << "its horizontal component";
        if (c.kv >= 0.0) EXPECT_EQ(info.m_dKV[static_cast<std::size_t>(c.seismic)], c.kv) << "its vertical component";
    }
    // The same slope without cohesion: sin E is taken as 0 there too, K = 1.000, no refusal.
    CEarthPressInfo loose;
    loose.m_dAlpha = 20.0;
    EXPECT_EQ(loose.CalcCoefficient(0, 0, 0, 1, 1), 1);
    EXPECT_EQ(loose.m_dK[Kind::kKA][0], 1.0);
    EXPECT_TRUE(Shown().empty());
}

// The newest edition's seismic table a0 + a1·kH belongs to sands: a backfill without friction
// (φ 0, c 20, the soil type left at 砂及び砂れき) takes the Mononobe-Okabe coefficient,
//   KEA = cos²(0 − θ0) / (cos θ0 · cos(0 + θ0) · (1 + √(sin 0 · …))²) = 1.000 (kH 0.2, δ 0),
// where the sand table would give 0.21 + 0.90 · 0.2 = 0.390, a fifth of its ordinary pressure.
// A sand keeps its table: φ 30, rule 1: 0.390; rule 0: 0.22 + 0.81 · 0.2 = 0.382.
TEST_F(EarthPressCoefficient, APurelyCohesiveBackfillTakesNoSandTable) {
    g_CodeEdition = 4;
    const struct {
        const char* what;
        double phi, c;
        int rule;
        double expected;
    } cases[] = {
        {"clay φ 0, c 20", 0.0, 20.0, 1, 1.0},
        {"a new record's soil, φ 0 and c 0", 0.0, 0.0, 0, 1.0},
        {"sand φ 30, soil on concrete", 30.0, 0.0, 1, 0.39},
        {"sand φ 30, soil on soil", 30.0, 0.0, 0, 0.382},
        {"sand φ 30 with c 10", 30.0, 10.0, 1, 0.39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEarthPressInfo info;
        info.m_dPhi = c.phi;
        info.m_dC = c.c;
        info.m_nWallFrictionRule = c.rule;
        info.m_dKh = {0.2, 0.2};
        ASSERT_EQ(info.CalcCoefficient(0, 1, 0, 1, 1), 1);
        EXPECT_EQ(info.m_dK[Kind::kKEA][0], c.expected) << "the seismic active coefficient of the soil";
    }
}

// A kind or slot from a document or a caller that lies outside the table has no coefficient: 0.0,
// never an exception past every handler.
TEST_F(EarthPressCoefficient, CoefficientOutsideTheTableIsZero) {
    for (std::size_t kind = 0; kind < 4; ++kind)
        for (std::size_t slot = 0; slot < 2; ++slot) info_.m_dK[kind][slot] = 1.0 + kind + 0.5 * slot;
    EXPECT_EQ(info_.GetCoefficient(CEarthPressInfo::kKEP, 1), 4.5);
    EXPECT_EQ(info_.GetCoefficient(CEarthPressInfo::kKA, 0), 1.0);
    const std::pair<int, int> outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 2}, {1000000, 1000000}};
    for (const auto& [kind, slot] : outside) EXPECT_EQ(info_.GetCoefficient(kind, slot), 0.0) << kind << ", " << slot;
}

TEST_F(EarthPressCoefficient, SlotOutsideTheTwoMotionsIsRefused) {
    EXPECT_EQ(info_.CalcCoefficient(0, 1, 2, 1, 1), 0);
    EXPECT_EQ(info_.CalcCoefficient(0, 1, -1, 1, 1), 0);
}

}  // namespace

// A seismic active coefficient below the ordinary one of the same soil is named; one that is not,
// or a coefficient not computed, is not.
TEST(EarthPressSeismicBelowOrdinary, TheNoteNamesBothCoefficients) {
    const struct {
        double ka, kea;
        const char* note;
    } cases[] = {
        {1.0, 0.39, "※地震時の主働土圧係数 KEA=0.390 が常時の主働土圧係数 KA=1.000 を下回っています"},
        {0.308, 0.39, ""},
        {1.0, 1.0, ""},
        {0.0, 0.39, ""},
        {0.308, 0.0, ""},
    };
    for (const auto& c : cases) {
        CEarthPressInfo info;
        info.m_dK[CEarthPressInfo::kKA][0] = c.ka;
        info.m_dK[CEarthPressInfo::kKEA][0] = c.kea;
        EXPECT_EQ(info.SeismicBelowOrdinaryNote(), c.note) << "KA " << c.ka << ", KEA " << c.kea;
    }
}
