// The column's section dialogs on the screen: the section-change position (787) with its grid, the
// adopted hx, "配筋設定に戻る" and the confirmation (788); the range of a check section (803); the
// layers of a circle, an oval and a rounded rectangle (805, 804, 381).

#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban.h"
#include "common/ui/dialogs/anchorage/view/anchor_position_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/user_actions.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/ui/dialogs/column/view/rebar_setting_dlg.h"
#include "pier/ui/dialogs/column/view/section_change_position_dlg.h"
#include "pier/ui/dialogs/column/view/section_range_dlg.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

namespace {

using pier::SectionChangePositionPresenter;

// Drives the column's section dialogs with simulated clicks and typing, then compares what the
// controls show, which messages came up and what data was left behind. Each test fills a presenter
// through CopyIn, builds a dialog on that presenter and hands a script to run.Run, which returns
// the dialog's result once the script has closed it. Controls are read inside the script while the
// dialog is open; the result, the messages and the model are checked afterwards. The fixture
// supplies the bar table, the unit system and a section-change record that the two tests of dialog
// 787 use.
class ColumnSectionDialogs : public ::testing::Test {
protected:
    ColumnSectionDialogs() {
        g_UnitSystem = 1;
        LoadSteelBarTable();
        input.edition = 2;
        input.extendedTable = true;
        input.positionRule = 1;
        input.lapFactor = 20.0;
        // The adopted position has to lie strictly between previousPosition and beamBottom, here
        // 0.0 and 8.0. Field 1709 shows what is left up to the beam bottom, so changing this value
        // also changes the texts expected there.
        input.beamBottom = 8.0;
        input.previousPosition = 0.0;
        record.m_nChangeType = {1, 2, 0, 3};
        const double values[] = {2.1, 2.6, 2.6, 0.5, 3.1, 3.4, 2.2, 2.6, 1.3, 4.4, 4.4};
        // One row per quantity, one element per face. Face 1 lies 0.1 above face 0, which gives it
        // 4.4 + 0.1 = 4.5 and 2.6 + 0.1 = 2.7, the two figures behind the section-change height
        // checked after OK. The third face stays at 0.0, next to its change type 0.
        for (int row = 0; row < 11; ++row) record.m_dValues[row] = {values[row], values[row] + 0.1, 0.0, values[row]};
        record.m_dValue0 = 2.6;
        // The adopted position that field 1701 edits. OK writes the new value here, while going
        // back to the rebar setting leaves 4.5.
        record.m_dValue1 = 4.5;
        record.m_nWord1 = 1;
        record.m_nFaceActive = {1, 1, 1, 1};
    }
    // Handles events still queued after the dialog has closed. TearDown runs before the fixture is
    // destroyed, so run and record still exist for them.
    void TearDown() override { guitest::PumpEvents(); }
    // The id must belong to a control of this dialog, because the pointer found is dereferenced at
    // once.
    static wxWindow& Window(wxDialog& dialog, int id) { return *dialog.FindWindow(id); }
    // Works for text fields only: the cast is unchecked, so the id of a label or a button must not
    // be passed.
    static wxString Text(wxDialog& dialog, int id) { return static_cast<wxTextCtrl&>(Window(dialog, id)).GetValue(); }

