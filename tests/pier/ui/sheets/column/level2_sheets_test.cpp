// The sheets that the column's level-2 check opens or depends on, headless: the option sheet's rules
// by edition and handling, its range checks (a refused value shown again, its page to the front),
// isolation off keeping the damping constants; the hoop and tie sheet's pages on the column's
// ranges, the 101st range refused, the first range deleted, the tie change mark and Cancel.

#include "common/model/globals.h"
#include "common/ui/fields/fake_field_host.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/ui/sheets/column/column_lv2_option_presenter.h"
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace level2_sheets_test {

using fields_test::FakeFieldHost;
using platform::MessageAnswer;
using Common = pier::Lv2OptionCommonPage;
using Safety = pier::Lv2OptionSafetyPage;
using Isolation = pier::Lv2OptionIsolationPage;

// Every test calls Open first. The member order below matters, because the hosts are built from
// the sheet's pages and the message scope from the recorder, so each must be declared after what
// it uses.
class OptionSheet : public ::testing::Test {
protected:
    // No call here takes the edition as an argument. It travels through g_CodeEdition, which is
    // therefore set before CopyIn and the pages' Open.
    void Open(int edition) {
        g_CodeEdition = edition;
        pier::ColumnLv2OptionValues values;
        values.divisions = 50;
        values.muLimit = 8.0;
        values.limitDuctility = 1;
        values.importance = 1;
        values.safetyFactorHandling = 1;
        values.safetyFactors = {{{3.0, 1.5}, {3.0, 1.5}}};
        // The two dampings differ on purpose: 0.05 is the axis value and 0.06 the perpendicular
        // one, so mixing them up would show in the texts and in the result.
        values.damping = {0.05, 0.06};
        values.isolation = 1;
        sheet.CopyIn(values);
        sheet.Common().Open();
        sheet.Safety().Open();
        sheet.Isolation().Open();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown()) texts.push_back(m.text);
        return texts;
    }
    // Declared first and so destroyed last, after the sheet and the hosts that ran under the
    // edition set in Open.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    pier::ColumnLv2OptionPresenter sheet;
    FakeFieldHost common{sheet.Common().Fields()};
    FakeFieldHost safety{sheet.Safety().Fields()};
    FakeFieldHost isolation{sheet.Isolation().Fields()};
};

TEST_F(OptionSheet, OldEditionsHaveNoImportanceNoResidualCheckAndStarsForTypeII) {
    Open(2);
    EXPECT_TRUE(sheet.Common().ImportanceItems().empty());
    EXPECT_FALSE(sheet.Common().ImportanceEnabled());
    EXPECT_FALSE(sheet.Common().ResidualEnabled());
    EXPECT_TRUE(sheet.Common().DuctilityLimitEnabled());
    EXPECT_EQ(common.texts[Common::kIdMuLimit], "8.0");
    EXPECT_EQ(safety.texts[Safety::kIdAxisTypeI], "3.00");
    EXPECT_EQ(safety.texts[Safety::kIdAxisTypeII], pier::kOptionPlaceholder);
    EXPECT_EQ(std::string(pier::kOptionPlaceholder), "*********************");
    EXPECT_FALSE(sheet.Safety().TypeIIEnabled());
    // A type-II value is never checked on OK while it shows the stars.
    EXPECT_TRUE(sheet.Sheet().OnOk());
}

TEST_F(OptionSheet, LaterEditionsSwitchTheDuctilityLimitOff) {
    Open(4);
    EXPECT_EQ(sheet.Common().ImportanceItems(), (std::vector<std::string>{"Ａ種", "Ｂ種"}));
    EXPECT_EQ(sheet.Result().limitDuctility, 0);
    EXPECT_FALSE(sheet.Common().DuctilityLimitEnabled());
    EXPECT_EQ(common.texts[Common::kIdMuLimit], pier::kOptionPlaceholder);
    // Open handed in limitDuctility 1 and the sheet already turned it to 0. Setting it directly
    // must have no effect either, so the rule does not rest on the control being disabled.
    sheet.Common().SetLimitDuctility(true);
    EXPECT_EQ(sheet.Result().limitDuctility, 0);
    EXPECT_TRUE(sheet.Common().ResidualEnabled());  // class B, handlings computed
}

