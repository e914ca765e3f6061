// Dialogs worked by keyboard, as the programs open them (their start installs the dialog keys): Alt
// and a label's letter takes the keyboard to its field, each letter of the footing's member section
// as the abutment's screen gives it and the rest given letters of their own, none twice; and the Tab
// key goes from one field that takes input to the next in reading order, so that what the engineer
// types lands where he reads it ("数量計算ﾃﾞｰﾀ": the reinforcement of the beam, the column and the
// footing typed in turn).

#include "common/ui/dialogs/footing/view/member_section_dlgs.h"
#include "common/ui/dialogs/quantities/view/volume_data_dlg.h"
#include "gui/common/keyboard_walk.h"
#include "gui/common/user_actions.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/label_letters.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The programs' start gives letters to labels; a test of a dialog alone does while it runs.
class LettersGiven {
public:
    LettersGiven() : before_(platform::LabelLettersGiven()) { platform::SetLabelLettersGiven(true); }
    ~LettersGiven() { platform::SetLabelLettersGiven(before_); }

private:
    bool before_;
};

// The text of the label before a field (the static text made just before it).
std::string LabelBefore(wxWindow& field) {
    wxWindow* label = nullptr;
    for (wxWindow* child : field.GetParent()->GetChildren()) {
        if (child == &field) break;
        if (dynamic_cast<wxStaticText*>(child) != nullptr) label = child;
        else if (child->IsShown()) label = nullptr;
    }
    return label != nullptr ? label->GetLabel().utf8_string() : std::string();
}

TEST(DialogKeyboard, AltAndEachLetterOfTheMemberSectionTakesTheKeyboardToItsField) {
    test_support::GlobalsScope globals;
    platform::InstallDialogKeys();  // as the programs' start does
    const LettersGiven letters;
    for (const MemberSectionLayout* layout : {&kPierMemberSection, &kAbutmentMemberSection}) {
        SCOPED_TRACE(layout == &kPierMemberSection ? "the pier's dialog 469" : "the abutment's dialog 469");
        CheckSectionData data;
        data.shear = 1;
        data.level1 = 1;
        data.dimensionOption = 2;
        data.h = 2000.0;
        data.b = 1000.0;
        data.d = 1900.0;
        CMemberSectionDlg dialog(nullptr, 1, *layout);
        dialog.Presenter().CopyIn(data, nullptr);
        // The field each letter reaches, as the abutment's screen gives the letters.
        const std::vector<std::pair<char, int>> letters = {{'H', layout->h},        {'B', layout->b},
                                                           {'D', layout->d},        {'G', layout->tanGamma},
                                                           {'E', layout->tanBeta}, {'K', layout->factor}};
        std::vector<std::string> faults, missed;
        guitest::DialogRun run;
        run.Run(dialog, [&] {
            guitest::CollectMnemonicFaults(dialog, "dialog 469", faults);
            wxUIActionSimulator user;
            for (const auto& [letter, id] : letters) {
                wxWindow* field = dialog.FindWindow(id);
                ASSERT_NE(field, nullptr);
                if (!field->IsEnabled()) continue;
                user.Char(static_cast<int>(std::tolower(letter)), wxMOD_ALT);
                guitest::PumpUntil([&] { return wxWindow::FindFocus() == field; });
                if (wxWindow::FindFocus() != field)
                    missed.push_back(std::string("Alt+") + letter + " missed \"" + LabelBefore(*field) + "\"");
                EXPECT_EQ(guitest::MnemonicOf(LabelBefore(*field)), letter) << LabelBefore(*field);
            }
            dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }
}

TEST(DialogKeyboard, TabFromBeamToColumnToFootingReinforcementStoresEachWhereItIsRead) {
    test_support::GlobalsScope globals;
    platform::InstallDialogKeys();
    const LettersGiven letters;
    CVolumeDataDlg dialog(nullptr, VolumeDataPresenter::PierLayout());
    VolumeDataValues values;
    values.rebarPerConcrete = {0.1, 0.1, 0.1};
    dialog.Presenter().CopyIn(values);
    std::vector<std::string> tabFaults;
    guitest::DialogRun run;
    const int result = run.Run(dialog, [&] {
        guitest::CollectTabOrderFaults(dialog, "数量計算ﾃﾞｰﾀ", tabFaults);
        ASSERT_TRUE(guitest::FocusOn(*dialog.FindWindow(VolumeDataPresenter::kIdBeamRebar)));
        for (const char* typed : {"0.12", "0.15", "0.10"}) {
            wxWindow* focus = wxWindow::FindFocus();
            ASSERT_NE(focus, nullptr);
            guitest::TypeInto(*focus, typed);
            guitest::PressKey(WXK_TAB);
            guitest::PumpEvents();
        }
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(tabFaults.empty()) << ::testing::PrintToString(tabFaults);
    ASSERT_EQ(result, wxID_OK) << ::testing::PrintToString(run.Messages());
    const std::array<double, 3> expected{0.12, 0.15, 0.10};
    EXPECT_EQ(dialog.Presenter().Result().rebarPerConcrete, expected)
        << "beam, column and footing reinforcement typed after Tab each landed elsewhere";
}

}  // namespace
