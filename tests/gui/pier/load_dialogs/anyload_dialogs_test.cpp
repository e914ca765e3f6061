// The arbitrary-load dialogs on the screen: the list editing a load through its settings and its
// form (a refused value keeping the form, the load and Ｙ carried over to 水平集中), the settings
// disabling the rules of a dead load, and the pictures of the forms.

#include "common/ui/dialogs/loads/view/anyload_dlgs.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "load_dialog_actions.h"
#include "pier/ui/dialogs/loads/pictures/load_pictures.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace anyload_dialogs_test {

using namespace load_dialogs;
using loadgui::EditOf;
using Form = AnyloadFormPresenter;
using Edit = AnyloadEditPresenter;

// Fields not named here keep what CAnyloadInfo's default construction gives them, and a test adds
// what it needs. The number goes into m_nReserved, which the list test reads back after an edit.
CAnyloadInfo NumberedLoad(const char* name, int form, int number) {
    CAnyloadInfo load;
    load.m_strName = name;
    load.m_nLoadForm = form;
    load.m_nReserved = number;
    return load;
}

class AnyloadDialogs : public ::testing::Test {
protected:
    // The test's dialog is a local of its body and is gone by now, while run and globals still
    // live: events left over are handled here, before the next test.
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

// Control nests three deep: the double click in the list opens the settings, whose form button
// opens the form. Each OK returns to the window below, and the edited load is read from the list's
// presenter at the end.
TEST_F(AnyloadDialogs, TheListEditsALoadThroughItsSettingsAndForm) {
    CAnyloadListDlg dialog(nullptr, 1, &pier::ui::pictures::DrawLoadPictureInFrame);
    CAnyloadInfo first = NumberedLoad("添架物", 0, 0);
    first.m_dValues[0] = 250.0;
    // For form 0 slot 0 holds the load and slot 4 holds Ｙ. The slots do not follow the order of
    // the edits: Ｙ is the second edit of form 0 and the first of form 1.
    first.m_dValues[4] = 4.25;
    dialog.Presenter().CopyIn({first, NumberedLoad("雪荷重", 5, 1)});
    std::string settingsCaption, formAfterRefusal, heightAfterSwitch, loadAfterSwitch, formName;
    bool openAfterRefusal = false;
    // The handlers are taken in order, settings then form. The second runs while the first is
    // still inside its click on kIdFormSettings, so the form name is read after the form has
    // closed.
    guitest::NestedDialogUser nested(
        dialog, {[&](wxDialog& settings) {
                     settingsCaption = settings.GetTitle().utf8_string();
                     guitest::Click(*settings.FindWindow(Edit::kIdFormSettings));
                     formName = static_cast<wxStaticText*>(settings.FindWindow(Edit::kIdFormName))->GetLabel().utf8_string();
                     guitest::Click(*settings.FindWindow(wxID_OK));
                 },
                 [&](wxDialog& form) {
                     // Ｙ of 鉛直集中 beyond its bound: the radio of 水平集中 does not switch.
                     wxTextCtrl& y = EditOf(form, Form::kEditIds[1]);
                     ASSERT_TRUE(guitest::FocusOn(y));
                     guitest::TypeInto(y, "1500");
                     guitest::Click(*form.FindWindow(Form::kFormRadioIds[1]));
                     // The refusal may come only after the click has returned, so its message is
                     // awaited before the form's state is read.
                     guitest::PumpUntil([&] { return !run.Messages().empty(); });
                     guitest::PumpEvents();
                     openAfterRefusal = form.IsModal();
                     // The third edit tells which form is showing: still visible, it means that
                     // the radio's click left 鉛直集中 in place.
                     formAfterRefusal = EditOf(form, Form::kEditIds[2]).IsShown() ? "3 rows" : "2 rows";
                     ASSERT_TRUE(guitest::FocusOn(y));
                     // 4.5 lies within ±1000, so the same radio now switches. Ｙ moves to the first
                     // edit as "4.500" and the load to the second as "250.0".
                     guitest::TypeInto(y, "4.5");
                     guitest::Click(*form.FindWindow(Form::kFormRadioIds[1]));
                     heightAfterSwitch = EditOf(form, Form::kEditIds[0]).GetValue().utf8_string();
                     loadAfterSwitch = EditOf(form, Form::kEditIds[1]).GetValue().utf8_string();
                     guitest::Click(*form.FindWindow(wxID_OK));
                 }});
    const int result = run.Run(dialog, [&] {
        // Row 0 is the heading, so row 1 is the first load. The call returns once both nested
        // windows have closed, and OK then meets the edited list.
        guitest::ClickCell(dialog.Grid(), 1, 1, true);  // a double click: 修正
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(nested.Used(), 2);
    EXPECT_EQ(settingsCaption, "任意荷重の設定-修正");
    // Asserted rather than expected, because the next line indexes the first message.
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "-1000.000 から 1000.000 の範囲で入力してください");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(formAfterRefusal, "3 rows");
    EXPECT_EQ(heightAfterSwitch, "4.500");
    EXPECT_EQ(loadAfterSwitch, "250.0");
    EXPECT_EQ(formName, "水平集中");
    const CAnyloadInfo& edited = dialog.Presenter().Loads()[0];
    EXPECT_EQ(edited.m_nLoadForm, 1);
    EXPECT_EQ(edited.m_dValues[4], 4.5);
    // The edit replaces the load's form and Ｙ but must keep its number.
    EXPECT_EQ(edited.m_nReserved, 0);
    EXPECT_EQ(dialog.Grid().TextMatrix(1, 2), "水平集中");
}

TEST_F(AnyloadDialogs, TheListShowsTheLoads) {
    CAnyloadListDlg dialog(nullptr, 1, &pier::ui::pictures::DrawLoadPictureInFrame);
    CAnyloadInfo dead = NumberedLoad("添架物", 0, 0);
    dead.m_nLoadingState = 3;
    CAnyloadInfo snow = NumberedLoad("雪荷重", 5, 1);
    snow.m_nOnColumnPart = 1;
    dialog.Presenter().CopyIn({dead, snow});
    std::string count;
    run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "270_anyload_list");
        count = static_cast<wxStaticText*>(dialog.FindWindow(AnyloadListPresenter::kIdCount))->GetLabel().utf8_string();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(count, "2");
    EXPECT_TRUE(run.Messages().empty()) << "nothing changed: Cancel closes at once";
}

TEST_F(AnyloadDialogs, TheSettingsOfADeadLoadDisableItsRules) {
    CAnyloadEditDlg dialog(nullptr, 1, &pier::ui::pictures::DrawLoadPictureInFrame);
    CAnyloadInfo load = NumberedLoad("雪荷重", 5, 1);
    load.m_nLoadingState = 3;
    load.m_nWaterCondition = 2;
    dialog.Presenter().CopyIn(load, kAdd);
    // Each flag starts at the opposite of its expected value, so the test fails if the dialog's
    // steps never run.
    bool rulesEnabled = true, columnEnabled = false, rulesAfter = false;
    const int result = run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "271_anyload_settings");
        rulesEnabled = dialog.FindWindow(Edit::kWaterIds[2])->IsEnabled();
        columnEnabled = dialog.FindWindow(Edit::kIdColumnLoading)->IsEnabled();
        // Leaving the dead load's state (3) must enable the rules at once, with the dialog still
        // open.
        guitest::Click(*dialog.FindWindow(Edit::kStateIds[0]));
        rulesAfter = dialog.FindWindow(Edit::kWaterIds[2])->IsEnabled();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    // This holds although the click on the first state has changed a setting.
    EXPECT_TRUE(run.Messages().empty()) << "Cancel closes without asking";
    EXPECT_FALSE(rulesEnabled);
    EXPECT_TRUE(columnEnabled);
    EXPECT_TRUE(rulesAfter);
}

