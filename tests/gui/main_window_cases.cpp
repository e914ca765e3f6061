// The main-window cases that each program's GUI suite runs on its own program (main_window_cases.h).

#include "gui/main_window_cases.h"

#include <clocale>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/message_service.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/user_settings.h"
#include "platform/ui/wx_message_service.h"
#include "platform/ui/wx_text.h"

namespace guitest {

void MainWindow::SetUp() {
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    wxArrayString args;
    args.push_back(GetParam().name);
    frame_ = GetParam().start(args);
    ASSERT_NE(frame_, nullptr);
    guitest::PumpEvents();
}

void MainWindow::TearDown() {
    if (frame_) frame_->Close(true);
    guitest::PumpEvents();
    EXPECT_FALSE(frame_) << "the window outlived its closing";
}

wxString MainWindow::Untitled() const { return U("無題 - ") + U(GetParam().windowTitle); }

TEST_P(MainWindow, StartsWithAnEmptyDocumentUnderTheProgramsTitle) {
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_EQ(frame_->GetTitle(), Untitled());
    ASSERT_NE(Document(), nullptr);
    EXPECT_TRUE(Document()->IsKindOf(GetParam().documentClass));
    EXPECT_EQ(Document()->GetUserReadableName(), U("無題"));
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(Manager().GetFileHistory()->GetMaxFiles(), 4u);

    EXPECT_EQ(platform::DefaultCaption(), GetParam().appTitle);
    EXPECT_NE(dynamic_cast<platform::WxMessageService*>(&platform::Messages()), nullptr);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// Each dialog class the program's windows open by name has one runner: a second registration of a
// name would be dropped, and the windows that hand it their data would get a refusal.
TEST_P(MainWindow, EveryDialogClassHasOneRunner) {
    EXPECT_TRUE(forms::DialogRunners::Instance().Duplicates().empty())
        << "registered twice: " << forms::DialogRunners::Instance().Duplicates().front();
}

TEST_P(MainWindow, FileMenuHoldsTheDocumentCommandsAndExit) {
    wxMenuBar* bar = frame_->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), GetParam().menus.size());
    for (size_t i = 0; i < GetParam().menus.size(); ++i) EXPECT_EQ(bar->GetMenuLabel(i), U(GetParam().menus[i]));
    wxMenu* file = bar->GetMenu(0);
    const std::vector<MenuItem>& items = GetParam().fileMenu;
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    std::vector<int> commands;
    for (wxMenuItem* item : file->GetMenuItems()) {
        if (!item->IsSeparator()) commands.push_back(item->GetId());
    }
    ASSERT_EQ(commands.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(commands[i], items[i].id);
        EXPECT_EQ(file->GetLabel(items[i].id), U(items[i].label));
        EXPECT_EQ(file->IsEnabled(items[i].id), items[i].enabled) << items[i].label;
    }
}

TEST_P(MainWindow, NewReplacesTheDocumentWithAFreshOne) {
    wxWeakRef<wxDocument> before = Document();
    ASSERT_TRUE(Choose(wxID_NEW));
    guitest::PumpEvents();
    EXPECT_FALSE(before) << "the old document should be closed";
    ASSERT_NE(Document(), nullptr);
    EXPECT_TRUE(Document()->IsKindOf(GetParam().documentClass));
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(frame_->GetTitle(), Untitled());
}

TEST_P(MainWindow, OpenOffersDocumentFilesAndSaysAFileItCannotRead) {
    const std::filesystem::path file = guitest::OwnTempFolder() / "橋脚 open-test.zwd";
    std::ofstream(file) << "FT_ZWTARVOPIER";

    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    guitest::ModalDialogScript dialogs;
    wxString wildcard;
    wxString caption;
    const wxString path = wxString::FromUTF8(file.string());
    dialogs.Then([&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
        if (chooser == nullptr) return wxID_CANCEL;
        wildcard = chooser->GetWildcard();
        caption = chooser->GetMessage();
        // The user picks the file in the real dialog and presses its Open button.
        guitest::PickInFileDialog(*chooser, path);
        return wxID_NONE;
    });
    wxWeakRef<wxDocument> before = Document();
    ASSERT_TRUE(Choose(wxID_OPEN));
    guitest::PumpEvents();

    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_FALSE(before) << "the open closes the document it replaces";
    EXPECT_EQ(caption, U("開く"));
    EXPECT_EQ(wildcard, U("ZelkamWorksﾌｧｲﾙ (*.zwd)|*.zwd|すべてのﾌｧｲﾙ (*.*)|*"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find(file.string()), std::string::npos) << messages.Shown()[0].text;
    EXPECT_NE(messages.Shown()[0].text.find("読み込み"), std::string::npos);
    // As after any failed open, the program goes on with a fresh document.
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(frame_->GetTitle(), Untitled());
    std::filesystem::remove(file);
}

TEST_P(MainWindow, CancelledOpenKeepsTheDocument) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    guitest::ModalDialogScript dialogs;
    dialogs.ThenReturn(wxID_CANCEL);
    wxWeakRef<wxDocument> before = Document();
    ASSERT_TRUE(Choose(wxID_OPEN));
    guitest::PumpEvents();
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_TRUE(before);
    EXPECT_EQ(Document(), before.get());
    EXPECT_TRUE(messages.Shown().empty());
}

