// The level-2 foundation reaction pages without windows: the grid of each variant (at least four
// data rows, empty rows locked), the range checks of V, H and ML with their messages in both unit
// systems, the "ML入力" switch that hides but keeps ML and marks the page changed on every toggle,
// the refill of a display, the cases handed back in order, and the dialog's Cancel question.

#include "common/model/globals.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/sheets/footing/found_react_pages.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::found_react_test {


// Leaving towards this place checks and stores the typed text; leaving towards the Cancel button
// drops it.
const fields::FocusPlace kOnGrid{fields::FocusPlace::Control, FoundReactPagePresenter::kGridId};

// Motion 0 shows in the grid as "ﾀｲﾌﾟⅠ" and 1 as "ﾀｲﾌﾟⅡ"; buoyancy 0 shows as "無視" and 1 as "考慮".
// `ml` is stored even when `mlEntered` is 0, which gives the tests a record whose ML is held but
// hidden.
std::unique_ptr<CTarvoSafetyLV2FoundResult> Case(int motion, int buoyancy, double v, double h, double ml,
                                                 int mlEntered) {
    auto record = std::make_unique<CTarvoSafetyLV2FoundResult>();
    record->SetGroundMotionType(motion);
    record->SetBuoyancy(buoyancy);
    record->m_dV = v;
    record->m_dHN = h;
    record->m_dML = ml;
    record->m_bMLEntered = mlEntered;
    return record;
}

// Two cases on the bridge axis, three across it.
ui::FoundReactionSheetBlock TwoAndThreeCases(int editable) {
    ui::FoundReactionSheetBlock block;
    for (int d = 0; d < 2; ++d) {
        block.pages[static_cast<std::size_t>(d)].direction = d;
        block.pages[static_cast<std::size_t>(d)].editable = editable;
    }
    block.pages[0].cases.push_back(Case(0, 0, 12000.0, 3400.0, 56000.0, 1));
    block.pages[0].cases.push_back(Case(1, 1, 11000.0, 3300.0, 55000.0, 0));
    // V runs 9000, 9001, 9002, so a test can tell from the value alone which case stands at which
    // place.
    for (int i = 0; i < 3; ++i) block.pages[1].cases.push_back(Case(i % 2, 0, 9000.0 + i, 2000.0, 30000.0, 0));
    return block;
}

class FoundReactPages : public ::testing::Test {
protected:
    // `messages` is declared before `scope` and so exists when `scope` is built on it. `globals`
    // comes before both, so it is in place before the body writes `g_UnitSystem`.
    FoundReactPages() : scope(messages) { g_UnitSystem = 1; }
    // The sheet of the variant on the block, in SI units unless told.
    FoundReactSheetPresenter& Open(FoundReactVariant variant, int editable = 1, std::int32_t units = 1) {
        // The block is kept in the fixture so that a test can change it and copy it in again. Each
        // call replaces the sheet, so a page reference from an earlier call dangles afterwards.
        block = TwoAndThreeCases(editable);
        sheet = std::make_unique<FoundReactSheetPresenter>(variant);
        EXPECT_TRUE(sheet->CopyIn(block, units));
        return *sheet;
    }
    // Types `text` into the cell and leaves it towards the grid; false when refused.
    bool Type(FoundReactPagePresenter& page, int row, int col, const std::string& text) {
        // `ValidateEdit` answers through the edit itself: it may rewrite the text and it sets
        // `cancel` when it refuses. `typed` keeps the text as it stood after the check.
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, kOnGrid);
        typed = edit.text;
        return !edit.cancel;
    }
    // Gives an empty text when nothing was shown, so an accepted entry can be compared with ""
    // like any other expected message.
    std::string LastMessage() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    ui::FoundReactionSheetBlock block;
    std::unique_ptr<FoundReactSheetPresenter> sheet;
    std::string typed;
};

// The heading is row 0, so four data rows make five. With two cases, rows 1 and 2 hold data while
// 3 and 4 are filler.
TEST_F(FoundReactPages, TwoCasesStillShowFourDataRowsAndTheEmptyRowsAreLocked) {
    FoundReactPagePresenter& page = Open(FoundReactVariant::H8).Page(0);
    const editgrid::StyledLayout layout = page.BuildLayout();
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.cols, 6);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{600, 1000, 1200, 800, 1000, 1000}));
    EXPECT_EQ(layout.Text(0, 4), "Ｖ(kN)");
    EXPECT_EQ(layout.Text(0, 5), "Ｈ(kN)");
    EXPECT_EQ(layout.Text(1, 0), "1");
    EXPECT_EQ(layout.Text(1, 1), "ﾀｲﾌﾟⅠ");
    EXPECT_EQ(layout.Text(2, 1), "ﾀｲﾌﾟⅡ");
    EXPECT_EQ(layout.Text(1, 3), "無視");
    EXPECT_EQ(layout.Text(2, 3), "考慮");
    EXPECT_EQ(layout.Text(1, 4), "12000.0");
    EXPECT_EQ(layout.AlignOf(1, 4), editgrid::kRight);
    EXPECT_EQ(layout.Text(3, 0), "");
    // In this variant V and H, columns 4 and 5, are the editable ones; number, motion type and
    // buoyancy stay locked even on a row with a case.
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(page.CanEdit(1, col), col >= 4) << col;
        EXPECT_FALSE(page.CanEdit(3, col));
        EXPECT_FALSE(page.CanEdit(4, col));
    }
    // Five cases: five data rows.
    FoundReactPagePresenter& five = sheet->Page(1);
    // The second page starts with three cases, so two more give five, and with the heading six
    // rows: beyond four cases the grid grows with the records.
    five.AddRecord(Case(0, 0, 1.0, 1.0, 1.0, 0));
    five.AddRecord(Case(0, 0, 1.0, 1.0, 1.0, 0));
    EXPECT_EQ(five.BuildLayout().rows, 6);
}

