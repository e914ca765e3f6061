// The bearing sheets of the cap beam without a window: the bearing positions (count, X and d worked
// by hand, the ascending check, the line not in use) and the bearing reactions of one case (the
// columns of each kind, totals by hand, the range, the changed flag over both pages), and the rule
// that an edit the check could not look at is never stored.

#include "../../../../common/ui/fields/fake_field_host.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/ui/sheets/beam/shoe_position_page.h"
#include "pier/ui/sheets/beam/shoe_superload_page.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

// Leaving the cell for another control is the ordinary case, in which the typed value is checked
// and then stored or refused.
constexpr fields::FocusPlace kOnGrid{fields::FocusPlace::Control, 1525};
// With this and the next two places the typed text is dropped: no message, no cancel, and the cell
// goes back to its stored value.
constexpr fields::FocusPlace kNowhere{fields::FocusPlace::Nowhere, -1};
constexpr fields::FocusPlace kOnPage{fields::FocusPlace::Self, -1};
constexpr fields::FocusPlace kOnCancel{fields::FocusPlace::CancelButton, 2};

class BeamSheetTest : public testing::Test {
protected:
    // Gives an empty string when nothing was shown, because back() on an empty vector is
    // undefined; a comparison with an expected text then simply fails.
    std::string Last() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    // Declared before scoped, which refers to it, so that it is still alive when the scope ends.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
};

// ---- 支承位置の設定 ----

class ShoePositions : public BeamSheetTest {
protected:
    // Bearings at X 0, 2, 5, 9: d 2, 3, 4.
    void SetUp() override {
        CPierShoeLoadPositionArr line;
        const double xs[] = {0.0, 2.0, 5.0, 9.0};
        line.SetCount(4);
        for (int i = 0; i < 4; ++i) {
            CShoeLoadPosition p;
            p.m_dX = xs[i];
            // d is the distance from the bearing before, for example 9 − 5 = 4 for the last one.
            // The first has no predecessor and gets 0.
            p.m_dSpacing = i == 0 ? 0.0 : xs[i] - xs[i - 1];
            line.SetPosition(i, p);
        }
        // The second argument is the index of the line, the third opens the page to editing and
        // the last says whether the line is in use.
        page.CopyIn(line, 0, true, true);
        page.Open();
    }
    // The index counts from 0 while row 0 of the grid is the header, so At(2) is the bearing shown
    // in row 3.
    CShoeLoadPosition At(int i) const {
        CShoeLoadPosition p;
        page.Positions().GetPosition(i, p);
        return p;
    }
    editgrid::Edit Type(int row, int col, const std::string& text, fields::FocusPlace focus = kOnGrid) {
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, focus);
        return edit;
    }
    ShoePositionPagePresenter page;
    // Must stay below page, whose fields it takes when it is built. It is in place before SetUp
    // opens the page, and the count text can then be read from it.
    fields_test::FakeFieldHost host{page.Fields()};
};

TEST_F(ShoePositions, TheGridShowsEveryBearingAndTheFirstHasNoDistance) {
    const editgrid::StyledLayout layout = page.BuildLayout();
    // The header and four bearings.
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.cols, 3);
    EXPECT_EQ(layout.Text(0, 1), "Ｘ(m)");
    EXPECT_EQ(layout.Text(0, 2), "ｄ(m)");
    EXPECT_EQ(layout.Text(1, 2), "-");
    EXPECT_EQ(layout.Text(3, 1), "5.000");
    EXPECT_EQ(layout.Text(4, 2), "4.000");
    // The first bearing's d is locked because there is nothing to measure it from; its X stays
    // open.
    EXPECT_FALSE(page.CanEdit(1, 2));
    EXPECT_TRUE(page.CanEdit(1, 1));
    EXPECT_TRUE(page.CanEdit(2, 2));
    // Row 5 lies past the last bearing, and column 0 is not a value column, so neither can be
    // edited.
    EXPECT_FALSE(page.CanEdit(5, 1));
    EXPECT_FALSE(page.CanEdit(2, 0));
    EXPECT_EQ(host.texts[ShoePositionPagePresenter::kCount], "4");
}

