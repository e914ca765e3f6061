// The form-id map: the 76 forms of the program, and the empty form for every other id.

#include "pier/ui/frame/form_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pier::ui {
namespace {

// Checks the table that ties form ids to class names, by its size, order and both ends, and then
// the two lookups by id, which must agree on whether an id is mapped and give CDummyFrame for one
// that is not.
TEST(FormMap, HoldsTheSeventySixFormsInAscendingOrder) {
    const auto map = FormMap();
    ASSERT_EQ(map.size(), 76u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (i > 0) {
            // Strictly less, so a duplicate id fails as well as a misplaced one.
            EXPECT_LT(map[i - 1].id, map[i].id);
        }
        names.insert(map[i].className);
    }
    EXPECT_EQ(names.size(), 76u) << "one class per id";
    EXPECT_EQ(map.front().id, 128);
    EXPECT_EQ(map.back().id, 837);
}

TEST(FormMap, NamesTheClassOfAnIdAndTheEmptyFormOtherwise) {
    struct Case {
        int id;
        const char* name;
        bool mapped;
    };
    // 127 and 838 sit one step outside the ends 128 and 837, while 158 lies between them without
    // an entry, so being within the range is not enough.
    const Case cases[] = {
        {128, "CFDataFootingLV2Option", true}, {150, "CFDataTitle", true},      {378, "CFDataSafeCalc", true},
        {446, "CDisplayViewForm", true},        {497, "CFDataNothing", true},    {566, "CFDataShoeSeatCalc", true},
        {793, "CFDataFootingLV2FoundReactH14", true}, {837, "CFDataBeamYieldData", true},
        // Any other id, the empty form's own among them.
        {0, "CDummyFrame", false},    {158, "CDummyFrame", false}, {9999, "CDummyFrame", false},
        {-1, "CDummyFrame", false},   {127, "CDummyFrame", false}, {838, "CDummyFrame", false},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(FormClassName(c.id), c.name) << c.id;
        EXPECT_EQ(IsMappedForm(c.id), c.mapped) << c.id;
    }
}

}  // namespace
}  // namespace pier::ui
