// "断面変化後の配筋の設定" (799) without a window, on a wall section per metre in gravitational units
// (H 120 cm, width 100 cm): the grids' rows and editable cells, do and pitch at their bounds, the count
// from the pitch worked by hand, the face sums rounded per layer, the active face's labels and "次へ".

#include "abutment/ui/dialogs/wall/changed_rebar_presenter.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/steel_bar_table_scope.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <memory>

namespace wall_changed_rebar_test {

using Rebar = abutment::ui::WallChangedRebarPresenter;

// Both arrangements start with the same bars: two layers on face 0 and one on face 1. Each test
// edits through the dialog and reads the result back with Changed(), so a check covers the stored
// section as well as the displayed text. Since `below` and `after` start equal, a value differs
// between them only after an edit.
class WallChangedRebar : public ::testing::Test {
protected:
    WallChangedRebar() : scoped_(recorder) {
        LoadSteelBarTable();
        for (CRcBentStArrInfo* record : {&below, &after}) {
            auto section = std::make_unique<CRcRectangleDbl>(120.0, 100.0, 0.0, 0.0);
            // The counts come first because the loops below run to GetLayerCount; the uneven 2 and
            // 1 let a mix-up of the faces show.
            section->SetLayerCount(0, 2);
            section->SetLayerCount(1, 1);
            for (int face = 0; face < 2; ++face) {
                for (int layer = 0; layer < section->GetLayerCount(face); ++layer) {
                    CRcSteelBarInfo& bars = *section->GetBarLayer(face, layer);
                    // Layer 0 lies at 10 cm and layer 1 at 15 cm, both under the 60 cm limit for
                    // do.
                    bars.SetCover(10.0 + 5.0 * layer);
                    bars.SetBarName("D25");
                    bars.SetBarArea(5.067);
                    // Eight bars agree with the 125 mm pitch over 100 cm (1000 / 125 = 8), so
                    // entering 125 again changes nothing.
                    bars.SetRealCount(8.0);
                    bars.SetBarCount(8);
                    bars.SetSpacing(125.0);
                }
            }
            record->SetSection(std::move(section));
            // The flag on `below` makes pitch the entered column of the changed section and the
            // count the computed one; EditPitch in these tests depends on it.
            record->m_nPitchInput = 1;
        }
        // The changed arrangement goes before the one below it; the final 0 selects gravitational
        // units, hence the cm in the headers.
        dialog.CopyIn({"背面", "前面"}, "SD345", after, below, 0);
    }
    CRcBase& Changed() { return *after.GetSection(); }

    // Declared before scoped_, so it is built first and destroyed last, outliving the scope that
    // refers to it.
    platform::RecordingMessageService recorder;
    CRcBentStArrInfo below, after;
    Rebar dialog;

private:
    platform::ScopedMessageService scoped_;
};

TEST_F(WallChangedRebar, GridsShowEveryLayerAndOnlyTheEnteredColumnsOfLayersAreEditable) {
    EXPECT_EQ(dialog.Headers()[1], "do(cm)");
    // One header row, two filled layers and a blank third row make 4; four layers make 1 + 4 = 5.
    EXPECT_EQ(dialog.GridRows(0, true), 4);
    Changed().SetLayerCount(0, 4);
    EXPECT_EQ(dialog.GridRows(0, true), 5) << "a face of four layers shows them all";
    Changed().SetLayerCount(0, 2);
    // Grid rows count from 1 below the header, so row 1 is layer index 0.
    EXPECT_EQ(dialog.RowTexts(0, 1, true), (std::vector<std::string>{"1段", "10.00", "D25", "8.0", "125.0"}));
    EXPECT_EQ(dialog.RowTexts(0, 3, true), std::vector<std::string>(5));
    EXPECT_EQ(dialog.ComputedColumn(), Rebar::kColCount);
    EXPECT_TRUE(dialog.CanEdit(0, 2, Rebar::kColPitch));
    EXPECT_FALSE(dialog.CanEdit(0, 2, Rebar::kColCount)) << "the count follows from the pitch";
    EXPECT_FALSE(dialog.CanEdit(0, 3, Rebar::kColDepth)) << "below the last layer";
    EXPECT_FALSE(dialog.CanEdit(1, 1, Rebar::kColLayer));
}

TEST_F(WallChangedRebar, DepthIsRefusedAtHalfTheHeightAndTakenAtZero) {
    // The upper bound is exclusive: 120 / 2 = 60.0 is itself refused, while the lower bound 0 is
    // taken.
    EXPECT_FALSE(dialog.EditDepth(0, 1, 60.0));
    ASSERT_EQ(recorder.Shown().size(), 1u);
    EXPECT_EQ(recorder.Shown()[0].text, "0.00以上60.00より小 の範囲で入力してください");
    EXPECT_EQ(recorder.Shown()[0].caption, "配筋の設定");
    EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 0)->GetCover(), 10.0);
    EXPECT_TRUE(dialog.EditDepth(0, 1, 0.0));
    EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 0)->GetCover(), 0.0);
}