// With `editable` 0 even the V and H cells of a filled row are locked, the same cells that the
// editing sheet opens.
TEST_F(FoundReactPages, ADisplayPageEditsNothing) {
    FoundReactPagePresenter& page = Open(FoundReactVariant::H8, 0).Page(0);
    EXPECT_FALSE(page.CanEdit(1, 4));
    EXPECT_FALSE(page.CanEdit(1, 5));
}

// Column 4 is V; column 5 is H in variant H8 but ML in H14, so a row needs both variant and column
// to name its quantity. `message` is "" where the entry is accepted.
struct RangeCase {
    const char* what;
    FoundReactVariant variant;
    std::int32_t units;
    int col;
    const char* text;
    bool accepted;
    const char* message;
};

// The unit system changes the decimals in the message, two for 0 and one for 1, while the limits
// stay the same. The upper limit is itself refused: 100000000 does not pass.
TEST_F(FoundReactPages, VAndMlMustExceedZeroWhileHMayBeZero) {
    const RangeCase cases[] = {
        {"V 0, older units", FoundReactVariant::H8, 0, 4, "0", false,
         "0.00 より大きく 100000000.00 より小の範囲で入力してください"},
        {"V 0, SI", FoundReactVariant::H8, 1, 4, "0", false, "0.0 より大きく 100000000.0 より小の範囲で入力してください"},
        {"H 0", FoundReactVariant::H8, 1, 5, "0", true, ""},
        {"H negative", FoundReactVariant::H8, 1, 5, "-1", false, "0.0 以上 100000000.0 より小の範囲で入力してください"},
        {"V at the upper bound", FoundReactVariant::H8, 1, 4, "100000000", false,
         "0.0 より大きく 100000000.0 より小の範囲で入力してください"},
        {"ML 0", FoundReactVariant::H14, 1, 5, "0", false, "0.0 より大きく 100000000.0 より小の範囲で入力してください"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the accepted "H 0" row would still see the message of the refused row
        // before it.
        messages.Clear();
        // A new sheet for each row makes `Changed()` start at false, so a mark left by one row
        // cannot reach the next.
        FoundReactPagePresenter& page = Open(c.variant, 1, c.units).Page(0);
        EXPECT_EQ(Type(page, 1, c.col, c.text), c.accepted);
        EXPECT_EQ(LastMessage(), c.message);
        if (!c.accepted) {
            EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Warning);
            EXPECT_FALSE(page.Changed());
        }
    }
}

TEST_F(FoundReactPages, AnAcceptedValueIsStoredFormattedAndMarksThePageChangedOnlyWhenItDiffers) {
    FoundReactPagePresenter& page = Open(FoundReactVariant::H8).Page(0);
    // "12000" differs from the shown "12000.0" as text but not as a number, so the page stays
    // unchanged.
    EXPECT_TRUE(Type(page, 1, 4, "12000"));
    EXPECT_FALSE(page.Changed());
    // Grid row 2 is record 1, because the heading takes row 0. H goes from 3300 to 0, a real
    // change.
    EXPECT_TRUE(Type(page, 2, 5, "0"));
    EXPECT_EQ(typed, "0.0");
    EXPECT_TRUE(page.Changed());
    EXPECT_TRUE(sheet->AnyChanged());
    EXPECT_DOUBLE_EQ(dynamic_cast<const CTarvoSafetyLV2FoundResult&>(page.Record(1)).m_dHN, 0.0);
    // An edit left towards Cancel takes nothing and shows the stored value.
    editgrid::Edit edit{1, 4, "777", false};
    // 777 lies within the range of V, so it is the place the focus goes to, not the range check,
    // that keeps it out.
    page.ValidateEdit(edit, fields::FocusPlace{fields::FocusPlace::CancelButton, -1});
    EXPECT_EQ(edit.text, "12000.0");
    EXPECT_DOUBLE_EQ(dynamic_cast<const CTarvoSafetyLV2FoundResult&>(page.Record(0)).m_dV, 12000.0);
}