// A first start (no size kept in the user's settings) opens wide enough for every toolbar button,
// none in the toolbar's overflow menu; after that the window opens at the size the user left it at.
TEST_P(MainWindow, OpensWideEnoughForItsToolbarThenAtTheSizeItWasLeftAt) {
    const auto closeAndStart = [this] {
        frame_->Close(true);
        ASSERT_TRUE(guitest::PumpUntil([&] { return !frame_; }));
        wxArrayString args;
        args.push_back(GetParam().name);
        frame_ = GetParam().start(args);
        ASSERT_NE(frame_, nullptr);
        guitest::PumpEvents();
    };
    frame_->Close(true);
    ASSERT_TRUE(guitest::PumpUntil([&] { return !frame_; }));
    {
        platform::UserSettings settings(GetParam().name);
        settings->DeleteGroup("/Window");
        ASSERT_TRUE(settings.Save());
    }
    wxArrayString args;
    args.push_back(GetParam().name);
    frame_ = GetParam().start(args);
    ASSERT_NE(frame_, nullptr);
    guitest::PumpEvents();
    const wxToolBar* toolbar = frame_->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_GE(frame_->GetClientSize().x, toolbar->GetBestSize().x);
    // Both programs open their first window alike, large enough for the forms beside the trees.
    EXPECT_GE(frame_->GetSize().x, 900) << "the first window is narrower than 900 px";
    EXPECT_GE(frame_->GetSize().y, 640) << "the first window is lower than 640 px";
    guitest::SaveShot(*frame_, std::string(GetParam().name) + "_first_start");

    frame_->SetSize(wxSize(1010, 700));
    guitest::PumpEvents();
    const wxSize left = frame_->GetSize();
    ASSERT_NO_FATAL_FAILURE(closeAndStart());
    EXPECT_EQ(frame_->GetSize(), left);
    // Narrower than the first start's size too: the user's size is kept as it was left.
    frame_->SetSize(wxSize(640, 480));
    guitest::PumpEvents();
    const wxSize narrow = frame_->GetSize();
    ASSERT_NO_FATAL_FAILURE(closeAndStart());
    EXPECT_EQ(frame_->GetSize(), narrow);
}

TEST_P(MainWindow, ExitClosesTheWindowAndItsDocument) {
    wxWeakRef<wxDocument> document = Document();
    ASSERT_TRUE(Choose(platform::kExitCommandId));
    EXPECT_TRUE(guitest::PumpUntil([&] { return !frame_; }));
    EXPECT_FALSE(document);
}

TEST_P(MainWindow, ADocumentOnTheCommandLineThatCannotBeReadEndsTheStart) {
    // Start-up installs the wx message boxes itself: the user sees a real box and presses OK.
    guitest::ModalDialogScript dialogs;
    guitest::MessageBoxSeen seen;
    dialogs.Then([&](wxDialog& box) {
        seen = guitest::Inspect(box);
        return wxID_OK;
    });
    const size_t windowsBefore = wxTopLevelWindows.size();
    wxArrayString args;
    args.push_back(GetParam().name);
    args.push_back("/nonexistent/folder/pier.zwd");
    EXPECT_EQ(GetParam().start(args), nullptr);
    guitest::PumpEvents();
    EXPECT_EQ(wxTopLevelWindows.size(), windowsBefore);
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_TRUE(seen.message.StartsWith("/nonexistent/folder/pier.zwd\n")) << seen.message.utf8_string();
    EXPECT_EQ(seen.caption, GetParam().appTitle);
}

}  // namespace guitest
