// The column's grid dialogs on the screen: cells edited in place, a refused value told in a box with
// the dialog's own caption while the editor stays open, dashes that cannot be edited, Cancel during
// an edit without a message, OK right after typing, the display mode with "閉じる" alone, and the
// picture of dialog 768.

#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/column/view/column_grid_dlgs.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/statbmp.h>

namespace {

// Every test opens one of the grid dialogs with known values, drives it inside the run's lambda
// and then compares the messages and the presenter's result. The fixture keeps the dialog now in
// use in `dialog`, and `Grid()` and `Window()` work on that one. A typed value is checked when the
// edit ends, by Enter or by OK: a refused one brings a message and keeps the dialog open. The
// waits after Enter matter, since the message and the editor's final state may need further
// events.
class ColumnGridDialogs : public ::testing::Test {
protected:
    // Destroys the dialog opened last and pumps events so that the deletion takes place; a test
    // that opened none is fine.
    void TearDown() override {
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }
    // Overwrites `dialog` without destroying the one before, so a test that opens a second dialog
    // must destroy the first itself.
    template <class Dialog>
    Dialog& Open() {
        auto* opened = new Dialog(nullptr);
        dialog = opened;
        return *opened;
    }
    // An unchecked cast: whatever is put in `dialog` has to derive from `CEditGridDlg`.
    platform::FlexGrid& Grid() { return static_cast<CEditGridDlg*>(dialog)->Grid(); }
    // Dereferences the lookup at once, so the id must exist in the dialog, although the control
    // may be hidden.
    wxWindow& Window(int id) { return *dialog->FindWindow(id); }
    void PressEnter() {
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
    }
    void RunEquivalentKh(int edition, const char* caption, int rows);

