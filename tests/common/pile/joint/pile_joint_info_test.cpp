// The pile-head joint record: its layout with the result lists, the documents before the results
// were kept apart (converted record by record), damaged stress-record indexes, copies and clearing.

#include "common/model/globals.h"
#include "common/pile/joint/pile_joint_info.h"
#include "common/rc/steel_bar_table_scope.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "common/pile/si_with_steel_bars.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace pile_joint_info_test {

using platform::ArchiveException;
using test_support::LeBytes;

// What varies between the layouts built below.
struct JointLayout {
    std::int32_t version = 5;
    std::int32_t method = CPileJointInfo::kMethodB;
    std::array<std::int32_t, 2> perElement{0, 0};
    // Bytes of the result part (items 16 and 17, or the old lists).
    LeBytes results;
};

// The joint as written: the fields by the layout, the member and the section by their own layouts
// (written here by a default joint's own member and section), then the result part.
std::vector<std::uint8_t> JointBytes(const JointLayout& layout) {
    const CPileJointInfo defaults;
    LeBytes b;
    b.I32(layout.version).I32(1).I32(layout.method).I32(11).I32(12).F64(0.2);
    if (layout.version >= 4) b.I32(13).I32(14);
    b.F64(15.0).F64(16.0).ShortString("J");
    for (int i = 0; i < 7; ++i) b.F64(20.0 + i);
    b.I32(layout.perElement[0]).I32(layout.perElement[1]);
    b.I32(0).I32(3).I32(1).I32(2);  // rows [d][k]
    b.F64(1.0).F64(2.0).F64(3.0).F64(0.14).F64(4.0).F64(5.0).F64(6.0);
    for (int i = 0; i < 12; ++i) b.F64(100.0 + i);
    if (layout.version >= 2)
        for (int i = 0; i < 8; ++i) b.F64(200.0 + i);
    if (layout.version >= 3) {
        b.I32(9);
        for (int i = 0; i < 4; ++i) b.I32(0).F64(300.0 + i).F64(0.0);
    }
    std::vector<std::uint8_t> bytes = b.bytes();
    for (const auto& part : {test_support::StoreRecord(const_cast<CRcMember&>(defaults.m_member)),
                             test_support::StoreRecord(const_cast<CRcCircle&>(defaults.m_section))})
        bytes.insert(bytes.end(), part.begin(), part.end());
    LeBytes tail;
    for (int f = 0; f < 2; ++f) {
        tail.I32(0);
        for (int i = 0; i < 6; ++i) tail.F64(f * 10.0 + i);
    }
    for (int i = 0; i < 6; ++i) tail.I32(i + 1);
    bytes.insert(bytes.end(), tail.bytes().begin(), tail.bytes().end());
    bytes.insert(bytes.end(), layout.results.bytes().begin(), layout.results.bytes().end());
    return bytes;
}

// An old result record whose In is base + n and Rn is base + n + 0.5.
LeBytes& AppendOldResult(LeBytes& b, std::int32_t version, int base) {
    const auto I = [&](int n) { b.I32(base + n); };
    const auto R = [&](int n) { b.F64(base + n + 0.5); };
    b.I32(version);
    for (int n = 1; n <= 4; ++n) I(n);
    for (int n = 1; n <= 8; ++n) R(n);
    if (version >= 2) {
        for (int n = 9; n <= 11; ++n) R(n);
        I(5);
    }
    for (int n = 12; n <= 14; ++n) R(n);
    I(6);
    for (int n = 15; n <= 21; ++n) R(n);
    for (int n = 7; n <= 15; ++n) I(n);
    if (version >= 1) {
        for (int n = 22; n <= 24; ++n) R(n);
        I(16);
    }
    return b;
}

// The four old lists [d][k] with the given numbers of records (bases 1000·(list+1) + 100·i).
LeBytes OldLists(std::int32_t recordVersion, const std::array<int, 4>& counts) {
    LeBytes b;
    bool classWritten = false;
    for (int list = 0; list < 4; ++list) {
        b.U16(static_cast<unsigned>(counts[static_cast<std::size_t>(list)]));
        for (int i = 0; i < counts[static_cast<std::size_t>(list)]; ++i) {
            if (!classWritten)
                b.NewClass(0, "CPileJointResult");
            else
                b.OldClass(1);
            classWritten = true;
            AppendOldResult(b, recordVersion, 1000 * (list + 1) + 100 * i);
        }
    }
    return b;
}

