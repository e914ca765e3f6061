// The sheet framework without its windows: where the button row starts, and the edit-field page
// cycle over the pages of a sheet: a value stored before its check and shown formatted, the check
// when a field is left (not toward Cancel), OK over every page whether visited or not with the
// failing page reported, Apply and the pages' marks, Cancel silent with a bad value and asking on a
// changed page.

#include "../fields/fake_field_host.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/sheets/sheet_layout.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fields::FocusPlace;
using fields_test::FakeFieldHost;

TEST(SheetButtonRow, StartsWhereThePlacementPutsIt) {
    // Buttons 75 wide with 6 between, in a client area 0..340.
    const struct {
        int shown, placement, left, right, expected;
        const char* how;
    } cases[] = {
        {1, sheets::kSheetButtonsRight, 0, 340, 340 - 75 - 6, "OK alone at the right: width - w - g"},
        {3, sheets::kSheetButtonsCentre, 0, 340, (340 - 3 * 75 - 2 * 6) / 2, "three centred: (340 - 237) / 2 = 51"},
        {2, sheets::kSheetButtonsCentre, 10, 341, (10 + 341 - 156) / 2, "two centred, odd sum: 195 / 2 = 97"},
        {2, sheets::kSheetButtonsLeft, 0, 340, 6, "at the left: the gap"},
        {2, 7, 0, 340, (340 - 156) / 2, "any other placement centres"},
        {1, sheets::kSheetButtonsCentre, 0, 60, (60 - 75) / 2, "wider than the client: toward zero, -7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheets::FirstButtonX(c.left, c.right, 75, 6, c.shown, c.placement), c.expected) << c.how;
    }
}

// A page with one number field and its own check on OK.
class NumberPage : public fields::PageLogic {
public:
    NumberPage(int id, fields::Range range, fields::RangeFamily family, const char* format) {
        fields::FieldSpec setup;
        setup.id = id;
        setup.range = range;
        setup.family = family;
        setup.format = format;
        fields_.AddField(setup, value);
    }
    fields::FieldEditor& Fields() override { return fields_; }
    bool OnApply() override {
        ++applied;
        return fields::PageLogic::OnApply() && ownCheck;
    }

    double value = 0.0;
    int applied = 0;
    bool ownCheck = true;

private:
    fields::FieldEditor fields_;
};

class EditFieldPages : public ::testing::Test {
protected:
    EditFieldPages()
        : scope(messages),
          water(1410, {0.0, 10000.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.3f"),
          ratio(1520, fields::PageRange(0.0, 100.0, 0), fields::RangeFamily::A, "%10.2f"),
          waterHost(water.Fields()),
          ratioHost(ratio.Fields()) {
        sheet.AddPage(water);
        sheet.AddPage(ratio);
        water.value = 5.0;
        ratio.value = 50.0;
        water.Fields().Open();
        ratio.Fields().Open();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
        return texts;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    NumberPage water, ratio;
    FakeFieldHost waterHost, ratioHost;
    fields::EditSheet sheet;
};

TEST_F(EditFieldPages, AValueIsStoredBeforeItsCheckAndShownFormatted) {
    EXPECT_EQ(waterHost.texts[1410], "5.000");
    // Text that is no number is refused with the field's message; the value stays and shows again.
    waterHost.Type(1410, "abc");
    EXPECT_FALSE(waterHost.LeaveTo(1410, 1414));
    EXPECT_EQ(water.value, 5.0);
    EXPECT_EQ(waterHost.texts[1410], "5.000");
    // Out of range: stored all the same, reported, the focus back in the field.
    waterHost.Type(1410, "-1");
    EXPECT_FALSE(waterHost.LeaveTo(1410, 1414));
    EXPECT_EQ(water.value, -1.0);
    EXPECT_EQ(waterHost.texts[1410], "-1.000");
    EXPECT_EQ(waterHost.focusedFields, (std::vector<int>{1410, 1410}));
    // The pages' own check with open bounds.
    ratioHost.Type(1520, "100");
    EXPECT_FALSE(ratioHost.LeaveTo(1520, 2));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0.000 から 10000.000 の範囲で入力してください",
                                                 "0.000 から 10000.000 の範囲で入力してください",
                                                 "0.00より大100.00より小 の範囲で入力してください"}));
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
}

TEST_F(EditFieldPages, LeavingTowardCancelOrTheSheetChecksNothing) {
    for (const FocusPlace::Kind toward : {FocusPlace::CancelButton, FocusPlace::Self, FocusPlace::SheetOwner, FocusPlace::Nowhere}) {
        waterHost.Type(1410, "-5");
        EXPECT_TRUE(waterHost.Leave(1410, {toward, -1}));
    }
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(water.Fields().PendingEdit(), 1410);
}

// Every page applies on OK, visited or not; the first that fails stops the pass and is the page to
// bring forward; a page's own refusal counts as a failure as well.
TEST_F(EditFieldPages, OkAppliesEveryPageAndNamesTheOneThatFailed) {
    EXPECT_TRUE(sheet.OnOk());
    EXPECT_EQ(water.applied, 1);
    EXPECT_EQ(ratio.applied, 1);
    EXPECT_EQ(sheet.FailedPage(), -1);

    water.Fields().SetClosing(false);
    ratio.Fields().SetClosing(false);
    // A refused value waits on the second page, which the user never showed.
    ratioHost.Type(1520, "0");
    EXPECT_FALSE(sheet.OnOk());
    EXPECT_EQ(sheet.FailedPage(), 1);
    EXPECT_EQ(ratioHost.focusedFields, std::vector<int>{1520});
    ratioHost.Type(1520, "99.99");
    ratio.ownCheck = false;
    EXPECT_FALSE(sheet.OnOk());
    EXPECT_EQ(sheet.FailedPage(), 1);
    ratio.ownCheck = true;
    EXPECT_TRUE(sheet.OnOk());
    EXPECT_EQ(ratio.value, 99.99);
    // Once the sheet has closed, leaving a field checks nothing more.
    waterHost.Type(1410, "-1");
    EXPECT_TRUE(waterHost.LeaveTo(1410, 1414));
    EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(EditFieldPages, ApplyClearsThePagesMarks) {
    EXPECT_FALSE(sheet.IsApplyEnabled());
    ratio.MarkModified();
    EXPECT_TRUE(sheet.IsApplyEnabled());
    waterHost.Type(1410, "20000");
    EXPECT_FALSE(sheet.OnApply());
    EXPECT_TRUE(sheet.IsApplyEnabled());
    EXPECT_EQ(sheet.FailedPage(), 0);
    waterHost.Type(1410, "10000");
    EXPECT_TRUE(sheet.OnApply());
    EXPECT_FALSE(sheet.IsApplyEnabled());
    // Apply leaves the sheet open: a field left afterwards is checked again.
    waterHost.Type(1410, "10000.001");
    EXPECT_FALSE(waterHost.LeaveTo(1410, 1414));
}

TEST_F(EditFieldPages, CancelIsSilentWithABadValueAndAsksOnAChangedPage) {
    waterHost.Type(1410, "-3");
    EXPECT_TRUE(sheet.OnCancel(0));
    EXPECT_TRUE(messages.Shown().empty());

    // The sheet opens again; a page's data changed, so every page asks.
    water.Fields().Open();
    ratio.Fields().Open();
    sheet.NotifyModified();
    messages.Script(platform::MessageAnswer::No);
    ratioHost.Type(1520, "100");
    EXPECT_FALSE(sheet.OnCancel(1));
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Question);
    // No: the pending field is checked again and the sheet stays.
    EXPECT_EQ(messages.Shown()[1].text, "0.00より大100.00より小 の範囲で入力してください");
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(sheet.OnCancel(0));
}

}  // namespace
