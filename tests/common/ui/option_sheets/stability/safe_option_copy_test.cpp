// The stability options both programs' sheets edit, taken back after OK: each one from the sheet's
// copy into its own field, and nothing the sheet does not edit (γ, the abutment's option 21, the
// soil constants, the embedment) — the programs take their own option themselves.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/option_sheets/stability/safe_option_copy.h"

namespace stability_sheets {
namespace {

// Pairs a label for the failure message with a pointer to the member, so one table serves both for
// filling the sheet's copy and for checking the record.
struct IntOption {
    const char* what;
    std::int32_t CTarvoSafetyDirectInfo::*field;
};

// The list the test walks through. An option added to CopySharedSafeOptions goes unchecked until
// it has a row here. The flags with an m_b name are 32-bit integers as well, which lets them share
// the table and hold values such as 112.
const std::vector<IntOption> kShared = {
    {"slope position", &CTarvoSafetyDirectInfo::m_nSlopePosition},
    {"base shape", &CTarvoSafetyDirectInfo::m_nBaseShape},
    {"slope method", &CTarvoSafetyDirectInfo::m_nSlopeCapacityMethod},
    {"level method", &CTarvoSafetyDirectInfo::m_nLevelCapacityMethod},
    {"level-on-slope method", &CTarvoSafetyDirectInfo::m_nLevelOnSlopeMethod},
    {"factor input", &CTarvoSafetyDirectInfo::m_nBearingFactorInput},
    {"slope factor graph", &CTarvoSafetyDirectInfo::m_nSlopeFactorGraph},
    {"factor graph", &CTarvoSafetyDirectInfo::m_nFactorGraph},
    {"step back slope", &CTarvoSafetyDirectInfo::m_nStepBackSlope},
    {"C*,B* method", &CTarvoSafetyDirectInfo::m_nSizeEffectFixed},
    {"sliding width", &CTarvoSafetyDirectInfo::m_nSlidingBaseWidth},
    {"live-load rule", &CTarvoSafetyDirectInfo::m_nLiveLoadRule},
    {"earth-pressure recalculation", &CTarvoSafetyDirectInfo::m_bRecalcEarthPressure},
    {"slope-angle correction", &CTarvoSafetyDirectInfo::m_bSlopeAngleCorrection},
    {"embedment increase", &CTarvoSafetyDirectInfo::m_bEmbedmentIncrease},
    {"dead-load buoyancy", &CTarvoSafetyDirectInfo::m_bDeadLoadBuoyancy},
    {"cross eccentricity", &CTarvoSafetyDirectInfo::m_bCrossEccentricity},
    {"step reaction correction", &CTarvoSafetyDirectInfo::m_bStepReactionCorrection},
    {"step face check", &CTarvoSafetyDirectInfo::m_bStepSurfaceCheck},
    {"dead-load overload", &CTarvoSafetyDirectInfo::m_bDeadLoadOverload},
    {"bearing check", &CTarvoSafetyDirectInfo::m_bBearingCapacityCheck},
};

TEST(SharedSafeOptions, EachEditedOptionComesBackIntoItsOwnFieldAndNothingElse) {
    // The sheet's copy: every shared option a value of its own (100 + its place), the rest changed too.
    CTarvoSafetyDirectInfo edited;
    // Distinct values expose a crossed copy: base shape gets 101 and slope method 102, so if one
    // landed in the other's field the comparison would fail and name the option. With plain 0 and
    // 1 many swaps would go unseen.
    for (std::size_t i = 0; i < kShared.size(); ++i) edited.*kShared[i].field = static_cast<std::int32_t>(100 + i);
    edited.m_dGamma = 7.5;
    edited.m_nOption21 = 9;
    edited.m_dPhi = 41.0;
    edited.m_slopes[0].m_dH1 = 8.0;

    CTarvoSafetyDirectInfo record;
    // Taken before the copy, so the checks below compare with whatever the record starts with and
    // need no knowledge of its default values.
    const CTarvoSafetyDirectInfo before = record;
    // The first argument is the source, the second the target that is changed.
    CopySharedSafeOptions(edited, record);
    for (std::size_t i = 0; i < kShared.size(); ++i)
        EXPECT_EQ(record.*kShared[i].field, static_cast<std::int32_t>(100 + i)) << kShared[i].what;
    // From here on the fields must not have moved: a copier that assigned the whole structure
    // would pass the loop above and fail here with 7.5, 9, 41.0 and 8.0.
    EXPECT_EQ(record.m_dGamma, before.m_dGamma) << "γ is the pier's to take";
    EXPECT_EQ(record.m_nOption21, before.m_nOption21) << "option 21 is the abutment's to take";
    EXPECT_EQ(record.m_dPhi, before.m_dPhi) << "the soil constants are the ground dialog's";
    EXPECT_EQ(record.m_slopes[0].m_dH1, before.m_slopes[0].m_dH1);
}

// The five numbers differ from one another, so a value copied into a neighbouring field is caught,
// for example Fq's 3.0 arriving in Fc, where 2.0 is expected.
TEST(SharedSafeOptions, TheAllowableValuesOfASituationComeBackEachIntoItsOwnField) {
    CTarvoSafetyDirectAllow edited;
    edited.m_dQa = 300.0;
    edited.m_dFs = 1.5;
    edited.m_dEccentricityDivisor = 6.0;
    edited.m_dFq = 3.0;
    edited.m_dFc = 2.0;
    CTarvoSafetyDirectAllow allow;
    CopyAllowValues(edited, allow);
    EXPECT_EQ(allow.m_dQa, 300.0) << "qa";
    EXPECT_EQ(allow.m_dFs, 1.5) << "Fs";
    EXPECT_EQ(allow.m_dEccentricityDivisor, 6.0) << "eccentricity divisor";
    EXPECT_EQ(allow.m_dFq, 3.0) << "Fq";
    EXPECT_EQ(allow.m_dFc, 2.0) << "Fc";
}

}  // namespace
}  // namespace stability_sheets
