// What the column's section dialogs decide without their windows: the range of a level-2 check
// section (803) with its comma-joined bounds and OK's messages, and the section-change position
// (787): its grid by edition and faces, the adopted hx, the height of the change and the
// confirmation it asks for.

#include "common/ui/dialogs/anchorage/anchor_position_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/ui/dialogs/column/section_change_position_presenter.h"
#include "pier/ui/dialogs/column/section_range_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fields_test::FakeFieldHost;
using pier::SectionChangePositionPresenter;
using pier::SectionRangePresenter;

// Focus target for the hx tests. Moving to it still runs the range check, so a bad value is caught
// before OK is reached.
constexpr int kIdOkButton = 1;

class SectionDialogs : public ::testing::Test {
protected:
    // Gives messages a known default caption, so a test can tell a dialog that uses the default
    // from one that passes a caption of its own.
    SectionDialogs() : scope(messages) { platform::SetDefaultCaption("Velquin"); }
    // The empty check comes first because back() on an empty list is undefined behaviour. A test
    // that expects a message then fails on "" instead of crashing.
    std::string LastText() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }
    // Must be declared before scope, which is constructed from it. Members are destroyed in
    // reverse order, so the recorder also outlives the scope that refers to it.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// ---- 803 ----

TEST_F(SectionDialogs, TheBaseSectionAndTheLastOneShowTheirEndsAsWords) {
    SectionRangePresenter range;
    FakeFieldHost host(range.Fields());
    // The positional values are: adding flag, section count, zero-based section index, lower
    // limit, upper limit, bottom, top. Here section 0 of 3 runs from 0.0 to 2.0 within the limits
    // 0.0 to 4.0.
    range.CopyIn({false, 3, 0, 0.0, 4.0, 0.0, 2.0});
    range.Fields().Open();
    range.AfterOpen();
    EXPECT_EQ(range.LabelText(), "断面 : 柱基部");
    EXPECT_FALSE(range.BottomEditable());
    EXPECT_EQ(host.texts[SectionRangePresenter::kIdBottom], "柱基部");
    EXPECT_EQ(host.texts[SectionRangePresenter::kIdTop], "2.000");

    SectionRangePresenter added;
    FakeFieldHost addedHost(added.Fields());
    // Index 2 is the last section only because the new one is counted: 2 existing + 1 = 3. That is
    // why the top is fixed and reads as the beam underside although 9.0 was handed in.
    added.CopyIn({true, 2, 2, 2.0, 9.0, 3.5, 9.0});  // a third section: the count becomes 3
    added.Fields().Open();
    added.AfterOpen();
    EXPECT_EQ(added.SectionCount(), 3);
    EXPECT_EQ(added.LabelText(), "断面 : 第 2 断面変化位置");
    EXPECT_FALSE(added.TopEditable());
    EXPECT_EQ(addedHost.texts[SectionRangePresenter::kIdTop], "梁下端");
    EXPECT_EQ(addedHost.texts[SectionRangePresenter::kIdBottom], "3.500");
}

TEST_F(SectionDialogs, ABottomOnTheLowerLimitOrOnTheTopIsRefusedOnLeavingWithTheBoundsApart) {
    SectionRangePresenter range;
    FakeFieldHost host(range.Fields());
    range.CopyIn({false, 3, 1, 0.5, 6.0, 2.0, 4.0});
    range.Fields().Open();
    // Both ends of the open interval (0.5, 4.0) are tried: the section's lower limit and its own
    // top. Neither value itself is allowed, and both give the same message.
    for (const char* text : {"0.5", "4"}) {
        host.Type(SectionRangePresenter::kIdBottom, text);
        range.RefreshRanges();
        EXPECT_FALSE(host.LeaveTo(SectionRangePresenter::kIdBottom, SectionRangePresenter::kIdTop)) << text;
        EXPECT_EQ(LastText(), "0.500より大 , 4.000より小 の範囲で入力してください");
        EXPECT_EQ(messages.Shown().back().caption, "Velquin");
    }
    // 3.9 lies inside (0.5, 4.0), so it is accepted and becomes the bottom the next check works
    // with.
    host.Type(SectionRangePresenter::kIdBottom, "3.9");
    range.RefreshRanges();
    EXPECT_TRUE(host.LeaveTo(SectionRangePresenter::kIdBottom, SectionRangePresenter::kIdTop));
    // The top is now bounded by the new bottom.
    host.Type(SectionRangePresenter::kIdTop, "3.9");
    // After the refresh the top's range is (3.9, 6.0): its lower end is the bottom just accepted,
    // not the 2.0 handed in. Typing 3.9 therefore hits the excluded end.
    range.RefreshRanges();
    EXPECT_FALSE(host.LeaveTo(SectionRangePresenter::kIdTop, SectionRangePresenter::kIdBottom));
    EXPECT_EQ(LastText(), "3.900より大 , 6.000より小 の範囲で入力してください");
    // A refused top leaves the accepted bottom as it was.
    EXPECT_EQ(range.Bottom(), 3.9);
}

