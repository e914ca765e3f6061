// What saving writes: a document whose numbers are all finite as it stands; otherwise what the
// document's copy makes of the result groups that hold a number that is not finite (every group,
// when one stands outside them), from the document written with those numbers as 0.0. The store
// itself is only ever asked to write.

#include "platform/core/saved_bytes.h"

#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::Archive;
using WrittenBytes = std::vector<std::uint8_t>;

constexpr std::int32_t kStability = 0x1, kCost = 0x4, kAll = 0x7;

// A document of three numbers: an input outside every group, a stability result, and a cost
// amount inside the quantities' group (the innermost group counts).
struct Document {
    double input = 2.0;
    double stability = 3.0;
    double cost = 5.0;
    int stores = 0;

    void Store(Archive& ar) {
        ++stores;
        ar << input;
        {
            const Archive::ResultGroup group(ar, kStability);
            ar << stability;
        }
        const Archive::ResultGroup quantities(ar, 0x2);
        const Archive::ResultGroup amounts(ar, kCost);
        ar << cost;
    }
};

WrittenBytes Doubles(std::initializer_list<double> values) {
    Archive ar;
    for (double v : values) ar << v;
    return ar.Bytes();
}

TEST(SavedBytes, ANumberThatIsNotFiniteHasItsOwnGroupWrittenAsNotCalculated) {
    const struct {
        const char* what;
        double Document::*planted;
        std::int32_t groups;  // what the copy is asked to drop; -1: no copy asked
        WrittenBytes written;        // what the copy is handed
    } cases[] = {
        {"every number finite", nullptr, -1, {}},
        {"a cost amount", &Document::cost, kCost, Doubles({2.0, 3.0, 0.0})},
        {"a stability result", &Document::stability, kStability, Doubles({2.0, 0.0, 5.0})},
        {"a number outside every group", &Document::input, kAll, Doubles({0.0, 3.0, 5.0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        if (c.planted != nullptr) doc.*c.planted = INFINITY;
        std::int32_t asked = -1;
        WrittenBytes handed;
        const platform::SavedBytes saved = platform::BytesToSave(
            [&](Archive& ar) { doc.Store(ar); }, kAll, [&](const WrittenBytes& written, std::int32_t groups) {
                asked = groups;
                handed = written;
                return platform::SavedBytes{{0x42}, {"概算工費"}};
            });
        EXPECT_EQ(asked, c.groups) << "the copy was asked to drop other results";
        if (c.groups < 0) {
            EXPECT_EQ(saved.bytes, Doubles({2.0, 3.0, 5.0}));
            EXPECT_TRUE(saved.droppedResults.empty());
        } else {
            EXPECT_EQ(handed, c.written) << "the copy was not handed the document with the number as 0.0";
            EXPECT_EQ(saved.bytes, WrittenBytes{0x42}) << "the file does not get the copy's bytes";
            EXPECT_EQ(saved.droppedResults, std::vector<std::string>{"概算工費"});
        }
        if (c.planted != nullptr) EXPECT_TRUE(std::isinf(doc.*c.planted)) << "the document itself was changed";
    }
}

TEST(SavedBytes, WithoutACopyANumberThatIsNotFiniteFailsTheSave) {
    Document doc;
    doc.cost = NAN;
    EXPECT_THROW(platform::BytesToSave([&](Archive& ar) { doc.Store(ar); }, kAll, {}), platform::NotStorableNumber);
}

}  // namespace
