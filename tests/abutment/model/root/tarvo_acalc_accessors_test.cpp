// The record accessors of the abutment model root: the stability results by index, the foundation
// type, and the unit weights, seismic coefficients, overload and backfill slope that the setters
// carry into the earth-pressure records of the model, the parapet and the wall.

#include "abutment/model/root/tarvo_acalc.h"

#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace abutment {
namespace {

// Asking for the index equal to the count appends a result of the current foundation type; an
// index below 0 or further on gives null.
TEST(AbutmentStabilityResults, IndexCountAppendsAResultOfTheFoundationType) {
    for (std::int32_t type : {0, 1}) {
        SCOPED_TRACE(type);
        CTarvoACalc model;
        model.SetFoundationType(type);
        for (int direction : {0, 1}) {
            EXPECT_EQ(model.GetSafetyResult(direction, -1), nullptr);
            // Index 1 must be asked while the list is still empty. After the next call the count
            // is 1, and the same question would append a second result.
            EXPECT_EQ(model.GetSafetyResult(direction, 1), nullptr);
            CTarvoSafetyBase* first = model.GetSafetyResult(direction, 0);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->GetFoundationType(), type);
            EXPECT_EQ(model.GetSafetyResultCount(direction), 1);
            CTarvoSafetyBasicInfo basic;
            model.GetSafetyBasicInfo(basic, direction);
            EXPECT_EQ(basic.m_nResultCount, 1);
            // Index 0 now lies below the count, so the existing object is returned and nothing is
            // added.
            EXPECT_EQ(model.GetSafetyResult(direction, 0), first);
        }
        // Any direction other than 0 is the one across.
        EXPECT_EQ(model.GetSafetyResult(7, 0), model.GetSafetyResult(1, 0));
    }
}

TEST(AbutmentStabilityResults, ReadersFindResultsWithoutAppending) {
    CTarvoACalc model;
    EXPECT_EQ(model.FindSafetyResult(0, 0), nullptr);
    ASSERT_NE(model.GetSafetyResult(0, 0), nullptr);
    // GetSafetyResult is harmless here because index 0 exists; one past the end it would change
    // the count that the lines below rely on.
    EXPECT_EQ(model.FindSafetyResult(0, 0), model.GetSafetyResult(0, 0));
    EXPECT_EQ(model.FindSafetyResult(0, 1), nullptr);
    EXPECT_EQ(model.FindSafetyResult(0, -1), nullptr);
    EXPECT_EQ(model.FindSafetyResult(1, 0), nullptr);
    EXPECT_EQ(model.GetSafetyResultCount(0), 1);
    EXPECT_EQ(model.GetSafetyResultCount(1), 0);
    CTarvoSafetyBasicInfo basic;
    model.GetSafetyBasicInfo(basic, 1);
    // A direction without results reports −1 in the basic info, while GetSafetyResultCount gives 0
    // for it.
    EXPECT_EQ(basic.m_nResultCount, -1);
}

// An archive made without bytes is a writing one, so Serialize stores the model into it.
std::vector<std::uint8_t> Stored(CTarvoACalc& model) {
    platform::Archive ar;
    model.Serialize(ar);
    return ar.Bytes();
}

TEST(AbutmentStabilityResults, LookingPastTheLastResultLeavesTheSavedBytesAlone) {
    // What a report or a result page asks of the results: each index of each direction up to one
    // past the end.
    CTarvoACalc model;
    // Only direction 0 gets a result, so the loop walks one filled list and one empty one.
    ASSERT_NE(model.GetSafetyResult(0, 0), nullptr);
    const std::vector<std::uint8_t> before = Stored(model);
    // The count is read again on each pass. A lookup that appended at the end would raise it every
    // time and the loop would never finish; with FindSafetyResult it asks indexes 0 and 1 of
    // direction 0 and index 0 of direction 1.
    for (int direction : {0, 1})
        for (int index = 0; index <= model.GetSafetyResultCount(direction); ++index)
            static_cast<void>(model.FindSafetyResult(direction, index));
    EXPECT_EQ(Stored(model), before);
}

TEST(AbutmentStabilityResults, RemovingFromAnIndexKeepsTheResultsBeforeIt) {
    CTarvoACalc model;
    // Each i equals the count at that moment, so the three calls append three results.
    for (int i = 0; i < 3; ++i) ASSERT_NE(model.GetSafetyResult(0, i), nullptr);
    CTarvoSafetyBase* kept = model.GetSafetyResult(0, 0);
    // Removes indexes 1 and 2. The pointer comparison below shows that result 0 is the same object
    // and was not rebuilt.
    model.RemoveSafetyResults(0, 1);
    EXPECT_EQ(model.GetSafetyResultCount(0), 1);
    EXPECT_EQ(model.FindSafetyResult(0, 0), kept);
    // A start beyond the end removes nothing, while a negative start, as in −2 below, clears the
    // whole list.
    model.RemoveSafetyResults(0, 5);
    EXPECT_EQ(model.GetSafetyResultCount(0), 1);
    model.RemoveSafetyResults(0, -2);
    EXPECT_EQ(model.GetSafetyResultCount(0), 0);
    // A null result is refused with 0.
    EXPECT_EQ(model.AddSafetyResult(nullptr, 0), 0);
}