// Positions handed in that break the rules reach OK untouched: it reports the first failure in its
// fixed order (OK button, no icon).
TEST_F(SectionDialogs, OkReportsTheFirstBrokenRuleInItsOrder) {
    struct Case {
        SectionRangePresenter::Input input;
        const char* message;
    };
    // Row 2 breaks two rules, with the bottom on the limit 1.0 and the top 0.5 under it, and the
    // crossed ends are reported first. In row 5 the base section's bottom equals its lower limit
    // 0.0 without complaint, so the top is reported. In row 6 both ends sit on their limits and
    // the message is about the bottom.
    const Case cases[] = {
        {{false, 3, 1, 1.0, 6.0, 3.0, 3.0}, "範囲上端は、範囲下端より上に設定してください"},
        {{false, 3, 1, 1.0, 6.0, 1.0, 0.5}, "範囲上端は、範囲下端より上に設定してください"},
        {{false, 3, 1, 1.0, 6.0, 1.0, 3.0}, "範囲下端が、設定の下限以下になっています"},
        {{false, 3, 1, 1.0, 6.0, 2.0, 6.0}, "範囲上端が、設定の上限以上になっています"},
        {{false, 3, 0, 0.0, 6.0, 0.0, 6.0}, "範囲上端が、設定の上限以上になっています"},
        {{false, 3, 2, 4.0, 9.0, 4.0, 9.0}, "範囲下端が、設定の下限以下になっています"},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all cases, so it is emptied here; otherwise the count of one
        // message below would fail from the second case on.
        messages.Clear();
        SectionRangePresenter range;
        // No field host and no Open: OK judges the positions copied in, not text typed into
        // fields.
        range.CopyIn(c.input);
        EXPECT_FALSE(range.OnOk()) << c.message;
        // Exactly one message shows that OK stops at the first broken rule instead of listing them
        // all.
        ASSERT_EQ(messages.Shown().size(), 1u) << c.message;
        EXPECT_EQ(LastText(), c.message);
        EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::None);
    }
    SectionRangePresenter good;
    good.CopyIn({false, 3, 1, 1.0, 6.0, 2.0, 4.0});
    EXPECT_TRUE(good.OnOk());
}

// ---- 787 ----

class ChangePosition : public SectionDialogs {
protected:
    // Common starting point for the 787 tests. Each test changes only the input or record members
    // it is about, and does so before CopyIn.
    ChangePosition() {
        input.lapFactor = 20.0;
        input.beamBottom = 8.0;
        input.previousAnchorage = 2.5;
        // One change type per face: 1 shows as anchorage, 0 as no change and 3 as a lap splice.
        // Face 2 is thus the one whose values are hidden.
        record.m_nChangeType = {1, 1, 0, 3};
        for (int row = 0; row < pier::CColumnChangeInfo::kRows; ++row) {
            // Each value encodes its own place: the whole part is the row and the tenth is the
            // face, so m_dValues[7][1] is 7.1. A cell that reads the wrong set or face shows a
            // wrong number at once.
            for (int face = 0; face < 4; ++face) record.m_dValues[row][face] = row + 0.1 * face;
        }
        record.m_dValues[1][0] = 12345.67;  // Myi of face 0 (newer editions)
        record.m_dValue0 = 1.75;            // the adopted ho
        record.m_dValue1 = 5.0;             // the adopted anchorage position
        record.m_nWord1 = 1;                // governing face
    }
    SectionChangePositionPresenter::Input input;
    pier::CColumnChangeInfo record;
};

