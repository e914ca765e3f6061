// The title dialog (50 bytes of Shift-JIS, an empty title accepted) and the zone dialogs (a zone's
// cZ and a class's cI shown as soon as they are chosen) on the screen.

#include "common/model/globals.h"
#include "common/ui/dialogs/view/importance_zone_dlg.h"
#include "common/ui/dialogs/view/title_dlg.h"
#include "gui/common/user_actions.h"
#include "platform/ui/wx_text.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

// Repeats the whole string, so a character of several UTF-8 bytes stays intact; a count of zero
// gives an empty string.
std::string Repeat(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(TitleDialog, TwentyFiveFullWidthCharactersFillTheFieldAndTheNextByteIsRefused) {
    // Made on the heap because Destroy deletes it; the presenter is still read after the run, so
    // Destroy has to come last.
    auto* dialog = new CTitleDlg(nullptr);
    dialog->Presenter().CopyIn("旧表題");
    guitest::DialogRun run;
    std::string atOpen, afterTyping;
    const int result = run.Run(*dialog, [&] {
        atOpen = dialog->Edit()->GetValue().utf8_string();
        // ChangeValue sends no text event, so the field is filled to its limit without passing for
        // typing: 25 characters of 2 bytes each in Shift-JIS are 50 bytes. The insertion point
        // then goes to the end, where the extra key would add its byte.
        dialog->Edit()->ChangeValue(U(Repeat("橋", 25)));
        dialog->Edit()->SetInsertionPointEnd();
        guitest::PressKey('a');  // the 51st byte
        afterTyping = dialog->Edit()->GetValue().utf8_string();
        guitest::SaveShot(*dialog, "title_dialog");
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(atOpen, "旧表題");
    EXPECT_EQ(afterTyping, Repeat("橋", 25));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->Presenter().Result(), Repeat("橋", 25));
    EXPECT_TRUE(run.Messages().empty());
    dialog->Destroy();
}

TEST(TitleDialog, HalfWidthKatakanaCountOneByteAndAnEmptyTitleIsAccepted) {
    auto* dialog = new CTitleDlg(nullptr);
    dialog->Presenter().CopyIn("旧表題");
    guitest::DialogRun run;
    std::string kana;
    const int result = run.Run(*dialog, [&] {
        // Half-width katakana take 1 byte in Shift-JIS but 3 in UTF-8, so 49 of them leave room
        // for one byte more: 'b' is the 50th and stays, 'c' is the 51st and is refused. A limit
        // counted in UTF-8 bytes would fail here.
        dialog->Edit()->ChangeValue(U(Repeat("ｱ", 49)));
        dialog->Edit()->SetInsertionPointEnd();
        guitest::PressKey('b');
        guitest::PressKey('c');
        kana = dialog->Edit()->GetValue().utf8_string();
        // OK must store the emptied field rather than fall back on the old title.
        dialog->Edit()->SetValue("");
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(kana, Repeat("ｱ", 49) + "b");
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->Presenter().Result(), "");
    dialog->Destroy();
}

// A title pasted with characters that Shift-JIS cannot hold would be saved with '?' in their place:
// the field keeps what it had and a message names each of them; the rest, pasted again, is taken.
TEST(TitleDialog, APasteWithCharactersTheDocumentCannotStoreIsRefusedAndTheyAreNamed) {
    auto* dialog = new CTitleDlg(nullptr);
    dialog->Presenter().CopyIn("旧表題");
    guitest::DialogRun run;
    std::string afterRefused;
    const int result = run.Run(*dialog, [&] {
        dialog->Edit()->SetValue("");
        // The text goes in as one piece. Three of its characters have no Shift-JIS code, so none
        // of it is taken, not even 橋台, which could be stored.
        dialog->Edit()->WriteText(U("é𠮷🍣—橋台"));  // as a paste
        afterRefused = dialog->Edit()->GetValue().utf8_string();
        guitest::SaveShot(*dialog, "title_dialog_refused_characters");
        dialog->Edit()->WriteText(U("—橋台"));
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(afterRefused, "") << "the characters were taken";
    // One message covers the whole paste, not one for each character.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "次の文字は保存できないため入力できません: 「é」「𠮷」「🍣」");
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->Presenter().Result(), "—橋台");
    dialog->Destroy();
}

TEST(ZoneDialog, ZoneBShowsItsFactorAtOnceAndAStoredFactorShowsAsItIsUntilThen) {
    auto* dialog = new CImportanceZoneDlg(nullptr);
    dialog->Presenter().CopyIn(0, 0.9, 1);
    guitest::DialogRun run;
    std::vector<std::string> cz;
    const int result = run.Run(*dialog, [&] {
        auto& factor = *static_cast<wxTextCtrl*>(dialog->FindWindow(ImportanceZonePresenter::kIdZoneFactor));
        auto& zone = *static_cast<wxChoice*>(dialog->FindWindow(ImportanceZonePresenter::kIdZone));
        cz.push_back(factor.GetValue().utf8_string());
        guitest::SaveShot(*dialog, "zone_dialog_801");
        // SetSelection sends no event, so the choice event is built and sent by hand; without it
        // the factor would go on showing 0.90. ProcessWindowEvent runs the handlers before it
        // returns, so the field can be read straight after.
        zone.SetSelection(1);  // as a pick from the list
        wxCommandEvent pick(wxEVT_CHOICE, zone.GetId());
        pick.SetEventObject(&zone);
        pick.SetInt(1);
        zone.ProcessWindowEvent(pick);
        cz.push_back(factor.GetValue().utf8_string());
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(cz, (std::vector<std::string>{"0.90", "0.85"}));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->Presenter().Zone(), 1);
    EXPECT_EQ(dialog->Presenter().GroundType(), 1);
    // The importance choice is used in the older dialog's test below; in this dialog the id must
    // not be found.
    EXPECT_EQ(dialog->FindWindow(ImportanceZonePresenter::kIdImportance), nullptr);
    dialog->Destroy();
}

TEST(ZoneDialog, TheOlderDialogNamesTheClassesByEditionAndShowsCiForTheSecondGrade) {
    const std::int32_t edition = g_CodeEdition;
    // Set before the dialog is made, since the class names depend on it. The saved value is put
    // back by hand after the run, so no ASSERT may return from the test before that.
    g_CodeEdition = 2;
    auto* dialog = new CImportanceZoneOldDlg(nullptr);
    dialog->Presenter().CopyIn(0, 1.0, 0, 0, 1.0);
    guitest::DialogRun run;
    std::vector<std::string> items;
    std::string ci;
    run.Run(*dialog, [&] {
        auto& importance = *static_cast<wxChoice*>(dialog->FindWindow(ImportanceZonePresenter::kIdImportance));
        for (unsigned i = 0; i < importance.GetCount(); ++i) items.push_back(importance.GetString(i).utf8_string());
        // Index 1 is the second class, ２級, whose 0.80 must replace the 1.0 copied in.
        importance.SetSelection(1);
        wxCommandEvent pick(wxEVT_CHOICE, importance.GetId());
        pick.SetEventObject(&importance);
        pick.SetInt(1);
        importance.ProcessWindowEvent(pick);
        ci = static_cast<wxTextCtrl*>(dialog->FindWindow(ImportanceZonePresenter::kIdImportanceFactor))->GetValue().utf8_string();
        guitest::SaveShot(*dialog, "zone_dialog_735");
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));
    });
    g_CodeEdition = edition;
    EXPECT_EQ(items, (std::vector<std::string>{"１級", "２級"}));
    EXPECT_EQ(ci, "0.80");
    dialog->Destroy();
}

}  // namespace
