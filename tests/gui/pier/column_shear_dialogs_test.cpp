// The column's shear-reinforcement dialogs on the screen: the lap length with Enter and "自動設定",
// the hoop and tie editor with its refused count and its OK checks, and the range lists adding a
// range through the real editor, asking on Cancel, and showing read-only.

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "pier/ui/dialogs/column/view/lap_length_dlg.h"
#include "pier/ui/dialogs/column/view/shear_bar_dlg.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"
#include "../../pier/ui/dialogs/shear_dialog_cases.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using pier::HoopTiePresenter;
using pier_dialog_cases::MiddleRange;

// Runs the lap length dialog, the hoop and tie editors and the range lists with simulated input,
// and checks their texts, messages and results. Each test prepares the dialog's own presenter
// first and then passes a script to run.Run, which returns once the dialog has closed. Scripts
// copy what they see into local variables, and most checks follow after the run, when the messages
// are complete too. The list test also drives a second dialog, the editor opened from the list,
// through a script of its own. Text fields are reached by id through an unchecked cast, so an id
// must name a text control that exists.
wxTextCtrl& ColumnEditOf(wxWindow& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }

class ColumnShearDialogs : public ::testing::Test {
protected:
    ColumnShearDialogs() {
        g_UnitSystem = 1;
        // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor. A failed load is reported, but the test body still
        // runs.
        EXPECT_EQ(LoadSteelBarTable(), 1);
    }
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(ColumnShearDialogs, TheLapLengthRefusesAValueConfirmedWithEnterAndSetsItselfAutomatically) {
    // Passed to the presenter by address, so it is declared before the dialog and outlives it. The
    // two stresses set below are the inputs of the automatic lap length.
    CRcMember member;
    member.m_material.m_rebarAllow.SetValue(kSteelAllowLapAnchorage, 180.0);
    member.m_material.m_concreteAllow.SetAllowableStress(kConcreteBondDeformed, 1.6);
    pier::CLapLengthDlg dialog(nullptr);
    dialog.Presenter().CopyIn(&member, false, 25.0, 1);
    // The flags start at the opposite of what is expected, so a script that stops early fails the
    // checks instead of passing them by default.
    bool openAfterEnter = false, radiosDisabled = false, transformedShown = false;
    std::string autoText;
    const int result = run.Run(dialog, [&] {
        radiosDisabled = !dialog.FindWindow(1293)->IsEnabled() && !dialog.FindWindow(1294)->IsEnabled();
        transformedShown = static_cast<wxRadioButton*>(dialog.FindWindow(1294))->GetValue() &&
                           !static_cast<wxRadioButton*>(dialog.FindWindow(1293))->GetValue();
        guitest::SaveShot(dialog, "lap_length");
        wxTextCtrl& la = ColumnEditOf(dialog, 1639);
        ASSERT_TRUE(guitest::FocusOn(la));
        // Just under the inclusive lower limit of 20.0.
        guitest::TypeInto(la, "19.9");
        // Enter both confirms the field and could close a dialog through its default button. The
        // test requires the message to appear and the dialog to stay open.
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterEnter = dialog.IsModal();
        // The automatic value replaces the refused one, so the OK that follows passes without more
        // typing. Only one message is expected in the whole run, so going from the field to this
        // button must not raise a second.
        guitest::Click(*dialog.FindWindow(1907));  // "自動設定"
        autoText = la.GetValue().utf8_string();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "20.0以上1000.0以下 の範囲で入力してください");
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(autoText, "30.0");  // 180 / (4 × 1.6) = 28.1, up to 30
    EXPECT_EQ(dialog.Presenter().LapLength(), 30.0);
    EXPECT_TRUE(radiosDisabled);
    EXPECT_TRUE(transformedShown);
    EXPECT_EQ(dialog.Presenter().Choice(), 1);
}

TEST_F(ColumnShearDialogs, TheHoopAndTieEditorKeepsARefusedCountOutAndChecksTheEndsOnOk) {
    pier::HoopTieData d = MiddleRange();
    d.end = 7.0;  // as proposed on an insert: the user has to move the upper end
    // The mode selects the caption: an insert shows "帯鉄筋/横拘束筋の挿入", while the hoop editor test,
    // which leaves the mode of MiddleRange as it is, sees "帯鉄筋の修正".
    d.mode = pier::RangeEditMode::Insert;
    pier::CHoopTieDlg dialog(nullptr);
    dialog.Presenter().CopyIn(d, 1);
    std::string caption, awAfterSix;
    bool openAfterOk = false;
    const int result = run.Run(dialog, [&] {
        caption = dialog.GetTitle().utf8_string();
        guitest::SaveShot(dialog, "hoop_tie_editor");
        wxTextCtrl& count = ColumnEditOf(dialog, HoopTiePresenter::kIdHoopCount);
        ASSERT_TRUE(guitest::FocusOn(count));
        // The upper limit is exclusive, so 10000 itself is the smallest whole number refused for
        // being too large.
        guitest::TypeInto(count, "10000");
        // Moving to the spacing field makes the count field lose the focus, which starts its
        // check.
        guitest::Click(ColumnEditOf(dialog, HoopTiePresenter::kIdHoopSpacing));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // A refused count is not kept: the field goes back to the last accepted value.
        EXPECT_EQ(count.GetValue().utf8_string(), "4");
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::TypeInto(count, "6");
        guitest::Click(ColumnEditOf(dialog, HoopTiePresenter::kIdHoopSpacing));
        // The steel area is recalculated when the count field is left, so it can be read before
        // OK.
        awAfterSix = ColumnEditOf(dialog, HoopTiePresenter::kIdAw).GetValue().utf8_string();
        guitest::Click(*dialog.FindWindow(wxID_OK));
        // The first message came from the count, so the wait is for the second. That one is raised
        // only by OK, which compares the upper end with the next range: 7.0 crosses it and 6.5
        // does not.
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        openAfterOk = dialog.IsModal();
        wxTextCtrl& end = ColumnEditOf(dialog, HoopTiePresenter::kIdEnd);
        ASSERT_TRUE(guitest::FocusOn(end));
        guitest::TypeInto(end, "6.5");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(caption, "帯鉄筋/横拘束筋の挿入");
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "0より大10000より小の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "配筋範囲の上端位置が次の配筋範囲と交差します");
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(awAfterSix, "760.2");  // 6 × 126.7 mm²
    EXPECT_EQ(dialog.Presenter().Result().end, 6.5);
    // True although the script edited only the hoop count and the upper end, so the flag does not
    // stand for typing in the tie fields.
    EXPECT_TRUE(dialog.TieChanged());
}

TEST_F(ColumnShearDialogs, TheHoopEditorAloneHasNoTies) {
    pier::HoopTieData d = MiddleRange();
    // A range starting at the column base shows "柱基部" instead of a number, and its start field is
    // read-only.
    d.startsAtBase = true;
    d.start = 0.0;
    pier::CHoopDlg dialog(nullptr);
    dialog.Presenter().CopyIn(d, 1);
    std::string caption, start;
    bool startEditable = true;
    const int result = run.Run(dialog, [&] {
        caption = dialog.GetTitle().utf8_string();
        start = ColumnEditOf(dialog, HoopTiePresenter::kIdStart).GetValue().utf8_string();
        startEditable = ColumnEditOf(dialog, HoopTiePresenter::kIdStart).IsEditable();
        // The hoop editor does not create the tie controls at all, rather than hiding them. Code
        // shared by both editors has to cope with a null pointer when it looks them up.
        EXPECT_EQ(dialog.FindWindow(HoopTiePresenter::kIdTieCount), nullptr);
        guitest::SaveShot(dialog, "hoop_editor");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());  // Cancel never asks
    EXPECT_EQ(caption, "帯鉄筋の修正");
    EXPECT_EQ(start, "柱基部");
    EXPECT_FALSE(startEditable);
}

TEST_F(ColumnShearDialogs, TheRangeListAddsThroughTheEditorAndAsksOnCancelAfterwards) {
    pier::CShearBarDlg dialog(nullptr, true, 1);
    // Set before the run, because the editor proposes a first range over the whole column, from
    // the base to the beam bottom.
    dialog.Presenter().SetColumnHeight(8.0);
    dialog.Presenter().SetGrade("SD345");
    std::string added;
    // Has to exist before the add button is clicked, since the editor opens inside that click. It
    // holds one script, for the one editor expected, and Used() confirms afterwards that it ran.
    guitest::NestedDialogUser editors(dialog, {[&](wxDialog& editor) {
                                          EXPECT_EQ(editor.GetTitle().utf8_string(), "帯鉄筋/横拘束筋の追加");
                                          EXPECT_EQ(ColumnEditOf(editor, HoopTiePresenter::kIdStart).GetValue().utf8_string(),
                                                    "柱基部");
                                          EXPECT_EQ(ColumnEditOf(editor, HoopTiePresenter::kIdEnd).GetValue().utf8_string(),
                                                    "梁下端");
                                          guitest::Click(*editor.FindWindow(wxID_OK));
                                      }});
    // One answer for each Cancel: No keeps the list open with the added range, Yes drops the
    // change and closes.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    bool openAfterNo = false;
    const int result = run.Run(dialog, [&] {
        platform::FlexGrid& grid = dialog.Grid();
        EXPECT_EQ(grid.Rows(), 4);  // three header rows and the empty row
        guitest::Click(*dialog.FindWindow(pier::ShearBarListPresenter::kIdAdd));
        // Row 3 is the first below the three header rows. It can be read straight after the click,
        // because the editor has already been closed by its own script.
        added = grid.TextMatrix(3, 1);
        guitest::SaveShot(dialog, "shear_bar_list");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterNo = dialog.IsModal();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(editors.Used(), 1);
    EXPECT_EQ(added, "柱基部～梁下端");
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(result, wxID_CANCEL);
    // Both Cancels ask, as answering No does not clear the changed state.
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
}

TEST_F(ColumnShearDialogs, TheDisplayShowsOnlyCloseAndDoubleClicksDoNothing) {
    pier::CShearBar761Dlg dialog(nullptr, 1);
    pier::ShearBarListPresenter& list = dialog.Presenter();
    // Read-only mode is set before the dialog is shown; it hides the three edit buttons, disables
    // OK and turns the Cancel label into "閉じる".
    list.SetEditable(false);
    list.SetColumnHeight(8.0);
    // A range is given only its start. The list derives the end from what follows, so the last
    // one, starting at 3.0, reads "3.000～梁下端".
    for (double start : {0.0, 3.0}) {
        auto r = std::make_unique<CRcShearConfinedArrInfo>();
        r->m_dStoredValue = start;
        r->m_strBarName = "D13";
        r->m_nSets = 4;
        r->m_dSpacing = 150.0;
        // Four bars of D13: 4 × 126.7 = 506.8.
        r->m_dAw = 506.8;
        // Ownership moves to the list, so r is empty afterwards and each pass creates a new range.
        list.InsertRange(std::move(r));
    }
    std::string caption, close, last;
    bool buttonsHidden = false, okDisabled = false, headerMerged = false;
    const int result = run.Run(dialog, [&] {
        caption = dialog.GetTitle().utf8_string();
        close = dialog.FindWindow(wxID_CANCEL)->GetLabel().utf8_string();
        buttonsHidden = !dialog.FindWindow(1153)->IsShown() && !dialog.FindWindow(1154)->IsShown() &&
                        !dialog.FindWindow(1961)->IsShown();
        okDisabled = !dialog.FindWindow(wxID_OK)->IsEnabled();
        last = dialog.Grid().TextMatrix(dialog.Grid().Rows() - 1, 1);
        int rows = 0, cols = 0;
        // A cell spanning two rows shows that the header is merged. This display has two header
        // rows where the editable list has three, so its data begin at row 2.
        dialog.Grid().GetCellSize(0, 0, &rows, &cols);
        headerMerged = rows == 2;
        // A double click on the first range. No script for a nested editor is prepared here, so
        // the test relies on none being opened.
        guitest::ClickCell(dialog.Grid(), 2, 2, true);
        guitest::SaveShot(dialog, "shear_bar_display");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(caption, "せん断鉄筋の表示");
    EXPECT_EQ(close, "閉じる");
    EXPECT_TRUE(buttonsHidden);
    EXPECT_TRUE(okDisabled);
    EXPECT_TRUE(headerMerged);
    EXPECT_EQ(last, "3.000～梁下端");
    EXPECT_TRUE(run.Messages().empty());
}

}  // namespace