class PileJointInfo : public pile_test::SIWithSteelBars {};

TEST_F(PileJointInfo, TheCurrentLayoutCarriesBothDirectionsResultsInListOrder) {
    JointLayout layout;
    layout.perElement = {2, 1};
    LeBytes& r = layout.results;
    // Lists [0][0] with two results, [1][1] with one; stress list 0 with two records.
    r.U16(2).NewClass(0, "CPileJointResult2");
    for (int i = 0; i < 2; ++i) {
        if (i == 1) r.OldClass(1);
        r.I32(0).I32(40 + i).Zeros(11 * 4).Zeros(6 * 8).Zeros(6 * 4).Zeros(15 * 8).I32(i);
    }
    r.U16(0).U16(0);
    r.U16(1).OldClass(1).I32(0).I32(50).Zeros(11 * 4).Zeros(6 * 8).Zeros(6 * 4).Zeros(15 * 8).I32(-1);
    r.U16(2).NewClass(0, "CPileJointStressResult");
    for (int i = 0; i < 2; ++i) {
        if (i == 1) r.OldClass(5);
        r.I32(0).I32(i).I32(-1).I32(-1).F64(0.0).F64(0.0).I32(0).Zeros(7 * 8).Zeros(4 * 4);
    }
    r.U16(0);
    const std::vector<std::uint8_t> bytes = JointBytes(layout);

    CPileJointInfo joint;
    test_support::LoadRecord(joint, bytes);
    EXPECT_EQ(joint.m_nJointValue4, 14);
    EXPECT_EQ(joint.m_strJointText, "J");
    EXPECT_EQ(joint.m_nRowIndexes[1][0], 1);
    EXPECT_EQ(joint.m_dRowEndPositions[1][1][1], 207.0);
    EXPECT_EQ(joint.m_punching[3].m_dValues[0], 303.0);
    EXPECT_EQ(joint.m_footingForms[1].m_dValues[5], 15.0);
    EXPECT_EQ(joint.m_nCounters[1][2], 6);
    ASSERT_EQ(joint.GetResults(0, 0).size(), 2u);
    EXPECT_EQ(joint.GetResults(0, 0)[1]->m_nJ[0], 41);
    EXPECT_EQ(joint.GetResults(0, 0)[1]->GetStressIndex(), 1);
    EXPECT_EQ(joint.GetResults(1, 1)[0]->m_nJ[0], 50);
    EXPECT_EQ(joint.GetStressResults(0).size(), 2u);
    EXPECT_EQ(test_support::StoreRecord(joint), bytes);
    test_support::ExpectEveryTruncationRefused<CPileJointInfo>(bytes);
}

TEST_F(PileJointInfo, AResultNamingAStressRecordItsDirectionLacksIsRefused) {
    for (const std::int32_t index : {1, -2}) {
        JointLayout layout;
        layout.results.U16(1).NewClass(0, "CPileJointResult2");
        layout.results.I32(0).Zeros(12 * 4).Zeros(6 * 8).Zeros(6 * 4).Zeros(15 * 8).I32(index);
        layout.results.U16(0).U16(0).U16(0);
        layout.results.U16(1).NewClass(0, "CPileJointStressResult");
        layout.results.I32(0).I32(-1).I32(-1).I32(-1).Zeros(2 * 8).I32(0).Zeros(7 * 8).Zeros(4 * 4);
        layout.results.U16(0);
        test_support::ExpectRefused<CPileJointInfo>(JointBytes(layout), ArchiveException::Cause::Generic,
                                                    "stress index");
    }
}