TEST_F(OptionSheet, BothHandlingsEnteredTakeTheResidualCheckOutOfUse) {
    Open(4);
    sheet.Common().SelectHandling(0, 1);
    EXPECT_TRUE(sheet.Common().ResidualEnabled());
    sheet.Common().SelectHandling(1, 1);
    EXPECT_FALSE(sheet.Common().ResidualEnabled());
    // One handling leaves 1, so the condition "both at 1" no longer holds. The check then stays
    // disabled because of importance 0, the first item, and not because of the handlings.
    sheet.Common().SelectHandling(1, 2);
    sheet.Common().SelectImportance(0);
    EXPECT_FALSE(sheet.Common().ResidualEnabled());
}

// Divisions 10 ≤ n < 10000; factors 0 < f < 100; damping 0 ≤ h < 1000. A refused value is told,
// shown again as it was and its page comes to the front (the host's focus call).
TEST_F(OptionSheet, RangesOfTheEditFields) {
    Open(4);
    // The host is held by reference so that one table can drive all three pages, and a field's
    // accepted text carries over from one row to the next.
    struct Case {
        FakeFieldHost& host;
        int id;
        const char* typed;
        bool passes;
        const char* message;
        const char* shownAfter;
    };
    // Row order counts. 9999 is accepted first, so the refused 10000 and 9 after it must both
    // bring back 9999 and not the 50 from Open.
    const Case cases[] = {
        {common, Common::kIdDivisions, "9999", true, "", "9999"},
        {common, Common::kIdDivisions, "10000", false, "10以上10000より小 の範囲で入力してください", "9999"},
        {common, Common::kIdDivisions, "9", false, "10以上10000より小 の範囲で入力してください", "9999"},
        {safety, Safety::kIdAxisTypeI, "0", false, "0.00より大100.00より小 の範囲で入力してください", "3.00"},
        {safety, Safety::kIdPerpTypeII, "99.99", true, "", "99.99"},
        {isolation, Isolation::kIdAxisDamping, "0", true, "", "0.000"},
        {isolation, Isolation::kIdPerpDamping, "1000", false, "0.000以上1000.000より小 の範囲で入力してください", "0.060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
        // Messages and focus calls pile up in their recorders. Without clearing both, a refusal in
        // one row would fail the next row that passes.
        messages.Clear();
        c.host.focusedFields.clear();
        c.host.Type(c.id, c.typed);
        // Typing alone only changes the text; leaving the field runs the range check, and the
        // return value tells whether the leave was allowed.
        EXPECT_EQ(c.host.LeaveTo(c.id, 1), c.passes);
        EXPECT_EQ(Shown(), c.passes ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(c.host.texts[c.id], c.shownAfter);
        EXPECT_EQ(c.host.focusedFields.empty(), c.passes);
    }
    // The refused entries must not have reached the result either, while the accepted damping of 0
    // did, as the lower bound belongs to the range.
    EXPECT_EQ(sheet.Result().divisions, 9999);
    EXPECT_DOUBLE_EQ(sheet.Result().damping[0], 0.0);
}

TEST_F(OptionSheet, IsolationOffKeepsTheDampingConstants) {
    Open(4);
    sheet.Isolation().SetIsolation(true);
    EXPECT_EQ(isolation.texts[Isolation::kIdAxisDamping], "0.050");
    // The text is typed but the field is never left, so 5000 is still standing there when
    // isolation goes off. OnOk must then pass over it, and damping[0] must still be 0.05.
    isolation.Type(Isolation::kIdAxisDamping, "5000");  // refused, then isolation taken off
    sheet.Isolation().SetIsolation(false);
    EXPECT_EQ(isolation.texts[Isolation::kIdAxisDamping], pier::kOptionPlaceholder);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().isolation, 0);
    EXPECT_DOUBLE_EQ(sheet.Result().damping[0], 0.05);
    EXPECT_DOUBLE_EQ(sheet.Result().damping[1], 0.06);
}

// ---- the hoop and tie sheet ----

struct ScriptedEditor : pier::RangeEditorOpener {
    bool answer = true;
    bool tieChanged = false;
    int edits = 0;
    // The data is written even when the answer is false, so a page that kept a cancelled edit
    // would be caught by the tests.
    bool Edit(pier::HoopTieData& data) override {
        ++edits;
        data.tieChanged = tieChanged;
        data.hoopBar = "D16";
        return answer;
    }
};

class TieSheet : public ::testing::Test {
protected:
    // Each direction gets ranges starting at 0.0 and 3.0. Only the start is stored: a range ends
    // where the next one starts, and the last ends at the beam underside.
    void SetUp() override {
        for (int d = 0; d < 2; ++d) {
            for (const double start : {0.0, 3.0}) {
                auto tie = std::make_unique<CRcShearConfinedArrInfo>();
                tie->m_dStoredValue = start;
                column.InsertLevel2Tie(d, std::move(tie), -1);
            }
        }
        column.m_member.m_material.m_strSteelGrade = "SD345";
        sheet.CopyIn(column, 10.0, true);
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    pier::CPierColumnInfo column;
    // True selects the sheet with ties, 600 wide with three header rows; false gives the hoop
    // sheet, 375 wide with two.
    pier::StirrupSheetPresenter sheet{true, 1};
    ScriptedEditor editor;
};

TEST_F(TieSheet, PagesShowTheirDirectionsRangesFromBaseToBeamUnderside) {
    EXPECT_EQ(sheet.Caption(), "帯鉄筋/横拘束筋の設定");
    EXPECT_EQ(sheet.Width(), 600);
    EXPECT_EQ(pier::StirrupSheetPresenter::TabCaption(1), "橋軸直角方向");
    const pier::ShearBarListPresenter& list = sheet.Page(0).List();
    EXPECT_EQ(list.HeaderRows(), 3);
    // Range rows follow the header rows, so with three of them range 0 is row 3 and range 1 is row
    // 4.
    EXPECT_EQ(list.CellText(3, 1), "柱基部～3.000");
    EXPECT_EQ(list.CellText(4, 1), "3.000～梁下端");
    pier::StirrupSheetPresenter hoops(false, 1);
    EXPECT_EQ(hoops.Caption(), "帯鉄筋の設定");
    EXPECT_EQ(hoops.Width(), 375);
    EXPECT_EQ(hoops.Page(0).List().HeaderRows(), 2);
}

TEST_F(TieSheet, DeletingTheFirstRangeMakesTheNextStartAtTheBase) {
    // Delete asks for confirmation, so the answer has to be scripted before the call.
    messages.Script(MessageAnswer::Yes);
    ASSERT_TRUE(sheet.Page(0).Delete(0));
    // The remaining range was entered with start 3.0. It must now begin at the column base, or the
    // stretch from 0 to 3.0 would have no bars.
    EXPECT_EQ(sheet.Page(0).List().CellText(3, 1), "柱基部～梁下端");
    EXPECT_TRUE(sheet.IsChanged());
    // The column is read only after StoreInto. Direction 0 drops to one range, and direction 1
    // keeps its two.
    sheet.StoreInto(column);
    EXPECT_EQ(column.GetLevel2TieCount(0), 1);
    EXPECT_EQ(column.GetLevel2TieCount(1), 2);
}

TEST_F(TieSheet, TheHundredAndFirstRangeIsRefused) {
    pier::StirrupPagePresenter& page = sheet.Page(1);
    // The page starts with 2 ranges, so i runs from 2 to 99 and 98 additions fill it to 100. The
    // single message checked below also shows that none of these additions raised one.
    for (int i = page.List().Count(); i < 100; ++i) ASSERT_TRUE(page.Add(i, editor)) << i;
    EXPECT_FALSE(page.Add(100, editor));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "これ以上追加できません");
}

TEST_F(TieSheet, TheTieEditorsChangeMarkIsKept) {
    EXPECT_TRUE(sheet.Page(0).Modify(0, editor));
    EXPECT_FALSE(sheet.IsTieChanged());
    editor.tieChanged = true;
    // The cancelled edit comes before the accepted one, while the mark is still unset; afterwards
    // a wrongly set mark could not be told apart.
    editor.answer = false;
    EXPECT_FALSE(sheet.Page(1).Modify(1, editor));  // cancelled: no mark
    EXPECT_FALSE(sheet.IsTieChanged());
    editor.answer = true;
    EXPECT_TRUE(sheet.Page(1).Modify(1, editor));
    EXPECT_TRUE(sheet.IsTieChanged());
}

// Cancel in front of an unchanged page still asks when the other page changed.
TEST_F(TieSheet, CancelAsksWhenEitherPageChanged) {
    EXPECT_TRUE(sheet.Page(1).OnQueryCancel());
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_TRUE(sheet.Page(0).Modify(0, editor));
    // The answer No refuses to discard the changes, so OnQueryCancel returns false and the sheet
    // stays open.
    messages.Script(MessageAnswer::No);
    EXPECT_FALSE(sheet.Page(1).OnQueryCancel());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
}

}  // namespace level2_sheets_test