TEST_F(FoundReactPages, TheMlSwitchHidesButKeepsTheValueAndEveryToggleMarksTheChange) {
    FoundReactPagePresenter& page = Open(FoundReactVariant::H14).Page(0);
    editgrid::StyledLayout layout = page.BuildLayout();
    // This variant has the switch in column 4, narrower at 800, and ML in column 5, where H8 has V
    // and H.
    EXPECT_EQ(layout.colWidths, (std::vector<int>{600, 1000, 1200, 800, 800, 1000}));
    EXPECT_EQ(layout.Text(0, 4), "ML入力");
    EXPECT_EQ(layout.Text(0, 5), "ＭL(kN)");
    EXPECT_EQ(layout.Text(1, 5), "56000.0");
    // The second record holds 55000 with its flag at 0; the cell shows "-" centred instead of the
    // number and is locked.
    EXPECT_EQ(layout.Text(2, 5), "-");
    EXPECT_EQ(layout.AlignOf(2, 5), editgrid::kCentre);
    // Filler rows have no check box, as there is no record behind them to switch.
    EXPECT_TRUE(page.HasCheckBox(1));
    EXPECT_FALSE(page.HasCheckBox(3));
    EXPECT_TRUE(page.IsChecked(1));
    EXPECT_FALSE(page.CanEdit(2, 5));

    // Switching off clears the flag and leaves the value alone, which is why 56000.0 returns below
    // without being typed again.
    page.ToggleMlInput(1, false);
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(page.BuildLayout().Text(1, 5), "-");
    EXPECT_FALSE(page.CanEdit(1, 5));
    page.ToggleMlInput(1, true);
    EXPECT_EQ(page.BuildLayout().Text(1, 5), "56000.0");
    EXPECT_TRUE(page.Changed());
    // Toggled back, the page still counts as changed.
    FoundReactPagePresenter& across = sheet->Page(1);
    // This record starts with the switch off, so on and off ends where it began. A mark found by
    // comparing with the starting state would read false here.
    across.ToggleMlInput(1, true);
    across.ToggleMlInput(1, false);
    EXPECT_TRUE(across.Changed());
}

TEST_F(FoundReactPages, ADisplayRefillsFromItsBlockAndTheDialogHandsTheCasesBackInOrder) {
    FoundReactSheetPresenter& s = Open(FoundReactVariant::H8);
    // The display's block changes (the model was edited): a new CopyIn shows it without the old rows.
    block.pages[0].cases.pop_back();
    block.pages[0].cases.front()->SetGroundMotionType(1);
    ASSERT_TRUE(s.CopyIn(block, 1));
    // One record, not three: `CopyIn` replaces what the page held and does not append to it.
    EXPECT_EQ(s.Page(0).RecordCount(), 1);
    EXPECT_EQ(s.Page(0).BuildLayout().Text(1, 1), "ﾀｲﾌﾟⅡ");
    EXPECT_FALSE(s.AnyChanged());
    // The pages hold clones: an edit does not reach the block until it is taken.
    ASSERT_TRUE(Type(s.Page(1), 3, 4, "4321"));
    // Grid row 3 is `cases[2]`, filled with 9000 + 2 = 9002, and the block still has that value
    // after the edit.
    EXPECT_DOUBLE_EQ(dynamic_cast<CTarvoSafetyLV2FoundResult&>(*block.pages[1].cases[2]).m_dV, 9002.0);
    // Taking over empties the pages, as the count of 0 below shows, so a page must be filled again
    // before it is read after this call.
    s.TakeInto(block);
    ASSERT_EQ(block.pages[1].cases.size(), 3u);
    for (int i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(dynamic_cast<CTarvoSafetyLV2FoundResult&>(*block.pages[1].cases[static_cast<std::size_t>(i)]).m_dV,
                         9000.0 + i);
    EXPECT_DOUBLE_EQ(dynamic_cast<CTarvoSafetyLV2FoundResult&>(*block.pages[1].cases[2]).m_dV, 4321.0);
    EXPECT_EQ(s.Page(1).RecordCount(), 0);
}

TEST_F(FoundReactPages, CancelAsksOnlyWhenAPageChangedAndClosesOnYes) {
    FoundReactSheetPresenter& s = Open(FoundReactVariant::H8);
    // An unchanged sheet closes at once, without a message.
    EXPECT_TRUE(s.ConfirmCancel());
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_TRUE(Type(s.Page(0), 1, 5, "1"));
    // The answer has to be set before the call, because `ConfirmCancel` asks and evaluates the
    // reply in one go.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(s.ConfirmCancel());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(s.ConfirmCancel());
}

TEST_F(FoundReactPages, ACaseThatCannotBeClonedStopsTheFilling) {
    ui::FoundReactionSheetBlock broken = TwoAndThreeCases(1);
    // The gap is the second of three cases, so the test shows where the filling stops as well as
    // that it fails.
    broken.pages[1].cases[1].reset();
    FoundReactSheetPresenter s(FoundReactVariant::H8);
    EXPECT_FALSE(s.CopyIn(broken, 1));
    // Nothing is rolled back: the first page keeps its two cases and the second the one before the
    // gap. A caller has to look at the result, since the pages alone look validly filled.
    EXPECT_EQ(s.Page(0).RecordCount(), 2);
    EXPECT_EQ(s.Page(1).RecordCount(), 1);
}


}  // namespace pier::found_react_test
