// The footing result sheets hand the check-position sheets copies of the command's lists, sized by
// the command's section, and take back only what the hosted sheet kept.

#include "common/rc/positions/moment_check_position.h"
#include "pier/ui/results/commands/result_command_blocks.h"

#include <gtest/gtest.h>

namespace pier::ui {
namespace result_command_blocks_test {

TEST(ResultCommandBlocks, ListsGoOverSizedAndComeBackOnlyWhereKept) {
    std::array<FootingSectionPage<CMomentCheckRoot>, 4> pages;
    for (int s = 0; s < 4; ++s) {
        pages[static_cast<std::size_t>(s)].section = s;
        pages[static_cast<std::size_t>(s)].overhang = 3.0 + s;
        pages[static_cast<std::size_t>(s)].halfColumnWidth = 1.0 + 0.5 * s;
    }
    CheckPositionSheetBlock block;
    UseResultRoots(pages, block);
    ASSERT_TRUE(block.pages[2].roots[1]);
    EXPECT_EQ(block.pages[2].roots[1]->m_dOverhang, 5.0);
    EXPECT_EQ(block.pages[2].roots[1]->m_dFaceOffset, 2.0);
    EXPECT_NE(dynamic_cast<CMomentCheckRoot*>(block.pages[2].roots[1].get()), nullptr);

    // The sheet marks one list and drops another: the dropped one keeps the command's copy.
    block.pages[2].roots[1]->m_dOverhang = 9.0;
    block.pages[3].roots[0].reset();
    pages[3].roots[0].m_dOverhang = 7.5;
    TakeResultRoots(block, pages);
    EXPECT_EQ(pages[2].roots[1].m_dOverhang, 9.0);
    EXPECT_EQ(pages[3].roots[0].m_dOverhang, 7.5);
}

}  // namespace result_command_blocks_test
}  // namespace pier::ui