TEST_F(AnyloadDialogs, TheFormDialogShowsTheRowsOfTheForm) {
    // A global setting, written before the dialog and its texts are made.
    g_UnitSystem = 0;
    CAnyloadFormDlg dialog(nullptr, 0, &pier::ui::pictures::DrawLoadPictureInFrame);
    CAnyloadInfo load = NumberedLoad("雪荷重", 4, 1);
    load.m_dValues = {0.0, 1.2345, 2.0, 1.0, 3.0, -0.5};
    dialog.Presenter().CopyIn(load);
    std::string w1;
    bool fifthShown = false;
    run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "272_anyload_form");
        // The fourth edit shows slot 1 (1.2345), not slot 3 (1.0).
        w1 = EditOf(dialog, Form::kEditIds[3]).GetValue().utf8_string();
        fifthShown = dialog.FindWindow(Form::kEditIds[4])->IsShown();
        guitest::Click(*dialog.FindWindow(Form::kFormPictureIds[5]));  // 鉛直分布-2 by its picture
        // One flag carries both checks: it stays true only if the fifth edit showed for form 4 and
        // is hidden for form 5.
        fifthShown = fifthShown && !dialog.FindWindow(Form::kEditIds[4])->IsShown();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(w1, "1.2345");  // stored with a decimal more than the format's three: shown whole
    EXPECT_TRUE(fifthShown);
    EXPECT_EQ(dialog.Presenter().Result().m_nLoadForm, 5);
    // The click was on the picture, so this proves that the radio follows it.
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(Form::kFormRadioIds[5]))->GetValue());
}

}  // namespace anyload_dialogs_test