// d of bearing 3 from 3 to 4: X3 = X2 + 4 = 6; bearing 4 stays at 9, its d 9 − 6 = 3.
// X of bearing 2 from 2 to 3: d2 = 3 − 0 = 3, d3 = 6 − 3 = 3.
TEST_F(ShoePositions, ADistanceMovesItsBearingOnlyAndAnXMovesNoOtherBearing) {
    // Row 3, column 2 is d of the third bearing. The page turns it into a new X and then works out
    // d of the bearing after it again, so that X and d keep agreeing.
    EXPECT_EQ(Type(3, 2, "4").text, "4.000");
    EXPECT_DOUBLE_EQ(At(2).m_dX, 6.0);
    EXPECT_DOUBLE_EQ(At(3).m_dX, 9.0);
    EXPECT_DOUBLE_EQ(At(3).m_dSpacing, 3.0);
    EXPECT_EQ(page.BuildLayout().Text(4, 2), "3.000");
    EXPECT_TRUE(page.Changed());

    EXPECT_EQ(Type(2, 1, "3").text, "3.000");
    // A new X changes the distances on both sides of the bearing: its own and that of the next
    // one.
    EXPECT_DOUBLE_EQ(At(1).m_dSpacing, 3.0);
    EXPECT_DOUBLE_EQ(At(2).m_dSpacing, 3.0);
    EXPECT_DOUBLE_EQ(At(2).m_dX, 6.0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ShoePositions, OutOfRangeValuesAreRefusedAndAnUncheckedEditIsDropped) {
    // One thousandth over the limit, the smallest step the three decimals can show.
    const editgrid::Edit refusedX = Type(2, 1, "1000000.001");
    EXPECT_TRUE(refusedX.cancel);
    EXPECT_EQ(refusedX.text, "2.000");
    EXPECT_EQ(Last(), "-1000000.000 から 1000000.000 の範囲で入力してください");
    // d may not be negative, unlike X, so a distance cannot put a bearing before its predecessor.
    EXPECT_TRUE(Type(3, 2, "-0.5").cancel);
    EXPECT_EQ(Last(), "0.000 から 1000000.000 の範囲で入力してください");
    // This X is far below that of bearing 1 and is still taken: a cell edit checks the range only,
    // and the ascending order is left to OnApply.
    EXPECT_FALSE(Type(2, 1, "-1000000").cancel);  // the bound itself
    EXPECT_DOUBLE_EQ(At(1).m_dX, -1000000.0);
    messages.Clear();
    // The focus went nowhere, to the page or to Cancel: nothing is checked and nothing is taken.
    for (const fields::FocusPlace focus : {kNowhere, kOnPage, kOnCancel}) {
        // The value is outside the range, so a check would have refused it with a message.
        const editgrid::Edit dropped = Type(3, 1, "2000000", focus);
        EXPECT_FALSE(dropped.cancel);
        EXPECT_EQ(dropped.text, "5.000");
        // Bearing 3 is still at 5.0 after bearing 2 was moved, and the dropped text has not
        // touched it.
        EXPECT_DOUBLE_EQ(At(2).m_dX, 5.0);
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ShoePositions, RaisingTheCountAddsBearingsAtZeroAndARefusedCountKeepsOkBack) {
    using P = ShoePositionPagePresenter;
    // Counts the calls of the rows-changed callback; going from 4 to 6 bearings must give one
    // call, not one for each added row.
    int refills = 0;
    page.SetOnRowsChanged([&] { ++refills; });
    host.Type(P::kCount, "6");
    // Leaving the field for this control takes the typed count into the line at once, before any
    // OK.
    EXPECT_TRUE(host.LeaveTo(P::kCount, P::kChange));
    EXPECT_EQ(page.Positions().GetCount(), 6u);
    EXPECT_DOUBLE_EQ(At(4).m_dX, 0.0);
    EXPECT_DOUBLE_EQ(At(5).m_dSpacing, 0.0);
    // The bearings already there keep their values when the count rises.
    EXPECT_DOUBLE_EQ(At(3).m_dX, 9.0);
    EXPECT_EQ(page.BuildLayout().Text(6, 1), "0.000");
    EXPECT_EQ(refills, 1);
    // Bearing 5 at 0 after bearing 4 at 9: not ascending.
    EXPECT_FALSE(page.OnApply());
    EXPECT_EQ(Last(), P::kNotAscending);

    host.Type(P::kCount, "101");
    // A refused count returns false, and the line keeps its 6 bearings.
    EXPECT_FALSE(host.LeaveTo(P::kCount, P::kGrid));
    EXPECT_EQ(Last(), "0 から 100 の範囲で入力してください");
    EXPECT_EQ(page.Positions().GetCount(), 6u);
    // Left for nowhere the count is not checked, and not taken either; OK checks it.
    host.Type(P::kCount, "-1");
    EXPECT_TRUE(host.Leave(P::kCount, kNowhere));
    EXPECT_EQ(page.Positions().GetCount(), 6u);
    messages.Clear();
    // OnApply reads the field again, so the -1 that was left unchecked is caught here although the
    // line itself still holds 6.
    EXPECT_FALSE(page.OnApply());
    EXPECT_EQ(Last(), "0 から 100 の範囲で入力してください");
    host.Type(P::kCount, "0");
    // Zero is a valid count: the bearings that were out of order are gone, so the ascending check
    // has nothing left to refuse.
    EXPECT_TRUE(page.OnApply());
    EXPECT_EQ(page.Positions().GetCount(), 0u);
    EXPECT_EQ(page.BuildLayout().rows, 1);  // the header only
}

TEST_F(ShoePositions, EqualXPassOkAndOnlyAChangeMakesCancelAsk) {
    // Nothing has been edited, so Cancel goes ahead without a question.
    EXPECT_TRUE(page.OnQueryCancel());
    EXPECT_TRUE(messages.Shown().empty());
    Type(2, 1, "0");  // bearing 2 at the X of bearing 1
    // X 0, 0, 5, 9 passes because the check refuses only an X smaller than the one before.
    EXPECT_TRUE(page.OnApply());
    // Scripts the answer to the coming question. The OnApply above has not cleared the changed
    // flag, so Cancel still asks, and No makes OnQueryCancel return false.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(page.OnQueryCancel());
    EXPECT_EQ(Last(), "変更を無効にしてよろしいですか");
    Type(2, 1, "-1");  // now below bearing 1
    EXPECT_FALSE(page.OnApply());
}

TEST_F(ShoePositions, ALineNotInUseShowsItsCountDisabledAndNoRows) {
    CPierShoeLoadPositionArr line;
    line.SetCount(2);
    ShoePositionPagePresenter second;
    fields_test::FakeFieldHost secondHost(second.Fields());
    // The last argument marks the line as not in use: the grid has its header only, although the
    // line holds two bearings.
    second.CopyIn(line, 1, true, false);
    second.Open();
    EXPECT_EQ(second.BuildLayout().rows, 1);
    EXPECT_FALSE(second.CanEdit(1, 1));
    // The count field still shows the number in the data.
    EXPECT_EQ(secondHost.texts[ShoePositionPagePresenter::kCount], "2");
    EXPECT_TRUE(second.OnApply());
}

// ---- 支承反力の設定 ----

class ShoeSuperloads : public BeamSheetTest {
protected:
    void SetUp() override {
        calcCase.SetShoeLoadCount(0, 3);
        calcCase.SetShoeLoadCount(1, 2);
        const double dead[] = {1200.5, 800.0, 650.26};
        const double live[] = {300.0, 250.0, 100.0};
        const double h[] = {50.0, -20.0, 10.0};
        for (int i = 0; i < 3; ++i) {
            calcCase.SetShoeLoadValue(0, i, CShoeLoadInfo::kDeadLoad, dead[i]);
            calcCase.SetShoeLoadValue(0, i, CShoeLoadInfo::kLiveLoad, live[i]);
            calcCase.SetShoeLoadValue(0, i, CShoeLoadInfo::kHorizontal, h[i]);
        }
    }
    // Takes the page as an argument because the sheet has one for each line and the tests edit
    // through either kind.
    editgrid::Edit Type(ShoeSuperloadPagePresenter& page, int row, int col, const std::string& text,
                        fields::FocusPlace focus = kOnGrid) {
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, focus);
        return edit;
    }
    // The sheet is given a pointer to this case and writes edits into it, so the case is declared
    // first and outlives the sheet.
    CBeamCalcCaseInfo calcCase;
    ShoeSuperloadSheetPresenter sheet;
};

// Totals: dead 1200.5 + 800.0 + 650.26 = 2650.76 → "2650.8"; live 300 + 250 + 100 = 650.0;
// horizontal 50 − 20 + 10 = 40.0.
TEST_F(ShoeSuperloads, EachKindShowsItsColumnsAndTotalsByHand) {
    // The second argument picks the kind: 0 for dead and live load, 1 for the horizontal reaction.
    // The last one picks the unit, 1 for kN and 0 for tf.
    sheet.CopyIn(&calcCase, 0, true, 1);
    ShoeSuperloadPagePresenter& vertical = sheet.Page(0);
    editgrid::StyledLayout layout = vertical.BuildLayout();
    // Two heading rows and three bearings, so bearing i is in row i + 2.
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.Text(0, 1), "死荷重\n(kN)");
    EXPECT_EQ(layout.Text(1, 2), "活荷重\n(kN)");
    EXPECT_EQ(layout.Text(4, 1), "650.3");
    EXPECT_EQ(vertical.Total1Text(), "2650.8");
    EXPECT_EQ(vertical.Total2Text(), "650.0");
    EXPECT_TRUE(vertical.ShowsTotal2());
    EXPECT_STREQ(vertical.PictureName(), "beam_bearing_746.bmp");

    sheet.CopyIn(&calcCase, 1, true, 0);
    ShoeSuperloadPagePresenter& horizontal = sheet.Page(0);
    layout = horizontal.BuildLayout();
    EXPECT_EQ(layout.Text(0, 1), "水平反力\n(tf)");
    EXPECT_EQ(layout.Text(0, 2), "-");
    // The horizontal kind has a single value, so the second column is filled with "-" and locked.
    for (int row = 2; row < 5; ++row) EXPECT_EQ(layout.Text(row, 2), "-");
    EXPECT_FALSE(horizontal.CanEdit(2, 2));
    EXPECT_TRUE(horizontal.CanEdit(2, 1));
    // In tf the total has two decimals. The number itself is not converted: it is the plain sum of
    // the stored values.
    EXPECT_EQ(horizontal.Total1Text(), "40.00");
    EXPECT_FALSE(horizontal.ShowsTotal2());
    EXPECT_STREQ(horizontal.PictureName(), "beam_bearing_745.bmp");
    // Line 2 has two bearings.
    EXPECT_EQ(sheet.Page(1).BuildLayout().rows, 4);
}

