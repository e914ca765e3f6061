// What the wall's bending dialog and result page show without a window: the section grid of each,
// the dialog's buttons and first-step refusals by edition, the side view's scale and corners worked
// by hand, and the shear-case detail refused on an empty row.

#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/sheets/wall/wall_moment_display.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace wall_moment_display_test {

using namespace abutment::ui;

// The wall base and one section change at 3.25 m that fails.
void TwoSections(abutment::CAbutTWallInfo& wall) {
    wall.SetSection(abutment::CAbutTWallInfo::CreateSectionRoot(0), 0);
    auto change = abutment::CAbutTWallInfo::CreateSectionRoot(1);
    change->GetBentBarArrangement()->m_dValues[0] = 3.25;
    wall.SetSection(std::move(change), 1);
    wall.StoreSectionCheck(0, 1);
    wall.StoreSectionCheck(1, 1);
    wall.GetMomentRoot(1)->SetNgCount(1);
}

TEST(WallMomentDisplay, TheDialogMarksTheNextSectionUncalculatedAndThePageDoesNot) {
    abutment::CAbutTWallInfo wall;
    forms::GridCells empty = BuildWallSectionGrid(wall, true);
    EXPECT_EQ(empty.Rows(), 6);
    EXPECT_EQ(empty.Text(1, 1), "(未計算)");
    EXPECT_EQ(empty.Text(1, 2), "-");
    EXPECT_EQ(empty.Text(2, 1), "");
    TwoSections(wall);
    forms::GridCells dialog = BuildWallSectionGrid(wall, true);
    EXPECT_EQ(dialog.Text(1, 1), "壁基部 ～ 3.250 m");
    EXPECT_EQ(dialog.Text(2, 1), "3.250 m ～ 橋座位置");
    EXPECT_EQ(dialog.Text(1, 2), "OK");
    EXPECT_EQ(dialog.Text(2, 2), "OUT");
    EXPECT_EQ(dialog.Cell(2, 2)->backColour, forms::kGridRed);
    EXPECT_EQ(dialog.Text(3, 1), "(未計算)");
    forms::GridCells page = BuildWallSectionGrid(wall, false);
    EXPECT_EQ(page.Rows(), 6);
    EXPECT_EQ(page.Text(3, 1), "");
}

TEST(WallMomentDisplay, ButtonsAndTheFirstStepFollowTheEdition) {
    EXPECT_TRUE(WallMomentButtonsAt(3, 2, 2).calculate);
    EXPECT_FALSE(WallMomentButtonsAt(4, 2, 2).calculate);
    EXPECT_FALSE(WallMomentButtonsAt(2, 2, 3).calculate);
    EXPECT_TRUE(WallMomentButtonsAt(1, 2, 4).calculate);
    EXPECT_TRUE(WallMomentButtonsAt(2, 2, 2).bars);
    EXPECT_FALSE(WallMomentButtonsAt(3, 2, 2).bars);
    EXPECT_EQ(WallSectionRequest(0, 0, 4), "");
    EXPECT_EQ(WallSectionRequest(1, 1, 3), "適用道示が平成8年12月以降では断面変化できません");
    EXPECT_EQ(WallSectionRequest(10, 10, 2), "これ以上断面変化できません");
    EXPECT_EQ(WallSectionRequest(9, 9, 2), "");
    EXPECT_EQ(WallSectionRequest(3, 1, 2), "-");
}

// Frame 80 × 60 mm, a line 2.8 mm; Hw 6.0, HP 1.5, BS 1.0, BP 0.5, BW 1.5 m.
// Dialog: k = min((600 − 28 − 15) / 6, (800 − 30 − 28 − 25) / 1.5) = min(92.833, 478) = 92.833;
// X0 = 28 + (717 − 1.5 · 92.833) / 2 + 25 + 15 = 356.875; seat 4.5 · 92.833 = 417.75.
// Result page: k = (600 − 15) / 6 = 97.5.
TEST(WallMomentDisplay, SideViewScaleAndCornersAsWorkedByHand) {
    WallSideViewInput in;
    in.frameWidth = 800.0;
    in.frameHeight = 600.0;
    in.lineHeight = 28.0;
    in.hw = 6.0;
    in.hp = 1.5;
    in.bs = 1.0;
    in.bp = 0.5;
    in.bw = 1.5;
    const WallSideView v = LayoutWallSideView(in, true);
    EXPECT_NEAR(v.scale, 92.8333, 1e-4);
    EXPECT_NEAR(v.originX, 356.875, 1e-3);
    EXPECT_NEAR(v.seatY, 417.75, 1e-3);
    EXPECT_NEAR(v.outline[3][0], 356.875 + 92.8333, 1e-3);  // the seat's back edge
    EXPECT_NEAR(v.outline[4][1], 557.0, 1e-3);             // the parapet top: 6 · 92.833
    EXPECT_NEAR(v.barX[0], 356.875 + 9.2833, 1e-3);
    EXPECT_NEAR(v.barX[1], 356.875 + 1.4 * 92.8333, 1e-3);
    EXPECT_NEAR(v.barTop, 409.75, 1e-3);
    EXPECT_EQ(v.dimension, "4500");
    EXPECT_NEAR(LayoutWallSideView(in, false).scale, 97.5, 1e-9);
    in.hw = 0.0;
    EXPECT_EQ(LayoutWallSideView(in, true).scale, 0.0) << "nothing without a wall";
}

TEST(WallMomentDisplay, TheShearCaseDetailIsRefusedOnAnEmptyRow) {
    platform::RecordingMessageService recorder;
    platform::ScopedMessageService scoped(recorder);
    EXPECT_EQ(WallShearCaseAt(3, 2), 1);
    EXPECT_EQ(WallShearCaseAt(4, 2), -1);
    ASSERT_EQ(recorder.Shown().size(), 1u);
    EXPECT_EQ(recorder.Shown()[0].text, "この位置は表示できません");
    EXPECT_EQ(recorder.Shown()[0].icon, platform::MessageIcon::Warning);
}

}  // namespace wall_moment_display_test
