// The RC records as the abutment program stores them: every record writes the object version it
// holds, CRcMember carries schema 1, the segment answer has no in-use word, and the older layouts
// that both programs read are rewritten at their current version.

#include "common/model/globals.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/materials/rc_material.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/rc/section/rc_rectangle.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace abutment_record_layout_test {

using platform::ArchiveException;
using test_support::LeBytes;

std::vector<std::uint8_t> StoreObject(platform::PersistentObject& record) {
    platform::Archive ar;
    record.Serialize(ar);
    return ar.Bytes();
}

void LoadObject(platform::PersistentObject& record, std::span<const std::uint8_t> bytes) {
    platform::Archive ar(bytes);
    record.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
}

void PutInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// Records whose version the abutment keeps as read, with the offset of that word in their layout:
// the force table of a result takes 24 bytes (five ints and two empty lists), the result base then
// 64 (version, seven ints, four doubles).
struct HeldVersion {
    const char* name;
    std::function<std::unique_ptr<platform::PersistentObject>()> make;
    std::size_t offset;
};

const HeldVersion kHeldVersions[] = {
    {"CRcMaterial", [] { return std::make_unique<CRcMaterial>(); }, 0},
    {"CRcNeedAs", [] { return std::make_unique<CRcNeedAs>(); }, 0},
    {"CRcResultRootBase", [] { return std::make_unique<CRcResultRootBase>(); }, 0},
    {"CRcSegmentBase", [] { return std::make_unique<CRcSegmentBase>(); }, 0},
    {"CRcBase of a rectangle", [] { return std::make_unique<CRcRectangleSingle>(); }, 0},
    {"CRcResultBase", [] { return std::make_unique<CRcResultBase>(); }, 24},
    {"CRcStressAnswerInfo", [] { return std::make_unique<CRcStressAnswerInfo>(); }, 88},
    {"CRcShearAnswerInfo", [] { return std::make_unique<CRcShearAnswerInfo>(); }, 88},
    {"CRcFootingYieldMomentInfo", [] { return std::make_unique<CRcFootingYieldMomentInfo>(); }, 88},
};

TEST(AbutmentRecordLayout, VersionWordsAreWrittenAsHeldInTheAbutmentOnly) {
    test_support::GlobalsScope globals;
    for (const HeldVersion& row : kHeldVersions) {
        SCOPED_TRACE(row.name);
        g_AbutmentProgram = 0;
        auto fresh = row.make();
        std::vector<std::uint8_t> stored = StoreObject(*fresh);
        ASSERT_GE(stored.size(), row.offset + 4);
        ASSERT_EQ(stored[row.offset], 0);  // a new record holds 0 in both programs
        std::vector<std::uint8_t> seven = stored;
        PutInt(seven, row.offset, 7);

        g_AbutmentProgram = 1;
        auto abutment = row.make();
        LoadObject(*abutment, seven);
        EXPECT_EQ(StoreObject(*abutment), seven);
        EXPECT_EQ(StoreObject(*row.make()), stored);

        g_AbutmentProgram = 0;
        auto pier = row.make();
        LoadObject(*pier, seven);
        EXPECT_EQ(StoreObject(*pier), stored);
    }
}

// A member record as the abutment stores it: version, the fourteen settings, La, α, the material.
LeBytes MemberBytes(std::int32_t version, bool extraWord) {
    const CRcMember defaults;
    LeBytes b;
    b.I32(version);
    if (extraWord) b.I32(12345);
    for (std::int32_t v : {defaults.m_nOvalConversion, defaults.m_nCarried1, defaults.m_nIgnoreCompressionBars,
                           defaults.m_nBarGroupSetting, defaults.m_nUnitWidth, defaults.m_nSecondColumnFormula,
                           defaults.m_nBarRoundingCount, defaults.m_nSectionChangeMethod,
                           defaults.m_nTrialCompressionBars, defaults.m_nMinRebarAxialForce, 3,
                           defaults.m_nMinRebarRange, defaults.m_nCarried2, defaults.m_nShearDetailing})
        b.I32(v);
    b.F64(30.0).F64(0.8);
    CRcMaterial material;
    for (std::uint8_t byte : StoreObject(material)) b.U8(byte);
    return b;
}

TEST(AbutmentRecordLayout, MemberOfVersionZeroDropsOneWordAndIsWrittenAsVersionOne) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    struct Row {
        const char* what;
        LeBytes stored;
    };
    const Row rows[] = {{"version 0 with its extra word", MemberBytes(0, true)},
                        {"version 1", MemberBytes(1, false)},
                        {"a negative version has no extra word in the abutment", MemberBytes(-1, false)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRcMember member;
        test_support::LoadRecord(member, row.stored);
        EXPECT_EQ(member.m_nVersion, 1);
        EXPECT_EQ(member.m_nMinRebarRule, 3);
        EXPECT_EQ(member.m_dLapLength, 30.0);
        EXPECT_EQ(test_support::StoreRecord(member), MemberBytes(1, false).bytes());
        test_support::ExpectEveryTruncationRefused<CRcMember>(row.stored);
    }
}

