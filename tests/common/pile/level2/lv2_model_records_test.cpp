// Records the pile model keeps beside its level-2 results: the abutment record of the first layout,
// the list of the second record kind, and the stiffness matrices in both layouts.

#include "common/pile/level2/lv2_model_records.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace lv2_model_records_test {

using test_support::LeBytes;

// Fields 2 to 25: five settings 2..6, index 7, doubles 8..25.
LeBytes& AbutFields(LeBytes& b) {
    for (int n = 2; n <= 7; ++n) b.I32(n);
    for (int n = 8; n <= 25; ++n) b.F64(n);
    return b;
}

TEST(SafetyLV2AbutInfo, AVersionZeroRecordKeepsItsSwitchAndZerosTheRest) {
    LeBytes old;
    old.I32(0);
    AbutFields(old);
    CSafetyLV2AbutInfo abut;
    abut.m_nSwitch = 0;
    abut.m_nSetting27 = 5;
    abut.m_dValues28[5] = 5.0;
    test_support::LoadRecord(abut, old);
    EXPECT_EQ(abut.m_nIndex, 7);
    EXPECT_EQ(abut.m_dPlasticityRatioLimit, 19.0);
    EXPECT_EQ(abut.m_nSwitch, 1);
    EXPECT_EQ(abut.m_nSetting27, 0);
    EXPECT_EQ(abut.m_dValues28[5], 0.0);

    LeBytes current;
    current.I32(1);
    AbutFields(current).I32(1).I32(0).Zeros(6 * 8);
    EXPECT_EQ(test_support::StoreRecord(abut), current.bytes());
    test_support::ExpectEveryTruncationRefused<CSafetyLV2AbutInfo>(current);
}

TEST(SafetyPileMrRoot, SettingsThenItsRecordsAsAnObjectList) {
    CSafetyPileMrRoot root;
    root.m_nSettings[5] = 6;
    auto info = std::make_unique<CSafetyPileMrInfo>();
    info->m_nVersion = 4;
    info->m_dValues[4] = 2.5;
    root.m_infos.push_back(std::move(info));
    LeBytes expected;
    expected.I32(0).Zeros(5 * 4).I32(6).U16(1).NewClass(0, "CSafetyPileMrInfo").I32(0).I32(0).Zeros(4 * 8).F64(2.5);
    EXPECT_EQ(test_support::StoreRecord(root), expected.bytes());
    CSafetyPileMrRoot copy;
    copy.CopyFrom(root);
    EXPECT_NE(copy.m_infos[0].get(), root.m_infos[0].get());
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CSafetyPileMrRoot>(expected);
}

TEST(PileStiffnessMatrix, FifteenMatricesNowAndTwelveInTheOldLayout) {
    CPileStiffnessMatrix stiffness;
    stiffness.m_matrices[1][2][0].Resize(1, 1);
    stiffness.m_matrices[1][2][0].SetAt(0, 0, 3.0);
    stiffness.m_further[2].Resize(1, 1);
    LeBytes expected;
    expected.I32(0);
    for (int i = 0; i < 15; ++i) {
        if (i == 10)
            expected.I32(0).I32(1).I32(1).F64(3.0);  // [1][2][0]: (1·3 + 2)·2 + 0 = 10
        else if (i == 14)
            expected.I32(0).I32(1).I32(1).F64(0.0);
        else
            expected.I32(0).I32(0).I32(0);
    }
    EXPECT_EQ(test_support::StoreRecord(stiffness), expected.bytes());

    CPileStiffnessMatrix copy;
    copy.CopyFrom(stiffness);
    EXPECT_EQ(copy.m_matrices[1][2][0].GetAt(0, 0), 3.0);

    // Without the version and the three further matrices (12, 12 and 20 bytes).
    const std::vector<std::uint8_t> old(expected.bytes().begin() + 4, expected.bytes().end() - (12 + 12 + 20));
    CPileStiffnessMatrix read;
    platform::Archive ar(old);
    read.ReadOldLayout(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(read.m_matrices[1][2][0].GetAt(0, 0), 3.0);
}

}  // namespace lv2_model_records_test
