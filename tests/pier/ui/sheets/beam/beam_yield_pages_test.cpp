// The cap beam's level-2 data sheet without a window: a type the range excludes shows "-" on cyan
// and is never edited, kh within 0.0 to 10.0, reactions within ±1000000.0, an unchanged value that
// does not count as a change, and an edit the check could not look at that is never stored.

#include "pier/ui/sheets/beam/beam_yield_pages.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

// Type uses this as its default focus. With the focus on another control, ValidateEdit checks the
// text and stores it; with Nowhere, Self or CancelButton it puts the stored text back without a
// check.
constexpr fields::FocusPlace kOnYieldGrid{fields::FocusPlace::Control, 1525};

class BeamYieldPages : public testing::Test {
protected:
    // One r is pushed twice, so the two reactions differ in position only and both rows start from
    // 120.0 and 240.0.
    void SetUp() override {
        CPierBeamSuperloadForYieldData r;
        r.m_dPosition = -2.5;
        r.m_dReaction = {120.0, 240.0};
        reactions.push_back(r);
        r.m_dPosition = 2.5;
        reactions.push_back(r);
    }
    // A template because the two presenters are separate types that share the ValidateEdit call.
    // ValidateEdit changes the edit in place, so the returned copy carries the text the cell will
    // show and the cancel flag.
    template <class Page>
    editgrid::Edit Type(Page& page, int row, int col, const std::string& text, fields::FocusPlace focus = kOnYieldGrid) {
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, focus);
        return edit;
    }
    std::string Last() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    // Must stay above scoped, which is built from it and has to be destroyed first.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    std::vector<CPierBeamSuperloadForYieldData> reactions;
    BeamYieldKhPagePresenter kh;
    BeamYieldShoeForcePagePresenter line;
};

TEST_F(BeamYieldPages, TypeOneOnlyLocksTypeTwoOnCyanOnEveryPage) {
    kh.CopyIn({"ﾀｲﾌﾟⅠ地震時", "ﾀｲﾌﾟⅡ地震時"}, {0.5, 1.0}, {true, false}, true);
    line.CopyIn(reactions, {true, false}, true, 1);
    const editgrid::StyledLayout k = kh.BuildLayout();
    EXPECT_EQ(k.Text(0, 1), "ﾀｲﾌﾟⅠ");
    EXPECT_EQ(k.Text(1, 1), "ﾀｲﾌﾟⅠ地震時");
    EXPECT_EQ(k.Text(2, 1), "0.50");
    EXPECT_EQ(k.Text(1, 2), "-");
    EXPECT_EQ(k.BackOf(2, 2), editgrid::kCyan);
    EXPECT_FALSE(kh.CanEdit(2, 2));
    EXPECT_TRUE(kh.CanEdit(2, 1));
    const editgrid::StyledLayout r = line.BuildLayout();
    // Two heading rows and one row for each of the two reactions, so reaction i is in row i + 2.
    EXPECT_EQ(r.rows, 4);
    EXPECT_EQ(r.Text(0, 2), "水平反力 H(kN)");
    EXPECT_EQ(r.Text(2, 1), "-2.500");
    EXPECT_EQ(r.BackOf(2, 1), editgrid::kCyan);
    EXPECT_EQ(r.Text(3, 2), "120.0");
    EXPECT_EQ(r.Text(3, 3), "-");
    EXPECT_EQ(r.BackOf(3, 3), editgrid::kCyan);
    EXPECT_FALSE(line.CanEdit(2, 3));
    EXPECT_FALSE(line.CanEdit(2, 1));
    // Column 1 holds the locked position, so the first cell open to editing is in column 2.
    EXPECT_EQ(r.currentCol, 2);
    // Type II only: the first column is the locked one, the current cell the second.
    kh.CopyIn({"", ""}, {0.0, 0.0}, {false, true}, true);
    EXPECT_EQ(kh.BuildLayout().currentCol, 2);
}