TEST(AbutmentStabilityResults, AChangeOfFoundationTypeDeletesTheResults) {
    CTarvoACalc model;
    ASSERT_NE(model.GetSafetyResult(0, 0), nullptr);
    ASSERT_NE(model.GetSafetyResult(1, 0), nullptr);
    // Setting the type the model already has must not count as a change, or the results would be
    // lost.
    model.SetFoundationType(0);
    EXPECT_EQ(model.GetSafetyResultCount(0), 1);
    EXPECT_EQ(model.GetSafetyResultCount(1), 1);
    model.SetFoundationType(1);
    EXPECT_EQ(model.GetFoundationType(), 1);
    EXPECT_EQ(model.GetSafetyResultCount(0), 0);
    EXPECT_EQ(model.GetSafetyResultCount(1), 0);
    ASSERT_NE(model.GetSafetyResult(0, 0), nullptr);
    // 5 is taken as 1 before it is compared with the current type, so no change is seen and the
    // result stays.
    model.SetFoundationType(5);  // still piles
    EXPECT_EQ(model.GetFoundationType(), 1);
    EXPECT_EQ(model.GetSafetyResultCount(0), 1);
    // Back on a direct foundation the level-2 pile cases go too.
    model.GetEqCaseRoot().AddTail(0, std::make_unique<CTarvoSafetyLV2PileResult>());
    model.SetFoundationType(0);
    EXPECT_EQ(model.GetSafetyResultCount(0), 0);
    EXPECT_EQ(model.GetEqCaseRoot().GetCaseCount(0), 0);
}

// Unit weights of one record as (ordinary, submerged).
std::pair<double, double> Weights(const CEarthPressInfo& record) { return {record.m_dGamma, record.m_dGammaSubmerged}; }

TEST(AbutmentRecordAccessors, UnitWeightsReachTheBackfillAndStepBackRecords) {
    CTarvoACalc model;
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    // The slots used below are 7 and 8 for the backfill, and 9 and 10 for the step-back soil, each
    // pair ordinary first and submerged second.
    EXPECT_EQ(weights, (std::array<double, 11>{24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0, 18.0, 18.0, 18.0, 9.0}));
    // The four new values differ from each other and from the defaults in their slots, so a
    // swapped pair or a record that was not updated shows up.
    weights[7] = 19.0;  // backfill
    weights[8] = 10.0;
    weights[9] = 17.0;  // step-back soil
    weights[10] = 8.0;
    model.SetUnitWeights(weights);
    const std::pair backfill{19.0, 10.0}, stepBack{17.0, 8.0};
    // Records 0 and 2 take the backfill weights together with the parapet and the wall; records 1
    // and 3 take those of the step-back soil.
    EXPECT_EQ(Weights(*model.GetEarthPressRecord(0)), backfill);
    EXPECT_EQ(Weights(*model.GetEarthPressRecord(2)), backfill);
    EXPECT_EQ(Weights(model.GetParapetInfo().m_earthPressure), backfill);
    EXPECT_EQ(Weights(model.GetWallInfo().m_backfill), backfill);
    EXPECT_EQ(Weights(*model.GetEarthPressRecord(1)), stepBack);
    EXPECT_EQ(Weights(*model.GetEarthPressRecord(3)), stepBack);
    EXPECT_EQ(Weights(model.GetWallInfo().m_surcharge), (std::pair{18.0, 9.0}));  // the surcharge soil's own
}

TEST(AbutmentRecordAccessors, SeismicCoefficientsReachTheRecordsAndTheStepBackFollowsTheStep) {
    CTarvoACalc model;
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    EXPECT_EQ(kh, (std::array<double, 12>{0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2}));
    // Four different values, so each record shows which slot it was filled from. Slot 8 goes to
    // record 0, the parapet and the wall, and slot 10 to record 1.
    kh[8] = 0.25;  // backfill, bridge axis then across
    kh[9] = 0.35;
    kh[10] = 0.15;  // step-back soil
    kh[11] = 0.12;
    model.SetSeismicCoefficients(kh);
    EXPECT_EQ(model.GetEarthPressRecord(0)->m_dKh[0], 0.25);
    EXPECT_EQ(model.GetParapetInfo().m_earthPressure.m_dKh[0], 0.25);
    EXPECT_EQ(model.GetWallInfo().m_backfill.m_dKh[0], 0.25);
    EXPECT_EQ(model.GetEarthPressRecord(1)->m_dKh[0], 0.15);
    // Stepping across the bridge axis the step-back record takes the value across.
    CTarvoBodyOption options;
    // The options are read first and one field is changed, so that setting them back alters
    // nothing but the step position.
    model.GetBodyOption(options);
    options.m_nStepPosition = 3;
    // Setting the options carries the coefficients over again: record 1 moves from slot 10 (0.15)
    // to slot 11 (0.12). Record 0 does not follow the step and keeps 0.25 instead of taking 0.35.
    model.SetBodyOption(options);
    EXPECT_EQ(model.GetEarthPressRecord(1)->m_dKh[0], 0.12);
    EXPECT_EQ(model.GetEarthPressRecord(0)->m_dKh[0], 0.25);
}

