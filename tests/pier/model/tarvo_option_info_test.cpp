#include "pier/model/tarvo_option_info.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace pier {
namespace {

using platform::Archive;
using platform::ArchiveException;
using test_support::LeBytes;

CTarvoOptionInfo Custom() {
    CTarvoOptionInfo info;
    info.m_nVersion = 2;
    info.m_nCodeEdition = 1;
    info.m_nUnitSystem = 0;
    info.m_dGravity = 9.8;
    info.m_nOldEarthPressMethod = 3;
    info.m_nOldEarthPressSwitch = 1;
    info.m_nMinRebarRule = 4;
    return info;
}

void ExpectSameOptions(const CTarvoOptionInfo& a, const CTarvoOptionInfo& b) {
    EXPECT_EQ(a.m_nVersion, b.m_nVersion);
    EXPECT_EQ(a.m_nCodeEdition, b.m_nCodeEdition);
    EXPECT_EQ(a.m_nUnitSystem, b.m_nUnitSystem);
    EXPECT_EQ(a.m_dGravity, b.m_dGravity);
    EXPECT_EQ(a.m_nOldEarthPressMethod, b.m_nOldEarthPressMethod);
    EXPECT_EQ(a.m_nOldEarthPressSwitch, b.m_nOldEarthPressSwitch);
    EXPECT_EQ(a.m_nMinRebarRule, b.m_nMinRebarRule);
}

TEST(TarvoOptionInfo, FreshRecordWritesTheDefaultsIn32Bytes) {
    CTarvoOptionInfo info;
    Archive out;
    info.Serialize(out);
    const LeBytes expected = LeBytes().I32(0).I32(4).I32(1).F64(9.80665).I32(0).I32(0).I32(0);
    EXPECT_EQ(out.Bytes().size(), 32u);
    EXPECT_EQ(out.Bytes(), expected.bytes());
}

TEST(TarvoOptionInfo, AllSevenValuesSurviveWritingAndReading) {
    CTarvoOptionInfo written = Custom();
    Archive out;
    written.Serialize(out);
    EXPECT_EQ(out.Bytes(), LeBytes().I32(2).I32(1).I32(0).F64(9.8).I32(3).I32(1).I32(4).bytes());

    Archive in(out.Bytes());
    CTarvoOptionInfo read;
    read.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    ExpectSameOptions(read, written);

    CTarvoOptionInfo copy;
    copy.CopyFrom(written);
    ExpectSameOptions(copy, written);
}

TEST(TarvoOptionInfo, OldLayoutsLeaveTheFieldsTheyLackAlone) {
    // 2.10 to 3.05: no minimum-rebar rule.
    const LeBytes old = LeBytes().I32(7).I32(2).I32(0).F64(9.81).I32(1).I32(2);
    ASSERT_EQ(old.bytes().size(), 28u);
    CTarvoOptionInfo fromOld;
    fromOld.m_nMinRebarRule = 3;
    Archive inOld(old);
    fromOld.ReadOld(inOld);
    EXPECT_EQ(inOld.Remaining(), 0u);
    EXPECT_EQ(fromOld.m_nVersion, 7);
    EXPECT_EQ(fromOld.m_nCodeEdition, 2);
    EXPECT_EQ(fromOld.m_nUnitSystem, 0);
    EXPECT_EQ(fromOld.m_dGravity, 9.81);
    EXPECT_EQ(fromOld.m_nOldEarthPressMethod, 1);
    EXPECT_EQ(fromOld.m_nOldEarthPressSwitch, 2);
    EXPECT_EQ(fromOld.m_nMinRebarRule, 3);

    // Before 2.10: no version either.
    const LeBytes oldest = LeBytes().I32(0).I32(0).F64(9.8).I32(2).I32(1);
    ASSERT_EQ(oldest.bytes().size(), 24u);
    CTarvoOptionInfo fromOldest;
    fromOldest.m_nVersion = 6;
    fromOldest.m_nMinRebarRule = 2;
    Archive inOldest(oldest);
    fromOldest.ReadOldest(inOldest);
    EXPECT_EQ(inOldest.Remaining(), 0u);
    EXPECT_EQ(fromOldest.m_nVersion, 6);
    EXPECT_EQ(fromOldest.m_nCodeEdition, 0);
    EXPECT_EQ(fromOldest.m_nUnitSystem, 0);
    EXPECT_EQ(fromOldest.m_dGravity, 9.8);
    EXPECT_EQ(fromOldest.m_nOldEarthPressMethod, 2);
    EXPECT_EQ(fromOldest.m_nOldEarthPressSwitch, 1);
    EXPECT_EQ(fromOldest.m_nMinRebarRule, 2);
}

TEST(TarvoOptionInfo, EveryReaderCutShortRaisesEndOfFile) {
    const struct {
        const char* reader;
        std::size_t size;
        std::function<void(CTarvoOptionInfo&, Archive&)> read;
    } readers[] = {
        {"Serialize", 32, [](CTarvoOptionInfo& o, Archive& ar) { o.Serialize(ar); }},
        {"ReadOld", 28, [](CTarvoOptionInfo& o, Archive& ar) { o.ReadOld(ar); }},
        {"ReadOldest", 24, [](CTarvoOptionInfo& o, Archive& ar) { o.ReadOldest(ar); }},
    };
    const LeBytes longest = LeBytes().I32(0).I32(4).I32(1).F64(9.80665).I32(0).I32(0).I32(0);
    for (const auto& r : readers) {
        for (std::size_t length = 0; length < r.size; ++length) {
            Archive in(std::span<const std::uint8_t>(longest.bytes()).first(length));
            CTarvoOptionInfo info;
            try {
                r.read(info, in);
                ADD_FAILURE() << r.reader << " read " << length << " bytes without complaint";
            } catch (const ArchiveException& e) {
                EXPECT_EQ(e.cause(), ArchiveException::Cause::EndOfFile) << r.reader << " at " << length;
            }
        }
    }
}

TEST(TarvoOptionInfo, ApplyToGlobalsCopiesEditionUnitsAndGravityUnchecked) {
    test_support::GlobalsScope restore;
    CTarvoOptionInfo info = Custom();
    info.m_nCodeEdition = 7;  // out of range: kept as it is
    info.ApplyToGlobals();
    EXPECT_EQ(g_CodeEdition, 7);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_EQ(g_Gravity, 9.8);
}

}  // namespace
}  // namespace pier