TEST_F(BeamYieldPages, KhIsTakenFromZeroToTenAndAnUnchangedValueChangesNothing) {
    kh.CopyIn({"a", "b"}, {0.5, 1.0}, {true, true}, true);
    // "0.50" reads back as the stored 0.5, so the changed flag stays off.
    EXPECT_EQ(Type(kh, 2, 1, "0.50").text, "0.50");
    EXPECT_FALSE(kh.Changed());
    for (const char* refused : {"10.01", "-0.01"}) {
        const editgrid::Edit edit = Type(kh, 2, 1, refused);
        EXPECT_TRUE(edit.cancel) << refused;
        // A refusal sets cancel and also restores the text of the stored value.
        EXPECT_EQ(edit.text, "0.50");
        EXPECT_EQ(Last(), "0.0 から 10.0 の範囲で入力してください");
    }
    EXPECT_FALSE(kh.Changed());
    // Both ends of the range are accepted: 10.0 here and 0 below.
    EXPECT_FALSE(Type(kh, 2, 1, "10.0").cancel);
    EXPECT_EQ(kh.Kh()[0], 10.0);
    EXPECT_FALSE(Type(kh, 2, 2, "0").cancel);
    EXPECT_EQ(kh.Kh()[1], 0.0);
    EXPECT_TRUE(kh.Changed());
    // Trailing blanks are cut from a name before it is stored.
    EXPECT_EQ(Type(kh, 1, 2, "L2ケース  ").text, "L2ケース");
    EXPECT_EQ(kh.Names()[1], "L2ケース");
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(kh.OnQueryCancel());
}

TEST_F(BeamYieldPages, AReactionOutOfRangeOrUncheckedNeverReachesTheData) {
    line.CopyIn(reactions, {true, true}, true, 1);
    // Column 3 is the type II reaction, stored as 240.0: the text gains its decimal, but the value
    // is the same.
    EXPECT_EQ(Type(line, 2, 3, "240").text, "240.0");
    EXPECT_FALSE(line.Changed());
    const editgrid::Edit refused = Type(line, 2, 2, "1000000.1");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(Last(), "-1000000.0 から 1000000.0 の範囲で入力してください");
    messages.Clear();
    // 5000000 is far out of range, so the absence of a message shows that the check did not run,
    // not that the value passed.
    for (const fields::FocusPlace focus : {fields::FocusPlace{fields::FocusPlace::Nowhere, -1},
                                           fields::FocusPlace{fields::FocusPlace::Self, -1},
                                           fields::FocusPlace{fields::FocusPlace::CancelButton, 2}}) {
        const editgrid::Edit dropped = Type(line, 2, 2, "5000000", focus);
        EXPECT_EQ(dropped.text, "120.0");
        EXPECT_FALSE(dropped.cancel);
    }
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(line.Reactions()[0].m_dReaction[0], 120.0);
    // Row 3 is the second reaction, index 1, and the lower bound itself is accepted.
    EXPECT_FALSE(Type(line, 3, 2, "-1000000.0").cancel);
    EXPECT_EQ(line.Reactions()[1].m_dReaction[0], -1000000.0);
    EXPECT_TRUE(line.Changed());
}

TEST_F(BeamYieldPages, AnEmptyListShowsTheHeadingsOnlyAndADisplayPageEditsNothing) {
    line.CopyIn({}, {true, true}, true, 0);
    EXPECT_EQ(line.BuildLayout().rows, 2);
    EXPECT_EQ(line.BuildLayout().Text(0, 2), "水平反力 H(tf)");
    // With no reaction row there is no cell to make current, hence -1.
    EXPECT_EQ(line.BuildLayout().currentRow, -1);
    // Both types are open here, so it is the false third argument alone that locks the cells.
    line.CopyIn(reactions, {true, true}, false, 1);
    EXPECT_FALSE(line.CanEdit(2, 2));
    kh.CopyIn({"a", "b"}, {0.5, 1.0}, {true, true}, false);
    EXPECT_FALSE(kh.CanEdit(2, 1));
}

}  // namespace
}  // namespace pier
