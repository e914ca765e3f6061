// The ground-data dialogs' block from the direct foundation's stability record and back: every
// value lands in its own field (a swapped pair fails by name), the slope pages are the program's
// answer, and after OK only what the dialog edits comes back — the reference values with 377, the
// size effect with 638, β and b only where the program takes the slopes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/stability/safety_direct_info.h"
#include "common/ui/dialogs/ground/ground_data_record.h"

namespace ground_dialogs {
namespace {

// A record whose every value differs from every other.
CTarvoSafetyDirectInfo DistinctRecord() {
    CTarvoSafetyDirectInfo r;
    r.m_dPhi = 31.0;
    r.m_dC = 12.0;
    r.m_dTanPhiB = 0.55;
    r.m_dCB = 3.0;
    r.m_dLambda = -0.31;
    r.m_dNu = -0.32;
    r.m_dMu = -0.33;
    r.m_dCo = 1.1;
    r.m_dQo = 1.2;
    r.m_dBo = 1.3;
    r.m_nSizeEffectFixed = 1;
    r.SetSizeExponentsEntered(1);
    r.m_slopes[0].m_dH1 = 1.5;
    r.m_slopes[0].m_dH2 = 2.5;
    r.m_slopes[0].m_dBeta = 20.0;
    r.m_slopes[0].m_dB = 3.5;
    r.m_slopes[1].m_dH1 = 4.5;
    r.m_slopes[1].m_dH2 = 5.5;
    r.m_slopes[1].m_dBeta = 25.0;
    r.m_slopes[1].m_dB = 6.5;
    return r;
}

TEST(GroundDataRecord, TheBlockShowsEachValueOfTheRecordInItsOwnField) {
    const GroundDataBlock b = GroundBlockOfRecord(DistinctRecord(), 0, {false, true});
    EXPECT_EQ(b.unitSystem, 0);
    const std::vector<std::pair<const char*, std::pair<double, double>>> values = {
        {"phi", {b.phi, 31.0}},         {"c", {b.c, 12.0}},           {"tanPhiB", {b.tanPhiB, 0.55}},
        {"cB", {b.cB, 3.0}},            {"lambda", {b.lambda, -0.31}}, {"nu", {b.nu, -0.32}},
        {"mu", {b.mu, -0.33}},          {"co", {b.co, 1.1}},          {"qo", {b.qo, 1.2}},
        {"bo", {b.bo, 1.3}},            {"axis h1", {b.directions[0].h1, 1.5}},
        {"axis h2", {b.directions[0].h2, 2.5}},  {"axis beta", {b.directions[0].beta, 20.0}},
        {"axis b", {b.directions[0].b, 3.5}},    {"across h1", {b.directions[1].h1, 4.5}},
        {"across h2", {b.directions[1].h2, 5.5}}, {"across beta", {b.directions[1].beta, 25.0}},
        {"across b", {b.directions[1].b, 6.5}},
    };
    for (const auto& [what, pair] : values) EXPECT_EQ(pair.first, pair.second) << what;
    EXPECT_EQ(b.coEditable, 0) << "Co is fixed at 1.0 by the size-effect option";
    EXPECT_EQ(b.sizeEffectEntered, 1);
    EXPECT_EQ(b.directions[0].slope, 0) << "the program said: no slope along the bridge axis";
    EXPECT_EQ(b.directions[1].slope, 1);
}

TEST(GroundDataRecord, OkTakesBackOnlyWhatTheDialogEdits) {
    // The dialog's answer: every value of the record plus 100 (the entered flag 0).
    GroundDataBlock edited = GroundBlockOfRecord(DistinctRecord(), 1, {true, true});
    for (double* v : {&edited.phi, &edited.c, &edited.tanPhiB, &edited.cB, &edited.lambda, &edited.nu, &edited.mu,
                      &edited.co, &edited.qo, &edited.bo})
        *v += 100.0;
    for (GroundDataBlock::Direction& d : edited.directions)
        for (double* v : {&d.h1, &d.h2, &d.beta, &d.b}) *v += 100.0;
    edited.sizeEffectEntered = 0;

    struct Case {
        const char* what;
        GroundDataExtras extras;
        bool withSlopes;
        bool reference;   // λ, μ, Co, Bo taken
        bool sizeEffect;  // ν, qo and the entered flag taken
    };
    const Case cases[] = {
        {"plain dialog, slopes", GroundDataExtras::None, true, false, false},
        {"plain dialog, no slope pages", GroundDataExtras::None, false, false, false},
        {"377 reference values", GroundDataExtras::Reference, true, true, false},
        {"638 size effect", GroundDataExtras::SizeEffect, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTarvoSafetyDirectInfo r = DistinctRecord();
        r.m_nLevelCapacityMethod = 2;
        TakeGroundBlock(edited, c.extras, c.withSlopes, r);
        EXPECT_DOUBLE_EQ(r.m_dPhi, 131.0);
        EXPECT_DOUBLE_EQ(r.m_dC, 112.0);
        EXPECT_DOUBLE_EQ(r.m_dTanPhiB, 100.55);
        EXPECT_DOUBLE_EQ(r.m_dCB, 103.0);
        EXPECT_DOUBLE_EQ(r.m_dLambda, c.reference ? 99.69 : -0.31);
        EXPECT_DOUBLE_EQ(r.m_dMu, c.reference ? 99.67 : -0.33);
        EXPECT_DOUBLE_EQ(r.m_dCo, c.reference ? 101.1 : 1.1);
        EXPECT_DOUBLE_EQ(r.m_dBo, c.reference ? 101.3 : 1.3);
        EXPECT_DOUBLE_EQ(r.m_dNu, c.sizeEffect ? 99.68 : -0.32);
        EXPECT_DOUBLE_EQ(r.m_dQo, c.sizeEffect ? 101.2 : 1.2);
        EXPECT_EQ(r.GetSizeExponentsEntered(), c.sizeEffect ? 0 : 1);
        EXPECT_DOUBLE_EQ(r.m_slopes[0].m_dH1, 101.5);
        EXPECT_DOUBLE_EQ(r.m_slopes[0].m_dH2, 102.5);
        EXPECT_DOUBLE_EQ(r.m_slopes[1].m_dH1, 104.5);
        EXPECT_DOUBLE_EQ(r.m_slopes[1].m_dH2, 105.5);
        EXPECT_DOUBLE_EQ(r.m_slopes[0].m_dBeta, c.withSlopes ? 120.0 : 20.0);
        EXPECT_DOUBLE_EQ(r.m_slopes[0].m_dB, c.withSlopes ? 103.5 : 3.5);
        EXPECT_DOUBLE_EQ(r.m_slopes[1].m_dBeta, c.withSlopes ? 125.0 : 25.0);
        EXPECT_DOUBLE_EQ(r.m_slopes[1].m_dB, c.withSlopes ? 106.5 : 6.5);
        EXPECT_EQ(r.m_nLevelCapacityMethod, 2) << "the options are not the dialog's";
        EXPECT_EQ(r.m_nSizeEffectFixed, 1);
    }
}

}  // namespace
}  // namespace ground_dialogs
