// The superstructure data of a level-2 check: the current layout per motion type, and the older
// layouts whose values serve both motion types.

#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace eq_lv2_super_struct_weight_info_test {

using pier::CEqLV2SuperStructWeightInfo;
using test_support::LeBytes;

TEST(EqLV2SuperStructWeightInfoStream, EveryVersion) {
    CEqLV2SuperStructWeightInfo weight;
    EXPECT_EQ(weight.m_nDeadLoadCase, -1);
    weight.m_nDeadLoadCase = 2;
    weight.m_strCaseName = "D+L";
    weight.m_dWU = {5000.0, 5100.0};
    weight.m_dHU = {1.5, 1.6};
    weight.m_dMe = {10.0, 11.0};
    weight.m_dKhcF = {0.7, 1.5};
    weight.m_dKhcG = {0.6, 1.2};
    LeBytes current;
    current.I32(2).I32(2).ShortString("D+L");
    current.F64(5000.0).F64(1.5).F64(10.0).F64(0.7).F64(0.6);
    current.F64(5100.0).F64(1.6).F64(11.0).F64(1.5).F64(1.2);
    EXPECT_EQ(test_support::StoreRecord(weight), current.bytes());
    test_support::ExpectEveryTruncationRefused<CEqLV2SuperStructWeightInfo>(current);

    LeBytes v1;
    v1.I32(1).I32(0).ShortString("").F64(4000.0).F64(2.0).F64(5.0).F64(0.8).F64(0.5).F64(1.7).F64(1.1);
    CEqLV2SuperStructWeightInfo read1;
    test_support::LoadRecord(read1, v1);
    EXPECT_EQ(read1.m_dWU[1], 4000.0);
    EXPECT_EQ(read1.m_dHU[1], 2.0);
    EXPECT_EQ(read1.m_dMe[1], 5.0);
    EXPECT_EQ(read1.m_dKhcF[0], 0.8);
    EXPECT_EQ(read1.m_dKhcG[0], 0.5);
    EXPECT_EQ(read1.m_dKhcF[1], 1.7);
    EXPECT_EQ(read1.m_dKhcG[1], 1.1);
    EXPECT_EQ(read1.m_nVersion, 2);

    LeBytes v0;
    v0.I32(0).I32(1).ShortString("").F64(3000.0).F64(1.0).F64(2.0).F64(0.9).F64(0.4);
    CEqLV2SuperStructWeightInfo read0;
    test_support::LoadRecord(read0, v0);
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(read0.m_dWU[t], 3000.0);
        EXPECT_EQ(read0.m_dKhcF[t], 0.9);
        EXPECT_EQ(read0.m_dKhcG[t], 0.4);
    }
}

}  // namespace eq_lv2_super_struct_weight_info_test