TEST(AbutmentRecordAccessors, TheOverloadAndTheBackfillSlopeReachTheirRecords) {
    CTarvoACalc model;
    COverloadInfo overload;
    model.GetOverload(overload);
    EXPECT_EQ(overload.m_dQ, 10.0);
    overload.m_dQ = 12.0;
    overload.m_dQE = 5.0;
    model.SetOverload(overload);
    EXPECT_EQ(model.GetEarthPressRecord(0)->m_dQ, 12.0);
    EXPECT_EQ(model.GetEarthPressRecord(0)->m_dQSeismic, 5.0);
    // The overload goes to record 0 and not to record 2, which keeps its starting 10.0.
    EXPECT_EQ(model.GetEarthPressRecord(2)->m_dQ, 10.0);

    SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    soil.m_dAlpha = 15.0;
    model.SetSoilOnFooting(soil);
    // The list holds pointers to the model's own records, so the loop reads what the setter wrote
    // and not copies.
    for (const CEarthPressInfo* record : {model.GetEarthPressRecord(0), model.GetEarthPressRecord(2),
                                          &model.GetParapetInfo().m_earthPressure, &model.GetWallInfo().m_backfill})
        EXPECT_EQ(record->m_dAlpha, 15.0);
    // The slope belongs to the backfill; the step-back records 1 and 3 stay level.
    EXPECT_EQ(model.GetEarthPressRecord(1)->m_dAlpha, 0.0);
    EXPECT_EQ(model.GetEarthPressRecord(3)->m_dAlpha, 0.0);
}

TEST(AbutmentRecordAccessors, ArbitraryLoadsOutsideTheListAreRefused) {
    CTarvoACalc model;
    CAnyloadInfo load;
    // A marker that shows whether a refused read writes to the caller's record.
    load.m_strName = "untouched";
    EXPECT_EQ(model.GetAnyload(load, 0), 0);
    EXPECT_EQ(load.m_strName, "untouched");
    CAnyloadInfo added;
    added.m_strName = "added";
    model.AddAnyload(added);
    // The index equal to the count is refused here and nothing is appended, unlike with the
    // stability results.
    EXPECT_EQ(model.GetAnyload(load, 1), 0);   // the count
    EXPECT_EQ(model.GetAnyload(load, -1), 0);
    EXPECT_EQ(load.m_strName, "untouched");
    // A refused write as well: load still holds the name "untouched", and finding "added" at index
    // 0 afterwards shows that the list was not overwritten.
    EXPECT_EQ(model.SetAnyload(load, 1), 0);
    EXPECT_EQ(model.GetAnyload(load, 0), 1);
    EXPECT_EQ(load.m_strName, "added");
    EXPECT_EQ(model.GetAnyloadCount(), 1u);
}

TEST(AbutmentRecordAccessors, WaterLevelsAndSuperloadMethodsByWhich) {
    CTarvoACalc model;
    CSuperloadMethod method;
    // The two directions start with different input methods, so the expectations tell which record
    // was returned.
    model.GetSuperloadMethod(method, 0);
    EXPECT_EQ(method.m_nInputMethod, CSuperloadMethod::kInputVXHY);
    model.GetSuperloadMethod(method, 4);  // any other direction: across
    EXPECT_EQ(method.m_nInputMethod, CSuperloadMethod::kInputVHM);
    method.m_dX = 1.5;
    // 9 writes the record that 1 reads, while direction 0 keeps its 0.0.
    model.SetSuperloadMethod(method, 9);
    model.GetSuperloadMethod(method, 1);
    EXPECT_EQ(method.m_dX, 1.5);
    model.GetSuperloadMethod(method, 0);
    EXPECT_EQ(method.m_dX, 0.0);

    CWaterLevelInfo level;
    level.m_dHw = 2.5;
    model.SetWaterLevel(level, 3);  // any other which: the second
    // The same variable is reused: it held 2.5, so reading 0.0 proves that the first level was
    // fetched and had not been written by the call with 3.
    model.GetWaterLevel(level, 0);
    EXPECT_EQ(level.m_dHw, 0.0);
    model.GetWaterLevel(level, 1);
    EXPECT_EQ(level.m_dHw, 2.5);
}

TEST(AbutmentRecordAccessors, OptionsBecomeTheProgramsGlobals) {
    CTarvoACalc model;
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    options.m_nCodeEdition = 2;
    options.m_nUnitSystem = 0;
    // The setter copies edition and unit system into the globals that other records read, so it
    // affects more than this model.
    model.SetOptionInfo(options);
    EXPECT_EQ(g_CodeEdition, 2);
    EXPECT_EQ(g_UnitSystem, 0);
    // Reset puts the globals back to the starting options as well, leaving edition 4 and unit
    // system 1 behind for whatever runs next.
    model.Reset();
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(g_UnitSystem, 1);
}

}  // namespace
}  // namespace abutment