TEST_F(PileJointInfo, AVersionThreeDocumentByMethodAConvertsItsResultsWithoutStressRecords) {
    JointLayout layout;
    layout.version = 3;
    layout.method = CPileJointInfo::kMethodA;
    layout.results = OldLists(2, {1, 0, 0, 2});
    CPileJointInfo joint;
    joint.m_nJointValue3 = joint.m_nJointValue4 = 7;
    test_support::LoadRecord(joint, JointBytes(layout));
    EXPECT_EQ(joint.m_nJointValue3, 0);
    EXPECT_EQ(joint.m_nJointValue4, 0);
    EXPECT_EQ(joint.m_punching[2].m_dValues[0], 302.0);
    EXPECT_TRUE(joint.GetStressResults(0).empty());
    EXPECT_TRUE(joint.GetStressResults(1).empty());
    ASSERT_EQ(joint.GetResults(1, 1).size(), 2u);

    // The second record of list [1][1]: In = 4100 + n, Rn = 4100.5 + n.
    const CPileJointResult2& r = *joint.GetResults(1, 1)[1];
    struct Field { const char* name; double actual; double expected; };
    const Field fields[] = {
        {"J1", double(r.m_nJ[0]), 4101}, {"J4", double(r.m_nJ[3]), 4104}, {"J5 = I7", double(r.m_nJ[4]), 4107},
        {"J9 = I11", double(r.m_nJ[8]), 4111}, {"J10 = I16", double(r.m_nJ[9]), 4116}, {"J11", double(r.m_nJ[10]), 1},
        {"J12 = I15", double(r.m_nJ[11]), 4115}, {"J13 = I5", double(r.m_nJ[12]), 4105},
        {"J14", double(r.m_nJ[13]), 0}, {"J19", double(r.m_nJ[18]), -1},
        {"S1 = R1", r.m_dS[0], 4101.5}, {"S3 = R1", r.m_dS[2], 4101.5}, {"S5 = R2", r.m_dS[4], 4102.5},
        {"S6 = R3", r.m_dS[5], 4103.5}, {"S7 = R20", r.m_dS[6], 4120.5}, {"S8 = R4", r.m_dS[7], 4104.5},
        {"S9 = R5", r.m_dS[8], 4105.5}, {"S15 = R11", r.m_dS[14], 4111.5}, {"S16 = R12", r.m_dS[15], 4112.5},
        {"S18 = R14", r.m_dS[17], 4114.5}, {"S19 = R22", r.m_dS[18], 4122.5}, {"S21 = R24", r.m_dS[20], 4124.5},
    };
    for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
    EXPECT_EQ(test_support::StoreRecord(joint)[0], 5) << "written back as version 5";
}

TEST_F(PileJointInfo, AVersionOneDocumentHasNoRowEndPositionsNorPunchingDataAndOlderRecords) {
    JointLayout layout;
    layout.version = 1;
    layout.method = CPileJointInfo::kMethodA;
    layout.results = OldLists(1, {1, 0, 0, 0});
    CPileJointInfo joint;
    joint.m_dRowEndPositions[0][1][0] = 8.0;
    joint.m_nPunchingValue = 4;
    joint.m_punching[0].m_dValues[1] = 2.0;
    test_support::LoadRecord(joint, JointBytes(layout));
    EXPECT_EQ(joint.m_dRowEndPositions[0][1][0], 0.0);
    EXPECT_EQ(joint.m_nPunchingValue, 0);
    EXPECT_EQ(joint.m_punching[0].m_dValues[1], 0.0);
    const CPileJointResult2& r = *joint.GetResults(0, 0)[0];
    EXPECT_EQ(r.m_dS[12], 0.0) << "S13 = R9, absent before version 2";
    EXPECT_EQ(r.m_nJ[12], 0) << "J13 = I5, absent before version 2";
    EXPECT_EQ(r.m_dS[18], 1022.5) << "S19 = R22, present from version 1";
}

