// The level-2 superstructure data of documents 2.00 to 3.04: their stream, and how a direction's
// record moves into both of that direction's weight records.

#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/model/seismic/horizont_endurance_info.h"

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace horizont_endurance_info_test {

using pier::CEqLV2SuperStructWeightInfo;
using pier::CHorizontEnduranceData;
using pier::CHorizontEnduranceInfo;
using test_support::LeBytes;

// Case 2 named "D", WU 5000, hU 1.5, the further values 1 to 4 and 7 to 9, khcF 0.7, khcG 0.5.
LeBytes& AppendData(LeBytes& b, int deadLoadCase) {
    b.I32(0).I32(deadLoadCase).ShortString("D");
    return b.F64(5000.0).F64(1.5).F64(1).F64(2).F64(3).F64(4).F64(0.7).F64(0.5).F64(7).F64(8).F64(9);
}

TEST(HorizontEnduranceInfo, StreamOfBothDirections) {
    LeBytes bytes;
    bytes.I32(0);
    AppendData(bytes, 2);
    AppendData(bytes, -1);
    CHorizontEnduranceInfo info;
    test_support::LoadRecord(info, bytes);
    const CHorizontEnduranceData& axis = info.m_data[0];
    EXPECT_EQ(axis.m_nDeadLoadCase, 2);
    EXPECT_EQ(axis.m_strCaseName, "D");
    EXPECT_EQ(axis.m_dWU, 5000.0);
    EXPECT_EQ(axis.m_dHU, 1.5);
    EXPECT_EQ(axis.m_dValue6, 1.0);
    EXPECT_EQ(axis.m_dValues7[2], 4.0);
    EXPECT_EQ(axis.m_dKhcF, 0.7);
    EXPECT_EQ(axis.m_dKhcG, 0.5);
    EXPECT_EQ(axis.m_dValues10[2], 9.0);
    EXPECT_EQ(info.m_data[1].m_nDeadLoadCase, -1);
    EXPECT_EQ(test_support::StoreRecord(info), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CHorizontEnduranceInfo>(bytes);
}

TEST(HorizontEnduranceInfo, ADirectionMovesIntoBothOfItsWeightRecords) {
    for (int deadLoadCase : {2, -1}) {
        SCOPED_TRACE("dead-load case " + std::to_string(deadLoadCase));
        LeBytes bytes;
        AppendData(bytes, deadLoadCase);
        CHorizontEnduranceData data;
        test_support::LoadRecord(data, bytes);

        CEqLV2SuperStructWeightInfo first;
        CEqLV2SuperStructWeightInfo second;
        first.m_dMe = {30.0, 40.0};
        second.m_dWU = {1.0, 2.0};
        data.MoveInto(first, second);
        for (const CEqLV2SuperStructWeightInfo* weight : {&first, &second}) {
            EXPECT_EQ(weight->m_nDeadLoadCase, deadLoadCase);
            EXPECT_EQ(weight->m_strCaseName, "D");
            for (int type = 0; type < 2; ++type) {
                EXPECT_EQ(weight->m_dWU[type], 5000.0);
                EXPECT_EQ(weight->m_dHU[type], 1.5);
                EXPECT_EQ(weight->m_dMe[type], 0.0);
                EXPECT_EQ(weight->m_dKhcF[type], 0.7);
                EXPECT_EQ(weight->m_dKhcG[type], 0.5);
            }
        }
    }
}

}  // namespace horizont_endurance_info_test
