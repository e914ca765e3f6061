// The bar-layer record of older abutment documents: the pier's layer layout under its own class name,
// its version kept.

#include "abutment/model/rc/rc_arr_info.h"

#include "platform/core/archive.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

namespace abutment {
namespace {

TEST(AbutmentRcArrInfo, ReadAndWrittenUnderItsOwnName) {
    test_support::LeBytes stored;
    stored.NewClass(0, "CRcArrInfo").I32(3).ShortString("D25");
    stored.F64(100.0).F64(5067.0).F64(125.0).F64(125.0).F64(10.0).I32(10).I32(-1);
    platform::Archive in(stored.bytes());
    const auto record = in.ReadObjectAs<CRcArrInfo>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(record->m_nVersion, 3);
    EXPECT_EQ(record->m_strBarName, "D25");
    EXPECT_EQ(record->m_dLayerArea, 5067.0);
    EXPECT_EQ(record->m_nBarCount, 10);
    platform::Archive out;
    out.WriteObject(record.get());
    EXPECT_EQ(out.Bytes(), stored.bytes());
    // A fresh record: version, an empty name, five values, the bar count and the word −1.
    CRcArrInfo fresh;
    platform::Archive plain;
    fresh.Serialize(plain);
    EXPECT_EQ(plain.Bytes().size(), 4u + 1u + 5u * 8u + 4u + 4u);
    EXPECT_EQ(fresh.m_nWord, -1);
}

}  // namespace
}  // namespace abutment
