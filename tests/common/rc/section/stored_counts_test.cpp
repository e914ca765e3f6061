// Counts read from a document that drive the level-2 calculations bar by bar and strip by strip:
// each is read back up to the largest value the program writes, and refused beyond it (or below 0)
// with the archive's exception, so that a damaged document cannot keep a calculation running.

#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_steel_bar_position.h"
#include "platform/core/archive.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using platform::ArchiveException;

struct StoredCount {
    const char* what;
    std::int64_t largest;  // the largest the program writes
    bool negativeWritable;  // false where no negative count can be written (a list's length)
    // The bytes of a record holding the count, and a read of such bytes into a fresh record.
    std::function<std::vector<std::uint8_t>(std::int64_t)> store;
    std::function<void(const std::vector<std::uint8_t>&)> load;
};

template <class Record>
std::function<void(const std::vector<std::uint8_t>&)> LoadInto() {
    return [](const std::vector<std::uint8_t>& bytes) {
        Record record;
        platform::Archive ar(bytes);
        record.Serialize(ar);
    };
}

template <class Record>
std::function<std::vector<std::uint8_t>(std::int64_t)> StoreWith(std::function<void(Record&, std::int64_t)> set) {
    return [set](std::int64_t n) {
        Record record;
        set(record, n);
        return test_support::StoreRecord(record);
    };
}

std::vector<StoredCount> Counts() {
    using Ring = CRcSteelBarKobanInfo;
    auto ring = [](std::int32_t Ring::*field) {
        return StoreWith<Ring>([field](Ring& r, std::int64_t n) { r.*field = static_cast<std::int32_t>(n); });
    };
    return {
        {"bars of a rectangle layer", kMaxLayerBarCount, true,
         StoreWith<CRcSteelBarRectangleInfo>([](auto& l, std::int64_t n) { l.SetBarCount(static_cast<int>(n)); }),
         LoadInto<CRcSteelBarRectangleInfo>()},
        {"bars of a bar circle", kMaxLayerBarCount, true,
         StoreWith<CRcSteelBarCircleInfo>([](auto& l, std::int64_t n) { l.SetBarCount(static_cast<int>(n)); }),
         LoadInto<CRcSteelBarCircleInfo>()},
        {"spaces of an arc", kMaxLayerBarCount, true, ring(&Ring::m_nSpacesPerArc), LoadInto<Ring>()},
        {"bars on the arcs", kMaxLayerBarCount, true, ring(&Ring::m_nArcBars), LoadInto<Ring>()},
        {"bars on a vertical part", kMaxLayerBarCount, true, ring(&Ring::m_nVerticalBars), LoadInto<Ring>()},
        {"bars on a horizontal part", kMaxLayerBarCount, true, ring(&Ring::m_nHorizontalBars), LoadInto<Ring>()},
        {"bar positions of a layer", kMaxLayerBarCount, false,
         StoreWith<CRcSteelBarSuitePosition>([](auto& l, std::int64_t n) { l.SetBarCount(static_cast<int>(n)); }),
         LoadInto<CRcSteelBarSuitePosition>()},
        {"level-2 strips", kMaxStripCount, true,
         StoreWith<CRcSegmentBase>([](auto& s, std::int64_t n) { s.m_nStripCount = static_cast<std::int32_t>(n); }),
         LoadInto<CRcSegmentBase>()},
    };
}

TEST(StoredCounts, ReadUpToTheLargestTheProgramWritesAndRefusedBeyond) {
    // The dialogs accept up to 30000 bars or divisions; a rounded ring's arcs hold four times its
    // divisions. The options form accepts 10 to 9999 strips.
    EXPECT_EQ(kMaxLayerBarCount, 120000);
    EXPECT_EQ(kMaxStripCount, 9999);
    for (const StoredCount& c : Counts()) {
        SCOPED_TRACE(c.what);
        for (const std::int64_t n : {std::int64_t{0}, c.largest}) EXPECT_NO_THROW(c.load(c.store(n))) << n;
        std::vector<std::int64_t> refused{c.largest + 1};
        if (c.negativeWritable) refused.push_back(-1);
        for (const std::int64_t n : refused) {
            try {
                c.load(c.store(n));
                ADD_FAILURE() << n << " was accepted";
            } catch (const ArchiveException& e) {
                EXPECT_EQ(e.cause(), ArchiveException::Cause::Generic) << n;
            }
        }
    }
}

}  // namespace