TEST(AbutmentRecordLayout, MemberSchemaIsTheProgramsAndAnotherIsRefused) {
    test_support::GlobalsScope globals;
    for (int abutment : {1, 0}) {
        SCOPED_TRACE(abutment);
        g_AbutmentProgram = abutment;
        CRcMember member;
        platform::Archive out;
        out.WriteObject(&member);
        LeBytes head;
        head.NewClass(static_cast<unsigned>(abutment), "CRcMember");
        ASSERT_GE(out.Bytes().size(), head.bytes().size());
        EXPECT_TRUE(std::equal(head.bytes().begin(), head.bytes().end(), out.Bytes().begin()));

        platform::Archive in(out.Bytes());
        EXPECT_NE(in.ReadObjectAs<CRcMember>(), nullptr);

        // The other program's schema is a foreign record.
        LeBytes other;
        other.NewClass(abutment != 0 ? 0u : 1u, "CRcMember");
        const LeBytes member1 = MemberBytes(1, false);
        for (std::uint8_t byte : member1.bytes()) other.U8(byte);
        platform::Archive foreign(other.bytes());
        try {
            foreign.ReadObject();
            ADD_FAILURE() << "accepted";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.cause(), ArchiveException::Cause::BadSchema);
        }
    }
}

TEST(AbutmentRecordLayout, OlderLayoutsAreRewrittenAtTheirCurrentVersion) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;

    // Wall result of version 0: the stress answer, the version, six ints; written as version 1 with
    // the two further words.
    CRcStressAnswerInfo answer;
    LeBytes wall0, wall1;
    for (std::uint8_t byte : StoreObject(answer)) {
        wall0.U8(byte);
        wall1.U8(byte);
    }
    wall0.I32(0).I32(1).I32(1).I32(0).I32(1).I32(4).I32(5);
    wall1.I32(1).I32(1).I32(1).I32(0).I32(1).I32(4).I32(5).I32(0).I32(0);
    CRcWallMomentResult0 wall;
    wall.m_nB1 = 9;
    test_support::LoadRecord(wall, wall0);
    EXPECT_EQ(wall.m_nA2, 5);
    EXPECT_EQ(wall.m_nB1, 0);
    EXPECT_EQ(test_support::StoreRecord(wall), wall1.bytes());

    // Segment stress data of version 0: one dropped word, the index, eight values, nine values
    // (seventeen in all); written as version 1 with twenty, the ninth taking the eighth.
    LeBytes data0, data1;
    data0.I32(0).I32(77).I32(1);
    data1.I32(1).I32(1);
    for (int i = 1; i <= 8; ++i) {
        data0.F64(i);
        data1.F64(i);
    }
    const CRcSegmentStressData defaults;
    data1.F64(8.0).F64(defaults.m_dTensionLimitStress).F64(defaults.m_dTensionLimitStrain);
    for (int i = 9; i <= 17; ++i) {
        data0.F64(i);
        data1.F64(i);
    }
    CRcSegmentStressData data;
    test_support::LoadRecord(data, data0);
    EXPECT_EQ(test_support::StoreRecord(data), data1.bytes());
    test_support::ExpectEveryTruncationRefused<CRcSegmentStressData>(data0);
}

TEST(AbutmentRecordLayout, SegmentAnswerHasTwoWordsAndEightValuesWhateverItsVersion) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    for (std::int32_t version : {0, 1, 5}) {
        SCOPED_TRACE(version);
        LeBytes stored;
        stored.I32(version).I32(2);
        for (int i = 1; i <= 8; ++i) stored.F64(i * 0.5);
        CRcSegmentAnswerInfo point;
        test_support::LoadRecord(point, stored);
        EXPECT_EQ(point.m_nState, 2);
        EXPECT_EQ(point.m_nValid, 1);
        EXPECT_EQ(point.m_dP, 4.0);
        EXPECT_EQ(test_support::StoreRecord(point), stored.bytes());
        test_support::ExpectEveryTruncationRefused<CRcSegmentAnswerInfo>(stored);
    }
    CRcSegmentAnswerInfo fresh;
    EXPECT_EQ(fresh.m_nVersion, 0);

    // The pier program keeps its own layout with the in-use word.
    g_AbutmentProgram = 0;
    CRcSegmentAnswerInfo pier;
    EXPECT_EQ(test_support::StoreRecord(pier).size(), 3u * 4u + 8u * 8u);
}

}  // namespace abutment_record_layout_test
