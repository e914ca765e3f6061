// The case record and the direct-foundation check record of the stability results: their reset
// state, each layout level read against bytes built from the field tables (every field holding its
// own number), the defaults of the fields a lower level lacks, and the full layout written again.

#include "common/model/stability/safety_check_records.h"

#include "platform/core/archive.h"
#include "common/model/stability/stability_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace safety_check_records_test {

using stability_test::AppendCaseRecord;
using stability_test::AppendCheckRecord;
using test_support::LeBytes;

// A record read and written through the archive at a fixed layout level, for the stream helpers.
template <class Record, int Level>
struct AtLevel {
    Record record;
    void Serialize(platform::Archive& ar) { record.Serialize(ar, Level); }
};

template <class Record>
Record ReadAt(const LeBytes& bytes, int level) {
    Record record;
    platform::Archive ar(bytes);
    record.Serialize(ar, level);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the record";
    return record;
}

template <class Record>
std::vector<std::uint8_t> WriteCurrent(Record& record) {
    platform::Archive ar;
    record.Serialize(ar, Record::kCurrentLevel);
    return ar.Bytes();
}

TEST(SafetyCaseRecord, ResetStateAndItsBytes) {
    SafetyCaseRecord record;
    record.m_nCaseIndex = 4;
    record.m_dStepPressureMy = 3.0;
    record.Reset();
    LeBytes expected;
    expected.I32(2);
    for (int i = 0; i < 7; ++i) expected.I32(0);
    for (int i = 0; i < 13; ++i) expected.F64(0.0);
    expected.I32(0).F64(0.0).F64(0.0).F64(0.0).I32(0).F64(0.0).F64(0.0).F64(0.0);
    EXPECT_EQ(WriteCurrent(record), expected.bytes());
}

TEST(SafetyCaseRecord, EachLevelReadsItsFieldsAndIsWrittenInFull) {
    LeBytes level2;
    AppendCaseRecord(level2, 2);
    SafetyCaseRecord full = ReadAt<SafetyCaseRecord>(level2, 2);
    EXPECT_EQ(full.m_nPrintSetting, 1);
    EXPECT_EQ(full.m_nCaseIndex, 2);
    EXPECT_EQ(full.m_nInertiaDirection, 3);
    EXPECT_EQ(full.m_nBuoyancy, 6);
    EXPECT_EQ(full.m_nAttribute2, 8);
    EXPECT_EQ(full.m_dSlopeAngle, 9.0);
    EXPECT_EQ(full.m_dM, 13.0);
    EXPECT_EQ(full.m_dSlidingV, 18.0);
    EXPECT_EQ(full.m_dStepPressureV, 21.0);
    EXPECT_EQ(full.m_nAttribute3, 22);
    EXPECT_EQ(full.m_dValues23[2], 25.0);
    EXPECT_EQ(full.m_nStepPressureState, 26);
    EXPECT_EQ(full.m_dStepPressureMy, 29.0);
    EXPECT_EQ(WriteCurrent(full), level2.bytes());
    test_support::ExpectEveryTruncationRefused<AtLevel<SafetyCaseRecord, 2>>(level2);

    // Level 1 (an old record of version 1): fields 22 to 29 are 0, the print setting stays as read,
    // and writing again stores the level-2 layout.
    LeBytes level1;
    AppendCaseRecord(level1, 1);
    SafetyCaseRecord old = ReadAt<SafetyCaseRecord>(level1, 1);
    EXPECT_EQ(old.m_nPrintSetting, 1);
    EXPECT_EQ(old.m_dStepPressureV, 21.0);
    LeBytes rewritten;
    AppendCaseRecord(rewritten, 1).I32(0).F64(0).F64(0).F64(0).I32(0).F64(0).F64(0).F64(0);
    EXPECT_EQ(WriteCurrent(old), rewritten.bytes());
    test_support::ExpectEveryTruncationRefused<AtLevel<SafetyCaseRecord, 1>>(level1);

    SafetyCaseRecord copy;
    copy.CopyFrom(full);
    EXPECT_EQ(WriteCurrent(copy), level2.bytes());
}