TEST_F(WallChangedRebar, PitchGivesTheCountOverTheWidthAndTheFaceSumRoundedPerLayer) {
    // 100 cm × 10.0 / 125 mm = 8.0 bars; As = 8.0 × 5.067 = 40.536 cm² per layer, two layers 81.072.
    ASSERT_TRUE(dialog.EditPitch(0, 2, 125.0));
    EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 1)->GetRealCount(), 8.0);
    EXPECT_DOUBLE_EQ(Changed().GetFaceBarArea(0), 81.072);
    EXPECT_EQ(dialog.AsText(true), "81.072");
    // 150 mm: 6.667 bars, 6.6667 × 5.067 = 33.780 cm² (3 decimals), with the first layer 74.316.
    ASSERT_TRUE(dialog.EditPitch(0, 2, 150.0));
    EXPECT_NEAR(Changed().GetBarLayer(0, 1)->GetRealCount(), 6.6667, 1e-4);
    EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 1)->GetLayerArea(), 33.78);
    EXPECT_DOUBLE_EQ(Changed().GetFaceBarArea(0), 74.316);
    // The room is 100 cm × 10 = 1000 mm inclusive, so 1000.1 is just outside. Above the top the
    // message names 0.0 as the lower end, not the 1.0 named for a pitch that is too small.
    EXPECT_FALSE(dialog.EditPitch(0, 2, 1000.1));
    EXPECT_EQ(recorder.Shown().back().text, "0.0以上1000.0以下 の範囲で入力してください");
    // Zero is not divided by: the layer's count becomes 0 and its pitch cell shows a dash.
    ASSERT_TRUE(dialog.EditPitch(0, 2, 0.0));
    EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 1)->GetRealCount(), 0.0);
    EXPECT_EQ(dialog.RowTexts(0, 2, true)[Rebar::kColPitch], "-");
}

// A pitch between 0 and the arrangement dialogs' smallest (1 mm) is refused with that range, the
// layer kept: 1e-300 mm would lay 100 cm × 10 / 1e-300 = 1e303 bars. 1 mm lays 1000 bars.
TEST_F(WallChangedRebar, APitchBelowTheArrangementDialogsSmallestIsRefusedAndZeroStillClearsTheLayer) {
    // 0.99 probes just under the 1 mm limit.
    for (const double hair : {0.5, 0.99, 1e-300}) {
        EXPECT_FALSE(dialog.EditPitch(0, 2, hair)) << "a pitch of " << hair << " mm is taken";
        EXPECT_EQ(recorder.Shown().back().text, "1.0以上1000.0以下 の範囲で入力してください") << hair;
        EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 1)->GetSpacing(), 125.0) << "a refused pitch changed the layer";
        EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 1)->GetRealCount(), 8.0) << "a refused pitch changed the count";
    }
    const fields::Range smallest = Rebar::SmallestPitchOnwards(1000.0);
    EXPECT_EQ(smallest.lower, 1.0) << "the smallest pitch is the arrangement dialogs' 1 mm";
    EXPECT_EQ(smallest.upper, 1000.0);
    // 100 cm × 10 = 1000 mm of room at 1 mm: 1000 bars; As = 1000 × 5.067 = 5067.000 cm², with the
    // first layer's 8 × 5.067 = 40.536 the face holds 5107.536.
    ASSERT_TRUE(dialog.EditPitch(0, 2, 1.0));
    EXPECT_DOUBLE_EQ(Changed().GetBarLayer(0, 1)->GetRealCount(), 1000.0);
    EXPECT_DOUBLE_EQ(Changed().GetFaceBarArea(0), 5107.536);
    ASSERT_TRUE(dialog.EditPitch(0, 2, 0.0)) << "0 clears the layer as before";
    EXPECT_EQ(dialog.RowTexts(0, 2, true)[Rebar::kColPitch], "-");
}

TEST_F(WallChangedRebar, TheActiveFaceNamesTheLabelsAndNextNeedsBarsOnEveryFace) {
    EXPECT_EQ(dialog.ActiveFace(), 0);
    EXPECT_EQ(dialog.FaceLabel(0), "背面側鉄筋");
    EXPECT_TRUE(dialog.SetActiveFace(1));
    // The return value reports a change, so choosing the face already active gives false.
    EXPECT_FALSE(dialog.SetActiveFace(1));
    EXPECT_EQ(dialog.FaceLabel(1), "前面側鉄筋");
    // Face 1 has a single layer: 8 × 5.067 = 40.536.
    EXPECT_EQ(dialog.AsText(false), "40.536");
    EXPECT_TRUE(dialog.OnNext());
    // This empties face 1's only layer while face 0 keeps its bars, so one face without bars is
    // enough to stop "次へ".
    ASSERT_TRUE(dialog.EditPitch(1, 1, 0.0));
    EXPECT_FALSE(dialog.OnNext());
    EXPECT_EQ(recorder.Shown().back().text, "鉄筋が設定されていません");
}

}  // namespace wall_changed_rebar_test