    // Declared first, so it is constructed before the constructor body changes g_UnitSystem and
    // destroyed after the other members.
    test_support::GlobalsScope globals;
    SectionChangePositionPresenter::Input input;
    pier::CColumnChangeInfo record;
    guitest::DialogRun run;
};

TEST_F(ColumnSectionDialogs, BackToTheRebarSettingClosesWithoutCheckingTheTypedPosition) {
    SectionChangePositionPresenter presenter;
    presenter.CopyIn(input, record);
    pier::CSectionChangePositionDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(dialog.Grid().Rows(), 13);
        EXPECT_EQ(dialog.Grid().TextMatrix(0, 4), "終点側");
        EXPECT_EQ(dialog.Grid().TextMatrix(1, 5), "圧接");
        EXPECT_EQ(dialog.Grid().TextMatrix(2, 6), "-");
        EXPECT_EQ(dialog.Grid().TextMatrix(12, 3), "4.500");
        // Beam bottom 8.0 minus adopted position 4.5.
        EXPECT_EQ(Text(dialog, 1709), "3.500");
        guitest::SaveShot(dialog, "section_change_position_787");
        guitest::FocusOn(Window(dialog, 1701));
        // 9 lies above the beam bottom at 8.0, so a range check on leaving the field would raise a
        // message. The empty message list after the run shows that button 1121 gets past that
        // check.
        guitest::TypeInto(Window(dialog, 1701), "9");
        guitest::Click(Window(dialog, 1121));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
    // The dialog result is the same wxID_CANCEL as for a plain cancel; this flag is what tells the
    // caller to return to the rebar setting.
    EXPECT_TRUE(presenter.BackToRebar());
    EXPECT_EQ(record.m_dValue1, 4.5);
}

// hx at the beam bottom is refused when the field is left; 5.0 passes and the distance left
// follows; OK asks for the confirmation, whose "ｷｬﾝｾﾙ" keeps 787 open with 5.0, whose OK ends it.
TEST_F(ColumnSectionDialogs, TheAdoptedPositionIsCheckedOnLeavingAndConfirmedOnOk) {
    SectionChangePositionPresenter presenter;
    // The presenter keeps hold of the record and writes to it on OK, so the record has to outlive
    // the dialog run.
    presenter.CopyIn(input, record);
    pier::CSectionChangePositionDlg dialog(nullptr, presenter);
    guitest::NestedDialogs nested;
    std::vector<wxString> confirmed;
    for (int answer : {wxID_CANCEL, wxID_OK}) {
        // The answer is captured by value because the loop variable is gone by the time the
        // confirmation opens. The answers are used in the order they are queued: Cancel for the
        // first OK, OK for the second.
        nested.Answer<anchorage::CAnchorPositionDlg>([&, answer](anchorage::CAnchorPositionDlg& confirm) {
            confirmed.push_back(static_cast<wxTextCtrl*>(confirm.FindWindow(1711))->GetValue());
            return answer;
        });
    }
    const int result = run.Run(dialog, [&] {
        nested.ComeFirst();
        guitest::FocusOn(Window(dialog, 1701));
        guitest::TypeInto(Window(dialog, 1701), "8");
        // Clicking another field takes the focus away from 1701, and that is what triggers the
        // check of the typed value.
        guitest::Click(Window(dialog, 1709));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // The distance is worked out even for the refused value: 8.0 − 8.0 = 0.
        EXPECT_EQ(Text(dialog, 1709), "0.000");
        guitest::TypeInto(Window(dialog, 1701), "5");
        guitest::Click(Window(dialog, 1709));
        guitest::PumpEvents();
        EXPECT_EQ(Text(dialog, 1709), "3.000");
        guitest::Click(Window(dialog, wxID_OK));
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(Text(dialog, 1701), "5.000");
        guitest::Click(Window(dialog, wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000より大8.000より小 の範囲で入力してください");
    EXPECT_EQ(confirmed, (std::vector<wxString>{"5.000", "5.000"}));
    EXPECT_EQ(record.m_dValue1, 5.0);
    // Before edition 3 with the back-calculating rule: 5.0 − (hx 4.5 − ho' 2.7) of face 1.
    EXPECT_NEAR(presenter.SectionChangeHeight(), 5.0 - (4.5 - 2.7), 1e-12);
}

TEST_F(ColumnSectionDialogs, TheBaseSectionsRangeShowsItsEndAndRefusesTheTopOnItsLimit) {
    pier::SectionRangePresenter presenter;
    // 6.5 is the upper limit quoted in the message. It is exclusive, so a top of exactly 6.5 is
    // refused and 4.25 passes.
    presenter.CopyIn({false, 3, 0, 0.0, 6.5, 0.0, 3.0});
    pier::CSectionRangeDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(Window(dialog, 1475).GetLabel(), wxString::FromUTF8("断面 : 柱基部"));
        EXPECT_EQ(Text(dialog, 1473), wxString::FromUTF8("柱基部"));
        EXPECT_FALSE(static_cast<wxTextCtrl&>(Window(dialog, 1473)).IsEditable());
        guitest::SaveShot(dialog, "section_range_803");
        guitest::FocusOn(Window(dialog, 1474));
        guitest::TypeInto(Window(dialog, 1474), "6.5");
        // A refused OK leaves the dialog open, so the script can correct the top and press OK
        // again. Exactly one message is expected, so leaving the field and pressing OK must not
        // both report the same value.
        guitest::Click(Window(dialog, wxID_OK));
        guitest::PumpEvents();
        guitest::TypeInto(Window(dialog, 1474), "4.25");
        guitest::Click(Window(dialog, wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"0.000より大 , 6.500より小 の範囲で入力してください"}));
    EXPECT_EQ(presenter.Top(), 4.25);
}

TEST_F(ColumnSectionDialogs, TheCircleRefusesThreeBarsAndOkNeedsBars) {
    CRcCircle circle(600.0, 0.0);
    circle.SetLayerCount(0, 1);
    // A reference into the circle's own layer. Name, cover and bar area are filled in but the
    // count is left out, which is why the first OK is refused.
    CRcSteelBarInfo& ring = *circle.GetBarLayer(0, 0);
    ring.SetBarName("D25");
    ring.SetCover(100.0);
    ring.SetBarArea(506.7);
    pier::RebarSettingPresenter presenter(pier::RebarSettingPresenter::Kind::Circle);
    presenter.CopyIn(circle, "SD345");
    pier::CRebarSettingDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        guitest::Click(Window(dialog, wxID_OK));  // no bars yet
        guitest::PumpEvents();
        // ASSERT_TRUE returns from the script lambda only, not from the test, so the checks after
        // run.Run are still reached when it fails.
        ASSERT_TRUE(guitest::EditCell(dialog.Grid(), 1, 3, "3"));
        guitest::PressKey(WXK_RETURN);
        // Waits for two messages because the first came from the OK without bars; the second
        // refuses 3, one below the minimum of 4.
        guitest::PumpUntil([&] { return run.Messages().size() == 2; });
        guitest::PumpEvents();
        // The cell editor stays open after the refusal, so its text is replaced without starting a
        // new edit.
        dialog.Grid().SetEditText("12");
        guitest::PressKey(WXK_RETURN);
        // The steel area follows from the count: 12 × 506.7 = 6080.4.
        guitest::PumpUntil([&] { return dialog.Grid().TextMatrix(1, 5) == "6080.4"; });
        guitest::SaveShot(dialog, "rebar_setting_805");
        guitest::Click(Window(dialog, wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"鉄筋が設定されていません", "4以上30000以下 の範囲で入力してください"}));
    EXPECT_EQ(circle.GetBarLayer(0, 0)->GetBarCount(), 12);
}

TEST_F(ColumnSectionDialogs, TheOvalShowsItsPartsAndTakesALayerFromTheSpin) {
    CRcHKoban oval(800.0, 1600.0, 0.0, 0.0);
    oval.SetLayerCount(0, 1);
    pier::RebarSettingPresenter ovalPresenter(pier::RebarSettingPresenter::Kind::Oval);
    ovalPresenter.CopyIn(oval, "SD345");
    pier::CRebarSettingDlg ovalDialog(nullptr, ovalPresenter);
    // Queued before the run, because the question on Cancel appears while the script is still
    // clicking.
    run.AnswerBoxes({wxID_YES});
    const int ovalResult = run.Run(ovalDialog, [&] {
        EXPECT_EQ(ovalDialog.Grid().FixedRows(), 2);
        EXPECT_EQ(ovalDialog.Grid().TextMatrix(0, 3), "Ｒ部(半円分)");
        guitest::SaveShot(ovalDialog, "rebar_setting_804");
        static_cast<wxSpinButton&>(Window(ovalDialog, 1478)).SetValue(4);
        // Setting a spin button's value from code sends no wxEVT_SPIN, so the event is built and
        // dispatched by hand. It needs the control's id to reach the dialog's handler.
        wxSpinEvent spin(wxEVT_SPIN, 1478);
        spin.SetPosition(4);
        Window(ovalDialog, 1478).GetEventHandler()->ProcessEvent(spin);
        guitest::PumpEvents();
        // Two fixed heading rows plus four layers. The count began at one, so this is also the
        // change that makes Cancel ask.
        EXPECT_EQ(ovalDialog.Grid().Rows(), 6);
        EXPECT_EQ(Text(ovalDialog, 1477), "4");
        guitest::Click(Window(ovalDialog, wxID_CANCEL));  // asked: Yes
    });
    EXPECT_EQ(ovalResult, wxID_CANCEL);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか"}));
}

TEST_F(ColumnSectionDialogs, TheRoundedRectangleShowsItsThreeParts) {
    CRcRRectangle rounded(1200.0, 2000.0, 300.0, 0.0, 0.0, 0.0);
    rounded.SetLayerCount(0, 1);
    pier::RebarSettingPresenter roundedPresenter(pier::RebarSettingPresenter::Kind::Rounded);
    roundedPresenter.CopyIn(rounded, "SD345");
    pier::CRebarSettingDlg roundedDialog(nullptr, roundedPresenter);
    const int roundedResult = run.Run(roundedDialog, [&] {
        EXPECT_EQ(roundedDialog.Grid().Cols(), 10);
        EXPECT_EQ(roundedDialog.Grid().TextMatrix(0, 7), "鉛直部(片側分)");
        guitest::SaveShot(roundedDialog, "rebar_setting_381");
        // Nothing was edited, so Cancel closes without a question and no answer has to be queued,
        // unlike with the oval.
        guitest::Click(Window(roundedDialog, wxID_CANCEL));
    });
    EXPECT_EQ(roundedResult, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
}

}  // namespace