TEST_F(ChangePosition, TheGridHasItsRowsByEditionAndItsColumnsByFacesAndMergedPairs) {
    struct Case {
        int edition;
        bool extended;
        bool fourFaces, startEnd, leftRight;
        int rows;
        std::vector<std::string> headers;
    };
    // Without the extended table edition 2 has 9 rows, and with it edition 0 has 13. Editions 3
    // and 4 have 8 whichever way the flag stands. Each merged pair turns two face columns into
    // one: four faces give 4 columns, 3 with one pair merged and 2 with both.
    const Case cases[] = {
        {2, false, true, false, false, 9, {"終点側", "起点側", "左側", "右側"}},
        {0, true, true, true, true, 13, {"橋軸方向", "直角方向"}},
        {4, false, true, true, false, 8, {"橋軸方向", "左側", "右側"}},
        {3, true, false, false, false, 8, {"橋軸方向", "直角方向"}},
    };
    for (const Case& c : cases) {
        input.edition = c.edition;
        input.extendedTable = c.extended;
        input.fourFaces = c.fourFaces;
        input.startEndMerged = c.startEnd;
        input.leftRightMerged = c.leftRight;
        SectionChangePositionPresenter dialog;
        dialog.CopyIn(input, record);
        const editgrid::StyledLayout grid = dialog.Grid();
        EXPECT_EQ(grid.rows, c.rows) << c.edition;
        // Fatal on purpose: the next loop reads one header cell per expected face. The first four
        // columns are fixed, so the faces begin at column 4.
        ASSERT_EQ(grid.cols, 4 + static_cast<int>(c.headers.size())) << c.edition;
        for (std::size_t i = 0; i < c.headers.size(); ++i) EXPECT_EQ(grid.Text(0, 4 + static_cast<int>(i)), c.headers[i]);
        EXPECT_EQ(grid.Text(0, 0), "計算位置");
        EXPECT_EQ(grid.Text(0, 3), "採用値");
        EXPECT_EQ(grid.Text(c.rows - 1, 0), "計算から求めた定着位置");
        EXPECT_EQ(grid.Text(c.rows - 1, 3), "5.000");
        EXPECT_EQ(grid.BackOf(1, 3), editgrid::kCyan);
        EXPECT_EQ(grid.colWidths[0], 2350);
        // The current cell starts on the first row under the header and in the first face column.
        EXPECT_EQ(std::make_pair(grid.currentRow, grid.currentCol), std::make_pair(1, 4));
    }
}

TEST_F(ChangePosition, OlderEditionsShowEveryCriterionAndAFaceWithoutChangeShowsDashes) {
    // An edition below 3 with the extended table gives the full 13 rows, the header plus rows 1 to
    // 12.
    input.edition = 1;
    input.extendedTable = true;
    SectionChangePositionPresenter dialog;
    dialog.CopyIn(input, record);
    const editgrid::StyledLayout grid = dialog.Grid();
    EXPECT_EQ(grid.Text(1, 0), "断面変化タイプ");
    EXPECT_EQ(grid.Text(1, 4), "定着");
    EXPECT_EQ(grid.Text(1, 6), "無変化");
    EXPECT_EQ(grid.Text(1, 7), "重ね継手");
    // The factor in the label comes from input.lapFactor, 20.0, with one decimal.
    EXPECT_EQ(grid.Text(5, 0), "継手長(20.0φ)");
    EXPECT_EQ(grid.Text(6, 0), "ho' + la");
    EXPECT_EQ(grid.Text(6, 1), "ho' + la");  // across columns 0 and 1
    EXPECT_EQ(grid.AlignOf(6, 0), editgrid::kRight);
    EXPECT_EQ(grid.AlignOf(7, 0), editgrid::kLeft);
    EXPECT_EQ(grid.Text(9, 1), "ho\"");
    EXPECT_EQ(grid.Text(11, 0), "ho\" + d + la");
    EXPECT_EQ(grid.Text(2, 3), "1.750");  // the adopted ho
    // Face 1 (start side, column 5): value set k in row k + 1, hx last.
    EXPECT_EQ(grid.Text(2, 5), "0.100");
    // Row 8 holds value set 7, which is m_dValues[6][1] = 6 + 0.1.
    EXPECT_EQ(grid.Text(8, 5), "6.100");
    EXPECT_EQ(grid.Text(12, 5), "10.100");
    // Face 2 has change type 0. Its record still holds 0.2 to 10.2, so the dashes come from the
    // type and not from absent values.
    for (int row = 2; row <= 12; ++row) EXPECT_EQ(grid.Text(row, 6), "-") << row;
}

