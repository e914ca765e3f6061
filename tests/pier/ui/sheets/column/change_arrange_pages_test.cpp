// The bar pages of a section change without a window: the tabs by the symmetry options, the grid's
// rows, locks and cyan cells, the bar count's range ("配筋の設定"), a new bar updating As and p at
// once, and OK refused while a cell edit is open.

#include "common/model/globals.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/ui/sheets/column/change_arrange_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace change_arrange_pages_test {

using pier::ChangeArrangePage;
using pier::ChangeArrangeSheetPresenter;

constexpr double kD25 = 506.7;  // mm² per bar (the SI bar table)
const fields::FocusPlace kOnGrid{fields::FocusPlace::Control, 1525};

TEST(ChangeArrangeTabs, PagesAndFacesBySymmetry) {
    using Tabs = std::vector<std::pair<std::string, int>>;
    // Flattens the tabs to caption and face pairs, so one comparison checks their number, order,
    // wording and face together.
    const auto tabs = [](bool axis, bool perp) {
        Tabs t;
        for (const auto& tab : pier::ChangeArrangeTabs(axis, perp)) t.emplace_back(tab.caption, tab.face);
        return t;
    };
    // A symmetric pair of faces shares one tab, which carries the lower face number: 0 stands for
    // 0 and 1, 2 stands for 2 and 3. The first flag joins the former pair, the second the latter,
    // independently.
    EXPECT_EQ(tabs(true, true), (Tabs{{"起・終点側", 0}, {"左・右側", 2}}));
    EXPECT_EQ(tabs(true, false), (Tabs{{"起・終点側", 0}, {"左側", 2}, {"右側", 3}}));
    EXPECT_EQ(tabs(false, true), (Tabs{{"終点側", 0}, {"起点側", 1}, {"左・右側", 2}}));
    EXPECT_EQ(tabs(false, false), (Tabs{{"終点側", 0}, {"起点側", 1}, {"左側", 2}, {"右側", 3}}));
}

class ChangeArrange : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the globals and bar table scopes already
    // stand when the unit system is written and the table is loaded.
    ChangeArrange() {
        g_UnitSystem = 1;
        LoadSteelBarTable();
        member.m_material.m_strSteelGrade = "SD345";
        auto rectangle = std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0);
        for (int face = 0; face < 4; ++face) {
            // The total area must agree with the count and area per bar set below: 10 × 506.7 =
            // 5067.0 mm² on each face.
            rc_test::AddLayer(*rectangle, face, 100.0, 10 * kD25);
            rectangle->GetBarLayer(face, 0)->SetBarCount(10);
            rectangle->GetBarLayer(face, 0)->SetBarArea(kD25);
        }
        // The record owns the section from here on and the local pointer is empty, so the tests
        // reach the layers through record.GetSection().
        record.SetSection(std::move(rectangle));
    }
    // Runs one cell entry through the page's validation and hands the edit back, because
    // ValidateEdit writes its answer into it: a refused entry has cancel set and the old text
    // restored.
    editgrid::Edit Commit(ChangeArrangePage& page, int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, kOnGrid);
        return edit;
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table{{}};
    // Declared before the scope that refers to it, so it is constructed first and destroyed after
    // it.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    // The presenters take the addresses of the member and the record. As fixture members, both
    // outlive the sheets that are local to a test.
    CRcMember member = rc_test::SectionMember();
    CRcBentStArrInfo record;
};

