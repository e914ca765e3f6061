// The centre offsets both programs' centre position dialogs edit: the range −1000 to 1000 with both
// ends allowed, each offset into its own value, and the hand-on only while both are in range.

#include <gtest/gtest.h>

#include "../../fields/fake_field_host.h"
#include "common/ui/dialogs/structure/center_offset_fields.h"

namespace {

constexpr int kIdX = 11, kIdY = 12;

TEST(CenterOffsetFields, EachOffsetIsHandedOnWithinItsRangeAndIntoItsOwnValue) {
    struct Case {
        int id;
        const char* typed;
        bool accepted;
        double x, y;  // after the value
    };
    int handedOn = 0;
    structure_dialogs::CenterOffsetFields offsets(kIdX, kIdY, [&handedOn] { ++handedOn; });
    offsets.CopyIn({0.25, -0.5});
    FakeFieldHost host(offsets.Fields());
    offsets.Fields().Open();
    const Case cases[] = {
        {kIdX, "-1000", true, -1000.0, -0.5},   // the lower end is allowed
        {kIdY, "1000", true, -1000.0, 1000.0},  // and the upper one
        {kIdX, "1.5", true, 1.5, 1000.0},
        {kIdY, "-2.75", true, 1.5, -2.75},
    };
    int expectedHandOns = 0;
    for (const Case& c : cases) {
        host.Type(c.id, c.typed);
        EXPECT_EQ(host.LeaveTo(c.id, c.id == kIdX ? kIdY : kIdX), c.accepted) << c.typed;
        expectedHandOns += c.accepted ? 1 : 0;
        EXPECT_EQ(offsets.X(), c.x) << "X after " << c.typed;
        EXPECT_EQ(offsets.Y(), c.y) << "Y after " << c.typed;
        EXPECT_EQ(handedOn, expectedHandOns) << "after " << c.typed;
    }
    host.Type(kIdX, "1000.5");
    EXPECT_FALSE(host.LeaveTo(kIdX, kIdY)) << "1000.5 lies outside the range";
    EXPECT_EQ(handedOn, expectedHandOns) << "a refused value must not reach the model";
}

}  // namespace