TEST_F(ChangePosition, NewerEditionsShowTheYieldMomentsInTheMomentUnit) {
    input.edition = 4;
    // The unit system changes the unit text and the number of decimals, one for 1 and two for 0.
    // The stored moment 12345.67 itself is not converted.
    for (int unitSystem : {1, 0}) {
        input.unitSystem = unitSystem;
        SectionChangePositionPresenter dialog;
        dialog.CopyIn(input, record);
        const editgrid::StyledLayout grid = dialog.Grid();
        EXPECT_EQ(grid.Text(3, 0), "橋脚幅");
        EXPECT_EQ(grid.Text(3, 4), "8.000");  // D, value set 9
        EXPECT_EQ(grid.Text(4, 2), unitSystem == 1 ? "kN･m" : "tf･m");
        EXPECT_EQ(grid.Text(4, 4), unitSystem == 1 ? "12345.7" : "12345.67");
        // Rows 6 and 7 both show face 0's hx, m_dValues[10][0] = 10.0.
        EXPECT_EQ(grid.Text(6, 4), "10.000");
        EXPECT_EQ(grid.Text(7, 4), "10.000");
        EXPECT_EQ(grid.Text(2, 3), "");  // no adopted ho
    }
}

TEST_F(ChangePosition, TheAdoptedHxLiesOpenlyBetweenTheLowerBoundAndTheBeamBottom) {
    SectionChangePositionPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    dialog.CopyIn(input, record);
    dialog.Fields().Open();
    EXPECT_EQ(host.texts[SectionChangePositionPresenter::kIdPosition], "5.000");
    // The remaining distance is the beam underside less the adopted hx: 8.0 - 5.0 = 3.0.
    EXPECT_EQ(dialog.RemainingDistanceText(), "3.000");
    // The lower bound here is the previous anchorage 2.5 and the upper one the beam underside 8.0.
    // Both values are themselves refused.
    for (const char* text : {"2.5", "8"}) {
        host.Type(SectionChangePositionPresenter::kIdPosition, text);
        EXPECT_FALSE(host.LeaveTo(SectionChangePositionPresenter::kIdPosition, kIdOkButton)) << text;
        EXPECT_EQ(LastText(), "2.500より大8.000より小 の範囲で入力してください");
    }
    host.Type(SectionChangePositionPresenter::kIdPosition, "5.5");
    EXPECT_TRUE(host.LeaveTo(SectionChangePositionPresenter::kIdPosition, kIdOkButton));
    // The distance follows the accepted value: 8.0 - 5.5 = 2.5.
    EXPECT_EQ(dialog.RemainingDistanceText(), "2.500");
    // Before edition index 3 with the position back-calculated, the bound is the previous position
    // and its offset.
    input.edition = 2;
    input.positionRule = 1;
    input.previousPosition = 1.0;
    input.previousOffset = 0.4;
    SectionChangePositionPresenter older;
    older.CopyIn(input, record);
    // 1.0 + 0.4 = 1.4. The previous anchorage 2.5 plays no part under this rule, though it is
    // still set in the input.
    EXPECT_EQ(older.LowerBound(), 1.4);
}

