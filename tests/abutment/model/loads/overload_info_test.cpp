// The overload behind the abutment: its stored layout and texts.

#include "abutment/model/loads/overload_info.h"

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace abutment {
namespace {

TEST(AbutmentOverload, FourIntsThenFourDoubles) {
    test_support::LeBytes stored;
    stored.I32(5).I32(1).I32(1).I32(1).F64(12.5).F64(-3.0).F64(10.0).F64(5.0);
    COverloadInfo overload;
    test_support::LoadRecord(overload, stored);
    EXPECT_EQ(overload.m_nVersion, 5);
    EXPECT_EQ(overload.m_nLoadLink, 1);
    EXPECT_EQ(overload.m_dL, 12.5);
    EXPECT_EQ(overload.m_dX, -3.0);
    EXPECT_EQ(overload.m_dQ, 10.0);
    EXPECT_EQ(overload.m_dQE, 5.0);
    EXPECT_EQ(test_support::StoreRecord(overload), stored.bytes());
    test_support::ExpectEveryTruncationRefused<COverloadInfo>(stored);
}

TEST(AbutmentOverload, Texts) {
    EXPECT_STREQ(COverloadInfo::GetOptionText(2), "載荷する");
    EXPECT_STREQ(COverloadInfo::GetOptionText(0), "載荷しない");
    EXPECT_STREQ(GetLoadLinkName(1), "上部工活荷重と連動");
    EXPECT_STREQ(GetLoadLinkName(5), "入力する");
    EXPECT_STREQ(GetLoadLinkName(6), "");
    EXPECT_STREQ(GetLoadWidthName(0), "竪壁全幅");
    EXPECT_STREQ(GetLoadWidthName(2), "");
}

}  // namespace
}  // namespace abutment