TEST_F(ChangeArrange, OneLayerShowsThreeRowsWithTheLowerTwoLocked) {
    // The first two flags are the symmetries. With just the first set, the pages are faces 0, 2
    // and 3, so page 1 shows face 2.
    ChangeArrangeSheetPresenter sheet(true, false, false, &member, &record);
    ASSERT_EQ(sheet.PageCount(), 3);
    ChangeArrangePage& page = sheet.Page(1);
    EXPECT_EQ(page.Face(), 2);
    const editgrid::StyledLayout grid = page.Layout();
    // One heading row plus three layer rows, although the section holds a single layer.
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(0, 1), "do(mm)");
    EXPECT_EQ(grid.Text(1, 0), "1段");
    EXPECT_EQ(grid.Text(1, 1), "100.0");
    EXPECT_EQ(grid.Text(1, 2), "D25");
    EXPECT_EQ(grid.Text(1, 3), "10");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(grid.BackOf(row, 1), editgrid::kCyan) << row;
    EXPECT_NE(grid.BackOf(1, 2), editgrid::kCyan);
    EXPECT_TRUE(page.CanEdit(1, 2));
    EXPECT_TRUE(page.CanEdit(1, 3));
    EXPECT_FALSE(page.CanEdit(1, 1));
    EXPECT_FALSE(page.CanEdit(2, 2));
    EXPECT_FALSE(page.CanEdit(3, 3));
    // Must be a fatal check, since at(2) below throws when the column has no drop-down list.
    ASSERT_TRUE(grid.dropDowns.count(2));
    EXPECT_EQ(grid.dropDowns.at(2).front(), (editgrid::DropDownItem{0, "D6"}));  // the grade's bars in table order

    // The third flag locks the existing layer too: its bar and count turn cyan and the bar list
    // disappears.
    ChangeArrangeSheetPresenter below(true, false, true, &member, &record);
    const editgrid::StyledLayout shown = below.Page(0).Layout();
    EXPECT_FALSE(below.Page(0).CanEdit(1, 2));
    EXPECT_FALSE(below.Page(0).CanEdit(1, 3));
    EXPECT_EQ(shown.BackOf(1, 2), editgrid::kCyan);
    EXPECT_EQ(shown.BackOf(3, 3), editgrid::kCyan);
    EXPECT_FALSE(shown.dropDowns.count(2));
}

TEST_F(ChangeArrange, TheBarCountIsZeroToThirtyThousand) {
    // Without symmetry the page index equals the face number, so page 2 edits the layer read back
    // as GetBarLayer(2, 0).
    ChangeArrangeSheetPresenter sheet(false, false, false, &member, &record);
    ChangeArrangePage& page = sheet.Page(2);  // 左側
    page.OnEditChanged();
    // One above the upper bound. The old count has to survive in both places, the cell text and
    // the section's layer.
    editgrid::Edit refused = Commit(page, 1, 3, "30001");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "10");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0以上30000以下 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");
    EXPECT_EQ(record.GetSection()->GetBarLayer(2, 0)->GetBarCount(), 10);

    // Zero is inside the range and gives As = 0 × 506.7 = 0.0. Accepting the entry also ends the
    // edit opened by OnEditChanged above.
    editgrid::Edit none = Commit(page, 1, 3, "0");
    EXPECT_FALSE(none.cancel);
    EXPECT_EQ(record.GetSection()->GetBarLayer(2, 0)->GetBarCount(), 0);
    EXPECT_EQ(page.AsText(), "0.0");
    EXPECT_FALSE(page.IsEditPending());
}

// As of the face: 10 D25 = 10 × 506.7 = 5067.0 mm²; 10 D29 = 10 × 642.4 = 6424.0 mm². The ratio
// p = As / (b·d) of the same face grows in the same proportion.
TEST_F(ChangeArrange, ANewBarUpdatesAsAndPAtOnce) {
    ChangeArrangeSheetPresenter sheet(true, true, false, &member, &record);
    ChangeArrangePage& page = sheet.Page(0);
    EXPECT_EQ(page.AsText(), "5067.0");
    // atof returns 0.0 for text that is no number, so the check below stops an empty ratio from
    // serving as the base of the comparison.
    const double p25 = std::atof(page.RatioText().c_str());
    ASSERT_GT(p25, 0.0);
    Commit(page, 1, 2, "D29");
    EXPECT_EQ(record.GetSection()->GetBarLayer(0, 0)->GetBarName(), "D29");
    EXPECT_EQ(page.AsText(), "6424.0");
    // The expected growth is 6424.0 / 5067.0, about 1.268. Both ratios are read back from
    // displayed text, hence the tolerance.
    EXPECT_NEAR(std::atof(page.RatioText().c_str()), p25 * 6424.0 / 5067.0, 0.001);
    Commit(page, 1, 2, "D99");  // no such bar: nothing changes
    EXPECT_EQ(page.AsText(), "6424.0");
}

TEST_F(ChangeArrange, OkWithAnOpenEditIsRefusedOnItsPage) {
    ChangeArrangeSheetPresenter sheet(false, false, false, &member, &record);
    // Opens an edit without committing it. OnOk must then fail and name this page as the failed
    // one.
    sheet.Page(3).OnEditChanged();
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 3);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "右側 の配筋の変更が未確定です");
    EXPECT_EQ(messages.Shown()[0].caption, "断面変化後の配筋");
    // A valid commit closes the pending edit, after which the same OK goes through.
    Commit(sheet.Page(3), 1, 3, "12");
    EXPECT_TRUE(sheet.Sheet().OnOk());
}

}  // namespace change_arrange_pages_test
