// The two trees of the main window: their items, parents, images and the lists that drive the
// re-dispatch and the refresh of the result images.

#include "pier/ui/frame/tree_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace pier::ui {
namespace {

// Any list whose elements have a parent field will do, so both trees share this count. A root is
// marked by a negative parent; parent 0 already means a child of item 0.
template <class Items>
int CountRoots(const Items& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& item) { return item.parent < 0; }));
}

TEST(TreeItems, TheInputTreeHasItsEightySixItemsUnderTenRoots) {
    const auto items = InputItems();
    ASSERT_EQ(items.size(), 86u);
    EXPECT_EQ(CountRoots(items), 10);
    // The strictly smaller parent index rules out cycles and items that are their own parent, and
    // lets a tree be built in one forward pass with each parent in place before its children.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A parent comes before its children and is a group.
        if (items[i].parent >= 0) {
            EXPECT_LT(items[i].parent, static_cast<int>(i));
            EXPECT_EQ(items[static_cast<std::size_t>(items[i].parent)].image, kImageGroup) << i;
        }
    }
    struct Label {
        int item;
        const char* text;
        int parent;
        TreeImage image;
    };
    const Label labels[] = {
        {0, "設計条件", -1, kImageGroup},
        {9, "概算工費", -1, kImageCalc},
        {17, "段差背面土圧", 0, kImageInput},
        {28, "梁・柱部の構造寸法", 1, kImageInput},
        {53, "曲げーメントに対する照査", 49, kImageCalc},  // as the program labels it
        {63, "材質／許容応力度", 5, kImageGroup},
        {64, "杭径／杭配置", 5, kImageInput},
        {74, "フーチングの設計用段差背面土圧", 6, kImageInput},
        {85, "計算実行", 8, kImageCalc},
    };
    for (const Label& l : labels) {
        EXPECT_STREQ(items[static_cast<std::size_t>(l.item)].label, l.text);
        EXPECT_EQ(items[static_cast<std::size_t>(l.item)].parent, l.parent);
        EXPECT_EQ(items[static_cast<std::size_t>(l.item)].image, l.image);
    }
}

TEST(TreeItems, TwentyThreeItemsAreDispatchedAgainAfterEveryUpdate) {
    // The set drops duplicates, so the size check proves that 23 different items are listed. Their
    // order here carries no meaning.
    const std::set<int> listed{28, 29, 82, 80, 81, 83, 48, 56, 57, 60, 62, 64, 65, 72, 73, 74, 75, 77, 78, 79, 84, 85, 9};
    ASSERT_EQ(listed.size(), 23u);
    // The range runs one past each end of the 86 items: -1 stands for no selection and 86 follows
    // the last index, 85. Both must give false.
    for (int item = -1; item <= 86; ++item) EXPECT_EQ(IsRedispatchedItem(item), listed.count(item) == 1) << item;
}

TEST(TreeItems, TheResultTreeHasItsSixtyThreeSectionsAndTheirFirstImages) {
    const auto items = ResultItems();
    ASSERT_EQ(items.size(), 63u);
    EXPECT_EQ(CountRoots(items), 11);
    EXPECT_STREQ(items[0].label, "§1.入力データ");
    EXPECT_STREQ(items[9].label, "§10.数量計算");
    EXPECT_STREQ(items[10].label, "§11.概算工費");
    // Each chapter node carries the number the printed report gives its chapter, §1 … §11 in order.
    for (int chapter = 0; chapter <= 10; ++chapter) {
        const std::string label = items[static_cast<std::size_t>(chapter)].label;
        // rfind with position 0 matches only at the very start of the label. The closing dot
        // matters: without it "§1" would also accept "§10" and "§11".
        EXPECT_EQ(label.rfind("§" + std::to_string(chapter + 1) + ".", 0), 0u)
            << label << " is not numbered as the report prints chapter " << chapter + 1;
    }
    EXPECT_STREQ(items[62].label, "9-4.計算結果集計");
    EXPECT_EQ(items[47].parent, 44);
    // Items 9 and 10 are chapters but not groups: they carry a result state of their own and so
    // start with the image for no results.
    const std::set<int> groups{2, 3, 4, 5, 6, 7, 8, 19, 20, 33, 34, 44, 45, 46};
    for (int item = 0; item < 63; ++item) {
        const TreeImage expected = item <= 1 ? kImageResults : groups.count(item) ? kImageGroup : kImageNoResults;
        EXPECT_EQ(InitialResultImage(item), expected) << item;
    }
}

TEST(TreeItems, TheRefreshVisitsEveryTestedSectionOnceInItsOrder) {
    const auto order = ResultRefreshOrder();
    // The order is that of the list except that 9 and 10 come last. The 47 entries, the 14 groups
    // and the items 0 and 1, which show results from the start, add up to the 63 items. Comparing
    // whole vectors catches a wrong order, a gap and a repeat alike.
    const std::vector<int> expected{11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28,
                                    29, 30, 31, 32, 35, 36, 37, 38, 39, 40, 41, 42, 43, 47, 48, 49,
                                    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 9,  10};
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), expected);
    for (int item : order) {
        const ResultTest test = ResultItems()[static_cast<std::size_t>(item)].test;
        EXPECT_NE(test, ResultTest::Always);
        EXPECT_NE(test, ResultTest::Group);
    }
}

}  // namespace
}  // namespace pier::ui
