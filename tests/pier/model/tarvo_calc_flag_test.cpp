#include "pier/model/tarvo_calc_flag.h"

#include "platform/core/archive.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace pier {
namespace {

using platform::Archive;
using platform::ArchiveException;
using test_support::LeBytes;

// Each flag holds a value of its own, so that the stream order shows in the bytes.
CTarvoCalcFlag Numbered() {
    CTarvoCalcFlag flags;
    flags.m_nVersion = 7;
    flags.m_bDirectStability = 1;
    flags.m_bGroundReaction = 2;
    flags.m_bFootingMoment1 = 3;
    flags.m_bFootingShear1 = 4;
    flags.m_bFootingMoment2 = 5;
    flags.m_bFootingShear2 = 6;
    flags.m_bFootingSlab = 7;
    flags.m_bVolume = 8;
    flags.m_bCost = 9;
    flags.m_bPileStability = 10;
    return flags;
}

void ExpectFlags(const CTarvoCalcFlag& f, std::int32_t version, std::array<std::int32_t, 10> values) {
    EXPECT_EQ(f.m_nVersion, version);
    const std::array<std::int32_t, 10> actual{f.m_bDirectStability, f.m_bGroundReaction, f.m_bFootingMoment1,
                                              f.m_bFootingShear1,   f.m_bFootingMoment2, f.m_bFootingShear2,
                                              f.m_bFootingSlab,     f.m_bVolume,         f.m_bCost,
                                              f.m_bPileStability};
    EXPECT_EQ(actual, values);
}

TEST(TarvoCalcFlag, WritesVersionZeroThenTheTenFlagsIn44Bytes) {
    CTarvoCalcFlag flags = Numbered();
    Archive out;
    flags.Serialize(out);
    LeBytes expected;
    expected.I32(0);
    for (std::int32_t v = 1; v <= 10; ++v) expected.I32(v);
    EXPECT_EQ(out.Bytes().size(), 44u);
    EXPECT_EQ(out.Bytes(), expected.bytes());
    EXPECT_EQ(flags.m_nVersion, 0);
}

TEST(TarvoCalcFlag, AllElevenValuesSurviveReadingAndCopying) {
    LeBytes stored;
    stored.I32(3);
    for (std::int32_t v = 1; v <= 10; ++v) stored.I32(v);
    Archive in(stored);
    CTarvoCalcFlag read;
    read.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    ExpectFlags(read, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

    CTarvoCalcFlag copy;
    copy.CopyFrom(read);
    ExpectFlags(copy, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

// Before 4.11 quantities and cost come ahead of slab and pile stability, which exist from 3.00.
TEST(TarvoCalcFlag, OldLayoutConsumesTenValuesAndKnowsSlabAndPileFrom300) {
    LeBytes stored;
    for (std::int32_t v = 1; v <= 10; ++v) stored.I32(v);
    const struct {
        std::int32_t fileVersion;
        std::int32_t slab, pile;
    } cases[] = {{299, 0, 0}, {210, 0, 0}, {300, 9, 10}, {410, 9, 10}};
    for (const auto& c : cases) {
        CTarvoCalcFlag flags;
        flags.m_nVersion = 5;
        flags.m_bFootingSlab = 1;
        flags.m_bPileStability = 1;
        Archive in(stored);
        flags.ReadOld(in, c.fileVersion);
        EXPECT_EQ(in.Remaining(), 0u) << c.fileVersion;
        ExpectFlags(flags, 0, {1, 2, 3, 4, 5, 6, c.slab, 7, 8, c.pile});
    }
}

TEST(TarvoCalcFlag, BothLayoutsCutShortRaiseEndOfFile) {
    LeBytes stored;
    for (std::int32_t v = 0; v <= 10; ++v) stored.I32(v);
    const std::span<const std::uint8_t> bytes = stored;
    for (std::size_t length = 0; length < 44; ++length) {
        for (bool old : {false, true}) {
            if (old && length >= 40) continue;
            Archive in(bytes.first(length));
            CTarvoCalcFlag flags;
            try {
                old ? flags.ReadOld(in, 300) : flags.Serialize(in);
                ADD_FAILURE() << (old ? "ReadOld" : "Serialize") << " read " << length << " bytes";
            } catch (const ArchiveException& e) {
                EXPECT_EQ(e.cause(), ArchiveException::Cause::EndOfFile);
            }
        }
    }
}

}  // namespace
}  // namespace pier