TEST(DirectCheckRecord, ResetStateAndItsBytes) {
    DirectCheckRecord record;
    record.m_dRu = 5.0;
    record.m_stepFaces[1].m_nStepLevel = 1;
    record.Reset();
    EXPECT_EQ(record.m_bEccentricityOrdinary, 1);
    EXPECT_EQ(record.m_nAreaChoice, 1);
    EXPECT_EQ(record.m_stepFaces[0].m_nStepLevel, -1);
    EXPECT_EQ(record.m_stepFaces[1].m_nStepLevel, -1);

    // Fields 1 to 35 (4 and 20 are 1), 36 to 52, 61, 62, 53 to 60, 63, two unused step faces, 66 to 71.
    LeBytes b;
    b.I32(0).I32(0).F64(0).I32(1).F64(0).F64(0).F64(0).I32(0);
    for (int f = 9; f <= 19; ++f) b.F64(0);
    b.I32(1).I32(0).F64(0).F64(0).F64(0).I32(0).I32(0);
    for (int f = 27; f <= 52; ++f) b.F64(0);
    b.F64(0).F64(0).I32(0);
    for (int f = 54; f <= 60; ++f) b.F64(0);
    b.I32(0);
    for (int face = 0; face < 2; ++face) {
        b.I32(-1);
        for (int f = 2; f <= 17; ++f) b.F64(0);
        b.I32(0);
    }
    b.I32(0);
    for (int f = 67; f <= 71; ++f) b.F64(0);
    EXPECT_EQ(WriteCurrent(record), b.bytes());
}

TEST(DirectCheckRecord, EachLevelReadsItsFieldsWhereTheTablePutsThem) {
    LeBytes level3;
    AppendCheckRecord(level3, 3);
    const DirectCheckRecord r = ReadAt<DirectCheckRecord>(level3, 3);
    EXPECT_EQ(r.m_nGoverningFace, 1);
    EXPECT_EQ(r.m_bEccentricityOrdinary, 4);
    EXPECT_EQ(r.m_bEccentricityOK, 8);
    EXPECT_EQ(r.m_dSlidingArea, 9.0);
    EXPECT_EQ(r.m_dHuOverFs, 19.0);
    EXPECT_EQ(r.m_nAreaChoice, 20);
    EXPECT_EQ(r.m_dQ2, 24.0);
    EXPECT_EQ(r.m_bReactionComputed, 26);
    EXPECT_EQ(r.m_dTheta, 30.0);
    EXPECT_EQ(r.m_dThetaSliding, 35.0);
    EXPECT_EQ(r.m_dEtaFormula, 36.0);
    EXPECT_EQ(r.m_dQf, 52.0);
    EXPECT_EQ(r.m_nSurchargeLayerCount, 53);
    EXPECT_EQ(r.m_dQ, 54.0);
    EXPECT_EQ(r.m_layers[0].m_dThickness, 55.0);
    EXPECT_EQ(r.m_layers[2].m_dWeight, 60.0);
    EXPECT_EQ(r.m_dRuDash, 61.0);
    EXPECT_EQ(r.m_dQa, 62.0);
    EXPECT_EQ(r.m_bBearingOK, 63);
    EXPECT_EQ(r.m_stepFaces[0].m_nStepLevel, 101);
    EXPECT_EQ(r.m_stepFaces[0].m_dGamma, 102.0);
    EXPECT_EQ(r.m_stepFaces[1].m_dTauA, 217.0);
    EXPECT_EQ(r.m_stepFaces[1].m_bOK, 218);
    EXPECT_EQ(r.m_bStepOK, 66);
    EXPECT_EQ(r.m_dQStar, 67.0);
    EXPECT_EQ(r.m_dSgamma, 70.0);
    EXPECT_EQ(r.m_dRu, 71.0);

    // Lower levels: Ru takes Ru' (level 2), 67 to 70 are 0 (level 1), 35 takes θ (level 0).
    const struct {
        int level;
        double thetaSliding;
        double qStar;
        double ru;
    } lower[] = {{2, 35.0, 67.0, 61.0}, {1, 35.0, 0.0, 61.0}, {0, 30.0, 0.0, 61.0}};
    for (const auto& c : lower) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LeBytes bytes;
        AppendCheckRecord(bytes, c.level);
        DirectCheckRecord old = ReadAt<DirectCheckRecord>(bytes, c.level);
        EXPECT_EQ(old.m_dThetaSliding, c.thetaSliding);
        EXPECT_EQ(old.m_dQStar, c.qStar);
        EXPECT_EQ(old.m_dRu, c.ru);
        LeBytes rewritten;
        AppendCheckRecord(rewritten, c.level, true);
        EXPECT_EQ(WriteCurrent(old), rewritten.bytes());
    }

    DirectCheckRecord copy;
    copy.CopyFrom(r);
    EXPECT_EQ(WriteCurrent(copy), level3.bytes());
    test_support::ExpectEveryTruncationRefused<AtLevel<DirectCheckRecord, 3>>(level3);
    LeBytes level0;
    AppendCheckRecord(level0, 0);
    test_support::ExpectEveryTruncationRefused<AtLevel<DirectCheckRecord, 0>>(level0);
}

}  // namespace safety_check_records_test