TEST_F(PileJointInfo, MethodBWithTwoStressRecordsPerResultGivesTheSecondListOddIndexes) {
    JointLayout layout;
    layout.version = 4;
    layout.perElement = {1, 2};
    layout.results = OldLists(2, {0, 0, 3, 3});
    CPileJointInfo joint;
    test_support::LoadRecord(joint, JointBytes(layout));
    ASSERT_EQ(joint.GetStressResults(1).size(), 6u) << "three records of the first list × 2";
    EXPECT_TRUE(joint.GetStressResults(0).empty());
    std::vector<std::int32_t> secondList;
    for (const auto& r : joint.GetResults(1, 1)) secondList.push_back(r->GetStressIndex());
    EXPECT_EQ(secondList, (std::vector<std::int32_t>{1, 3, 5}));
    std::vector<std::int32_t> firstList;
    for (const auto& r : joint.GetResults(1, 0)) firstList.push_back(r->GetStressIndex());
    EXPECT_EQ(firstList, (std::vector<std::int32_t>{0, 2, 4}));

    // Stress record 3 took the second record (i = 1) of list [1][1] (base 4100): rows [1][1] = 2.
    const CPileJointStressResult& s = *joint.GetStressResults(1)[3];
    EXPECT_EQ(s.m_nK[0], 1);
    EXPECT_EQ(s.m_nK[1], 2);
    EXPECT_EQ(s.m_nK[2], 0);
    EXPECT_EQ(s.m_dT[0], 4103.5) << "T1 = R3";
    EXPECT_EQ(s.m_dT[1], 4101.5) << "T2 = R1";
    EXPECT_EQ(s.m_nK[3], 4106) << "K4 = I6";
    EXPECT_EQ(s.m_dT[2], 4115.5) << "T3 = R15";
    EXPECT_EQ(s.m_dT[8], 4121.5) << "T9 = R21";
    EXPECT_EQ(s.m_nK[4], 4112) << "K5 = I12";
    EXPECT_EQ(s.m_nK[6], 4114) << "K7 = I14";
    EXPECT_EQ(s.m_nK[7], 1) << "I12, I13 and I14 all non-zero";
    EXPECT_EQ(joint.GetResults(1, 1)[1]->m_nJ[10], 1) << "J11 takes K8";
}

TEST_F(PileJointInfo, AnOldMethodBDocumentWhoseStressRecordsCannotHoldItsResultsIsRefused) {
    struct Case { const char* name; std::array<std::int32_t, 2> perElement; std::array<int, 4> counts; };
    const Case cases[] = {
        {"no stress record per result", {0, 0}, {1, 0, 0, 0}},
        {"more than the program writes", {3, 0}, {1, 0, 0, 0}},
        {"negative", {0, -1}, {0, 0, 0, 0}},
        {"second list longer than the first", {1, 0}, {1, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        JointLayout layout;
        layout.version = 4;
        layout.perElement = c.perElement;
        layout.results = OldLists(2, c.counts);
        test_support::ExpectRefused<CPileJointInfo>(JointBytes(layout), ArchiveException::Cause::Generic, c.name);
    }
}

TEST_F(PileJointInfo, DefaultsCopiesAndClearing) {
    CPileJointInfo joint;
    EXPECT_EQ(joint.m_dJointStress, 0.14);
    EXPECT_EQ(joint.m_member.m_material.m_dDesignStrength, 24.0);
    EXPECT_EQ(joint.m_nJointMethod, CPileJointInfo::kMethodB);
    g_UnitSystem = 0;
    EXPECT_EQ(CPileJointInfo().m_dJointStress, 1.4);
    EXPECT_EQ(CPileJointInfo().m_member.m_material.m_dDesignStrength, 240.0);
    g_UnitSystem = 1;

    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) joint.GetResults(d, k).push_back(std::make_unique<CPileJointResult2>());
        joint.GetStressResults(d).push_back(std::make_unique<CPileJointStressResult>());
    }
    joint.m_nCheckDone = 1;
    joint.m_strJointText = "継手";
    CPileJointInfo copy;
    copy.CopyFrom(joint);
    EXPECT_NE(copy.GetResults(1, 0)[0].get(), joint.GetResults(1, 0)[0].get());
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(joint));

    joint.m_nCounters[1][1] = 3;
    joint.ClearCounters();
    EXPECT_EQ(joint.m_nCounters[1][1], 0);
    joint.SetCheckDone(0);
    for (int d = 0; d < 2; ++d) {
        EXPECT_TRUE(joint.GetResults(d, 0).empty());
        EXPECT_TRUE(joint.GetResults(d, 1).empty());
        EXPECT_TRUE(joint.GetStressResults(d).empty());
    }
    EXPECT_EQ(copy.GetResults(0, 1).size(), 1u);
}

}  // namespace pile_joint_info_test
