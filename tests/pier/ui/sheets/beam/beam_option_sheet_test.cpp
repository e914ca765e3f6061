// The cap beam's option sheet without a window: what each edition enables, the range following the
// level-2 check box without losing its value, and the block handed back whole.

#include "pier/ui/sheets/beam/beam_option_sheet.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

TEST(BeamOptionSheet, EachEditionEnablesItsOwnOptions) {
    const struct {
        int edition;
        bool shearOptions, level2Check, range;
    } cases[] = {
        {0, true, false, false}, {1, true, false, false}, {2, true, false, false},  // S55.5, H2.2, H6.2
        {3, false, true, true},  {4, false, true, true},                            // H8.12, H14.3
    };
    for (const auto& c : cases) {
        ui::BeamOptionBlock block;
        block.level2 = 1;
        BeamOptionSheetPresenter p;
        p.CopyIn(block, c.edition);
        EXPECT_EQ(p.EditionShearOptionsEnabled(), c.shearOptions) << c.edition;
        EXPECT_EQ(p.Level2CheckEnabled(), c.level2Check) << c.edition;
        EXPECT_EQ(p.Level2RangeEnabled(), c.range) << c.edition;
    }
}

TEST(BeamOptionSheet, ClearingTheLevel2CheckDisablesTheRangeAndKeepsIt) {
    ui::BeamOptionBlock block;
    block.level2 = 1;
    block.level2Scope = 2;
    block.deepBeam = 1;
    block.halfHShear = 1;
    BeamOptionSheetPresenter p;
    p.CopyIn(block, 4);
    p.SetLevel2(false);
    EXPECT_FALSE(p.Level2RangeEnabled());
    EXPECT_EQ(p.Result().level2, 0);
    EXPECT_EQ(p.Result().level2Scope, 2);
    // Options the edition disables go back as they came.
    EXPECT_EQ(p.Result().deepBeam, 1);
    EXPECT_EQ(p.Result().halfHShear, 1);
    p.SetLevel2(true);
    EXPECT_TRUE(p.Level2RangeEnabled());
}

}  // namespace
}  // namespace pier