TEST_F(ShoeSuperloads, AChangeOnOnePageMakesCancelAskOnBoth) {
    sheet.CopyIn(&calcCase, 0, true, 1);
    // The same value again changes nothing.
    EXPECT_EQ(Type(sheet.Page(0), 2, 1, "1200.5").text, "1200.5");
    // The edit was made on page 0, but the flag is read from page 1, since the pages share it.
    EXPECT_FALSE(sheet.Page(1).Changed());
    EXPECT_TRUE(sheet.Page(1).OnQueryCancel());
    EXPECT_TRUE(messages.Shown().empty());
    // Down to the lower bound: the arrow's direction is positive, a negative reaction is allowed.
    EXPECT_FALSE(Type(sheet.Page(0), 3, 2, "-1000000.0").cancel);
    // Row 3, column 2 is the live load of the second bearing. The value is in the case as soon as
    // the edit is accepted, with no OK in between.
    EXPECT_DOUBLE_EQ(calcCase.GetShoeLoadValue(0, 1, CShoeLoadInfo::kLiveLoad), -1000000.0);
    EXPECT_EQ(sheet.Page(0).Total2Text(), "-999600.0");  // 300 − 1000000 + 100
    EXPECT_TRUE(sheet.Page(1).Changed());
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(sheet.Page(1).OnQueryCancel());
    EXPECT_EQ(Last(), "変更を無効にしてよろしいですか");
}