// Editions 3 and 4 start the new section at the adopted hx; before them at the governing face's
// computed hx, or with the back-calculating rule at hx − (computed hx − the criterion's height):
// face 1 computes hx 10.1 with ho' 2.1 (value set 3) and ho" 7.1 (value set 8).
TEST_F(ChangePosition, TheSectionChangeHeightFollowsTheEditionAndThePositionRule) {
    struct Case {
        int edition, rule, criterion;
        double expected;
    };
    // Case 1 keeps the adopted 5.0 although the rule is 1, because the edition decides first. Case
    // 3 gives 5.0 - 8.0 = -3.0, and case 4 gives 5.0 - 3.0 = 2.0, so the height can be negative.
    const Case cases[] = {{4, 1, 1, 5.0}, {2, 0, 1, 10.1}, {2, 1, 1, 5.0 - (10.1 - 2.1)}, {2, 1, 0, 5.0 - (10.1 - 7.1)}};
    for (const Case& c : cases) {
        input.edition = c.edition;
        input.positionRule = c.rule;
        // Set for face 1 because m_nWord1 names it as governing. Criterion 1 selects ho' and 0
        // selects ho".
        record.m_nFaceActive[1] = c.criterion;
        SectionChangePositionPresenter dialog;
        dialog.CopyIn(input, record);
        EXPECT_NEAR(dialog.SectionChangeHeight(), c.expected, 1e-12) << c.edition << c.rule << c.criterion;
    }
}

TEST_F(ChangePosition, OkRefusesAHeightAtThePreviousChangeOrTheBaseAndAsksForConfirmation) {
    // Under this edition the change height is the adopted hx itself, 5.0. Equal to the previous
    // change at 5.0, it is refused: the new change has to lie above it.
    input.edition = 4;
    input.previousPosition = 5.0;
    SectionChangePositionPresenter dialog;
    FakeFieldHost host(dialog.Fields());
    // The dialog writes an accepted position back into this record, so the record has to outlive
    // the dialog.
    dialog.CopyIn(input, record);
    dialog.Fields().Open();
    int asked = 0;
    // Stands in for the confirmation window. OnOk calls it after its own checks and takes false as
    // a cancel. The remaining distance it sees is 8.0 - 5.2 = 2.8.
    dialog.SetConfirmRunner([&](anchorage::AnchorPositionPresenter& confirm) {
        ++asked;
        EXPECT_EQ(confirm.PositionText(), "5.200");
        EXPECT_EQ(confirm.RemainingText(), "2.800");
        return asked > 1;  // "ｷｬﾝｾﾙ" the first time
    });
    EXPECT_FALSE(dialog.OnOk());
    EXPECT_EQ(LastText(), "断面変化位置が前回断面変化位置(5.000 m)以下となっています");
    EXPECT_EQ(messages.Shown().back().caption, "断面変化位置の設定");
    // The field is not left before OK, so OnOk has to read the typed text itself.
    host.Type(SectionChangePositionPresenter::kIdPosition, "5.2");
    EXPECT_FALSE(dialog.OnOk());
    // A count of one also proves that the earlier refused OK never got as far as asking.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(record.m_dValue1, 5.0);  // cancelled: the record keeps its position, the field the typed one
    EXPECT_EQ(host.texts[SectionChangePositionPresenter::kIdPosition], "5.200");
    EXPECT_TRUE(dialog.OnOk());
    EXPECT_EQ(record.m_dValue1, 5.2);

    input.edition = 2;
    input.previousPosition = 0.0;
    // Clears the computed hx of governing face 1, which gives the height in this edition. The
    // height is then 0.0, level with the base, although the adopted position in the record is 5.2.
    record.m_dValues[10][1] = 0.0;
    SectionChangePositionPresenter first;
    first.CopyIn(input, record);
    EXPECT_FALSE(first.OnOk());
    EXPECT_EQ(LastText(), "断面変化位置が柱基部以下となっています");
    // The refused OK does not raise the flag; OnBackToRebar does.
    EXPECT_FALSE(first.BackToRebar());
    first.OnBackToRebar();
    EXPECT_TRUE(first.BackToRebar());
}

}  // namespace