    wxDialog* dialog = nullptr;
    guitest::DialogRun run;
};

TEST_F(ColumnGridDialogs, NaturalPeriodsRefuseAThousandSecondsAndKeepJustBelow) {
    auto& periods = Open<pier::CNaturalPeriodDlg>();
    // The flags are per direction. The second direction is off, so its 0.6 and 0.65 are handed in
    // but shown as dashes.
    periods.Presenter().CopyIn({true, false}, {{{0.5, 0.55}, {0.6, 0.65}}});
    std::vector<std::string> row2;
    bool dashEditable = true;
    bool editorOpenAfterRefusal = false;
    std::string editorText;
    const int result = run.Run(periods, [&] {
        for (int col = 0; col < 5; ++col) row2.push_back(Grid().TextMatrix(2, col));
        EXPECT_EQ(Grid().TextMatrix(0, 1), "橋軸方向");
        EXPECT_EQ(Grid().TextMatrix(1, 4), "右方向");
        EXPECT_EQ(Window(wxID_CANCEL).GetLabel(), wxString::FromUTF8("ｷｬﾝｾﾙ"));
        guitest::SaveShot(periods, "natural_period_359");
        // A dash of the direction without level-2 input opens no editor.
        Grid().SetGridCursor(2, 3);
        Grid().EnableCellEditControl();
        dashEditable = Grid().IsEditing();

        guitest::ClickCell(Grid(), 2, 1);
        guitest::TypeKeys("1000");
        PressEnter();
        // The box may come up some events after Enter; the extra pump below lets the editor settle
        // before its state is read.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        editorOpenAfterRefusal = Grid().IsEditing();
        // This dialog leaves the refused text in the editor, whereas the section factors and the
        // inertia heights go back to the last accepted value.
        editorText = Grid().EditText();
        // The largest value below 1000 with the four decimals shown, so the upper limit itself is
        // the first one refused.
        Grid().SetEditText("999.9999");
        PressEnter();
        guitest::PumpUntil([&] { return !Grid().IsEditing(); });
        EXPECT_EQ(Grid().TextMatrix(2, 1), "999.9999");
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(row2, (std::vector<std::string>{"固有周期 Ｔ(s)", "0.5000", "0.5500", "-", "-"}));
    EXPECT_FALSE(dashEditable);
    EXPECT_TRUE(editorOpenAfterRefusal);
    EXPECT_EQ(editorText, "1000");
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0000以上1000.0000より小 の範囲で入力してください");
    EXPECT_EQ(run.Captions()[0], "橋の固有周期の設定");
    EXPECT_EQ(periods.Presenter().Result()[0][0], 999.9999);
    // The value behind a dash comes back unchanged rather than as zero.
    EXPECT_EQ(periods.Presenter().Result()[1][0], 0.6);
}

TEST_F(ColumnGridDialogs, CancelDuringAPeriodsEditClosesWithoutAMessage) {
    auto& periods = Open<pier::CNaturalPeriodDlg>();
    periods.Presenter().CopyIn({true, true}, {{{0.5, 0.5}, {0.5, 0.5}}});
    const int result = run.Run(periods, [&] {
        // 5000 is out of range and would bring a message if the edit were checked; Cancel has to
        // drop it unchecked.
        ASSERT_TRUE(guitest::EditCell(Grid(), 2, 2, "5000"));
        guitest::Click(Window(wxID_CANCEL));
    });
    guitest::PumpEvents();
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(periods.Presenter().Result()[0][1], 0.5);
}

TEST_F(ColumnGridDialogs, SectionCorrectionRefusesZeroAndTenAndItsDisplayModeOnlyCloses) {
    auto& factors = Open<pier::CSectionCorrectionDlg>();
    factors.Presenter().CopyIn({0.2, 0.3, 0.4, 0.5});
    const int result = run.Run(factors, [&] {
        // Both limits are excluded here, unlike the periods, where 0 is allowed. Each refusal puts
        // 0.300 back into the open editor.
        for (const char* refused : {"0", "10"}) {
            ASSERT_TRUE(guitest::EditCell(Grid(), 1, 2, refused));
            PressEnter();
            guitest::PumpEvents();
            EXPECT_TRUE(Grid().IsEditing()) << refused;
            EXPECT_EQ(Grid().EditText(), "0.300") << refused;
            // Closes the editor so that the next value starts from a fresh one. It holds the
            // accepted 0.300, so no further message appears.
            Grid().DisableCellEditControl();
            guitest::PumpEvents();
        }
        // The smallest value above 0 with three decimals. Row 2, column 1 ends up in `betaSolid`,
        // while the refused cell in row 1, column 2 is `alphaHollow`.
        ASSERT_TRUE(guitest::EditCell(Grid(), 2, 1, "0.001"));
        PressEnter();
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>(2, "0.000より大10.000より小 の範囲で入力してください")));
    EXPECT_EQ(run.Captions()[0], "断面補正係数の設定");
    EXPECT_EQ(factors.Presenter().Result().betaSolid, 0.001);
    EXPECT_EQ(factors.Presenter().Result().alphaHollow, 0.3);
    // Destroyed here because `dialog` is about to point at the second one, the only one `TearDown`
    // will see.
    dialog->Destroy();

    // False selects the display mode, so this dialog is built directly: `Open` passes only the
    // parent.
    auto* display = new pier::CSectionCorrectionDlg(nullptr, false);
    dialog = display;
    display->Presenter().CopyIn({0.2, 0.3, 0.4, 0.5});
    bool anyEditor = false;
    guitest::DialogRun second;
    const int closed = second.Run(*display, [&] {
        EXPECT_EQ(Window(wxID_OK).GetLabel(), wxString::FromUTF8("閉じる"));
        EXPECT_FALSE(Window(wxID_CANCEL).IsShown());
        guitest::SaveShot(*display, "section_correction_785_display");
        for (int row = 1; row <= 2; ++row) {
            for (int col = 1; col <= 2; ++col) {
                Grid().SetGridCursor(row, col);
                Grid().EnableCellEditControl();
                // Collects over all four value cells: a single one that opens an editor makes the
                // check fail.
                anyEditor = anyEditor || Grid().IsEditing();
            }
        }
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_FALSE(anyEditor);
    // The button now reads 閉じる but still carries the OK id, so closing counts as OK.
    EXPECT_EQ(closed, wxID_OK);
    EXPECT_EQ(display->Presenter().Result().alphaSolid, 0.2);
}

TEST_F(ColumnGridDialogs, InertiaPositionShowsItsPictureAndOkRightAfterTypingStoresTheHeight) {
    auto& heights = Open<pier::CInertiaPositionDlg>();
    heights.Presenter().CopyIn({1.5, 2.0});
    const int result = run.Run(heights, [&] {
        // Looked up as a bitmap control; a missing control or one of another type gives null and
        // stops the lambda here.
        auto* picture = dynamic_cast<wxStaticBitmap*>(heights.FindWindow(779));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->GetBitmap().IsOk());
        EXPECT_EQ(Grid().TextMatrix(1, 0), "Ｈo(m)");
        guitest::SaveShot(heights, "inertia_position_768");
        ASSERT_TRUE(guitest::EditCell(Grid(), 1, 1, "100"));
        PressEnter();
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        EXPECT_EQ(Grid().EditText(), "1.500");
        // The corrected value, and straight to OK while the editor is still open.
        Grid().SetEditText("2.75");
        // No Enter comes first: the click on OK must itself take 2.75 out of the open editor.
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000以上100.000より小 の範囲で入力してください");
    EXPECT_EQ(run.Captions()[0], "上部構造慣性力作用位置の設定");
    EXPECT_EQ(heights.Presenter().Result(), (pier::InertiaPositionPresenter::Heights{2.75, 2.0}));
}

TEST_F(ColumnGridDialogs, OkWithARefusedValueInTheEditorStaysOpen) {
    auto& heights = Open<pier::CInertiaPositionDlg>();
    heights.Presenter().CopyIn({1.5, 2.0});
    bool stillOpen = false;
    const int result = run.Run(heights, [&] {
        ASSERT_TRUE(guitest::EditCell(Grid(), 1, 2, "-1"));
        guitest::Click(Window(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // Read before the Cancel below, which is what really ends the run.
        stillOpen = heights.IsModal();
        guitest::Click(Window(wxID_CANCEL));
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, wxID_CANCEL);
    // Still the one message from OK; Cancel with the bad value in the editor added none.
    EXPECT_EQ(run.Messages().size(), 1u);
}

// One run of "等価水平震度" at an edition: its caption and rows, a dash that opens no editor, 1000
// refused and 999.99 kept.
void ColumnGridDialogs::RunEquivalentKh(int edition, const char* caption, int rows) {
    // All zero except the first column of the first direction, which holds 0.7 and 1.2 for its two
    // types.
    pier::EquivalentKhPresenter::Coefficients values{};
    values[0][0] = {0.7, 1.2};
    auto& kh = Open<pier::CEquivalentKhDlg>();
    kh.Presenter().CopyIn(edition, {true, false}, values);
    bool dashEditable = true;
    const int result = run.Run(kh, [&] {
        EXPECT_EQ(kh.GetTitle(), wxString::FromUTF8(caption));
        // Two heading rows plus one for each type: 2 + 1 = 3 in the older edition, 2 + 2 = 4 in
        // the newest.
        EXPECT_EQ(Grid().Rows(), rows);
        EXPECT_EQ(Grid().TextMatrix(2, 3), "-");
        guitest::SaveShot(kh, "equivalent_kh_363_edition" + std::to_string(edition));
        Grid().SetGridCursor(2, 4);
        Grid().EnableCellEditControl();
        dashEditable = Grid().IsEditing();
        ASSERT_TRUE(guitest::EditCell(Grid(), 2, 2, "1000"));
        PressEnter();
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // The upper limit less one step of the two decimals shown.
        Grid().SetEditText("999.99");
        PressEnter();
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_FALSE(dashEditable);
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00以上1000.00より小 の範囲で入力してください");
    // The box keeps this caption at both editions, even where the dialog's title reads 設計水平震度.
    EXPECT_EQ(run.Captions()[0], "等価水平震度の設定");
    // The indexes are direction, column, type: the cell in row 2, column 2 is the second column's
    // first type.
    EXPECT_EQ(kh.Presenter().Result()[0][1][0], 999.99);
    // The second type has no row in the older edition, yet its 1.2 must come back there too.
    EXPECT_EQ(kh.Presenter().Result()[0][0][1], 1.2);
}

TEST_F(ColumnGridDialogs, EquivalentCoefficientsOfTheOlderEditionsHaveOneRow) { RunEquivalentKh(2, "等価水平震度", 3); }

TEST_F(ColumnGridDialogs, DesignCoefficientsOfTheNewestEditionHaveTwoTypes) { RunEquivalentKh(4, "設計水平震度", 4); }

}  // namespace