TEST_F(ShoeSuperloads, AReactionOutOfRangeOrUncheckedNeverReachesTheCase) {
    sheet.CopyIn(&calcCase, 1, true, 1);
    ShoeSuperloadPagePresenter& page = sheet.Page(0);
    // Row 2 is the first bearing, whose horizontal reaction is 50.0; the refusal puts that text
    // back.
    const editgrid::Edit refused = Type(page, 2, 1, "1000000.1");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "50.0");
    EXPECT_EQ(Last(), "-1000000.0 から 1000000.0 の範囲で入力してください");
    messages.Clear();
    for (const fields::FocusPlace focus : {kNowhere, kOnPage, kOnCancel}) {
        const editgrid::Edit dropped = Type(page, 2, 1, "5000000", focus);
        EXPECT_EQ(dropped.text, "50.0");
        EXPECT_FALSE(dropped.cancel);
    }
    EXPECT_DOUBLE_EQ(calcCase.GetShoeLoadValue(0, 0, CShoeLoadInfo::kHorizontal), 50.0);
    // Neither the refused edit nor the dropped ones count as a change.
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ShoeSuperloads, ADisplayPageAndALineWithoutBearingsEditNothing) {
    CBeamCalcCaseInfo empty;
    sheet.CopyIn(&empty, 0, false, 1);
    // A case without bearings leaves only the two heading rows, and the total of no values is
    // shown as 0.0, not as "-".
    EXPECT_EQ(sheet.Page(0).BuildLayout().rows, 2);
    EXPECT_EQ(sheet.Page(0).Total1Text(), "0.0");
    // This case has bearings, so the cell exists and only the false third argument locks it.
    sheet.CopyIn(&calcCase, 0, false, 1);
    EXPECT_FALSE(sheet.Page(0).CanEdit(2, 1));
}

}  // namespace
}  // namespace pier
