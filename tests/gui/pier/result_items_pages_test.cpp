// Every result item the result tree marks as having results shows its pages in the result pane: on
// each of the report's fixture documents the user picks every such item in turn and reads a page
// with the report's ink on it, never the empty grey of an item without pages.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/tree_items.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"
#include "platform/ui/wx_text.h"

namespace result_items_pages_test {

using namespace pier::ui;

class ResultItemsPages : public result_pane_test::ResultPaneTest,
                         public ::testing::WithParamInterface<const char*> {
protected:
    ResultItemsPages() : ResultPaneTest(GetParam()) {}
};

TEST_P(ResultItemsPages, EveryItemMarkedAvailableShowsItsPages) {
    ASSERT_TRUE(frame_);
    const auto available = frame_->PierDocument()->DisplayItems();
    std::vector<std::string> empty;
    int shown = 0;
    for (int item = 0; item < kResultItemCount; ++item) {
        if (available[static_cast<std::size_t>(item)].m_nAvailable == 0) continue;
        CDisplayViewFormView* view = ShowResultItem(item);
        ASSERT_NE(view, nullptr) << "item " << item;
        const wxString label = frame_->TabFrame()->ResultTree()->GetItemText(frame_->TabFrame()->ResultItem(item));
        const std::string at = "item " + std::to_string(item) + " " + label.utf8_string();
        ++shown;
        if (view->Preview().PageInfo().hasPages != 1 || view->Preview().PageInfo().pageCount < 1) {
            empty.push_back(at + ": no pages");
            continue;
        }
        // The first page carries the report's ink: its header, headings and text.
        if (InkOf(*view->PageArea()) < 300) empty.push_back(at + ": a blank page");
    }
    EXPECT_GT(shown, 20);
    for (const std::string& item : empty) ADD_FAILURE() << item;
}

// Shot (ZW_SHOTS): result_marks_bb_dropped.

// The footing's check of section B-B is on but holds no results (the results were dropped since):
// its item is not marked, and every item that is marked shows its pages.
using ResultItemMarks = result_pane_test::ResultPaneTest;

TEST_F(ResultItemMarks, ACheckThatIsOnButHoldsNoResultsIsNotMarked) {
    ASSERT_TRUE(frame_);
    pier::CVelquinDoc& doc = *frame_->PierDocument();
    constexpr int kBendingBB = 36, kSection = 1, kLevel1 = 1;
    ASSERT_EQ(doc.DisplayItems()[kBendingBB].m_nAvailable, 1);
    int dropped = 0;
    for (int side = 0; side < 2; ++side)
        for (std::ptrdiff_t i = 0;; ++i) {
            CRcPosition* position = pier::calc::GetFootingCheckPosition(doc.GetModel(), 0, kSection, side, i, kLevel1);
            if (position == nullptr) break;
            dropped += static_cast<int>(position->DeleteResults());
        }
    ASSERT_GT(dropped, 0);
    ASSERT_NE(pier::calc::GetMomentRootState(doc.GetModel(), kSection, -1, kLevel1), 0);
    frame_->TabFrame()->Navigation().OnUpdate();  // what a change of the document runs
    guitest::PumpEvents();
    EXPECT_EQ(doc.DisplayItems()[kBendingBB].m_nAvailable, 0);
    EXPECT_EQ(frame_->TabFrame()->ResultTree()->GetItemImage(frame_->TabFrame()->ResultItem(kBendingBB)),
              kImageNoResults);
    // Section A-A keeps its results and its pages.
    CDisplayViewFormView* view = ShowResultItem(35);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GT(InkOf(*view->PageArea()), 300);
    frame_->TabFrame()->ResultTree()->EnsureVisible(frame_->TabFrame()->ResultItem(kBendingBB));
    guitest::SaveShot(*frame_, "result_marks_bb_dropped");
}

INSTANTIATE_TEST_SUITE_P(ReportFixtures, ResultItemsPages,
                         ::testing::Values("direct_si_ed4", "pile_si_ed4", "direct_gravity_ed2", "pile_gravity_ed4"));

}  // namespace result_items_pages_test
