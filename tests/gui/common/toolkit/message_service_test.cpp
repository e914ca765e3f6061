// The message service on wx boxes: what the box shows, what each button answers, a real modal box
// answered by a click, and a question asked from a worker thread.

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include "platform/ui/wx_text.h"
#include "gui/gui_test_support.h"
#include "platform/ui/message_dialog.h"
#include "platform/ui/wx_message_service.h"

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;


// One row of the table below: the buttons asked for, the wx style bits the box must then carry,
// the id the box is made to return, and the answer Show() must turn that id into. For YesNo closed
// with wxID_CANCEL the answer is No.
struct ButtonsCase {
    MessageButtons buttons;
    // RetryCancel expects wxOK | wxCANCEL here, as wx has no retry style: the button differs from
    // OK only by its label.
    long buttonStyle;
    int result;  // what the box returned
    MessageAnswer answer;
};

class MessageServiceAnswers : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(MessageServiceAnswers, EachButtonGivesItsAnswer) {
    const ButtonsCase& c = GetParam();
    guitest::ModalDialogScript script;
    guitest::MessageBoxSeen seen;
    // What the box shows is copied into seen during the call, so the checks after Show() need no
    // box.
    script.Then([&](wxDialog& box) {
        seen = guitest::Inspect(box);
        // The id given back stands for the pressed button, and no native box runs.
        return c.result;
    });
    platform::WxMessageService service;
    EXPECT_EQ(service.Show("本製品のﾃﾞｰﾀﾌｧｲﾙではありません", "Velquin for Windows", MessageIcon::Warning, c.buttons),
              c.answer);
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_EQ(seen.message, U("本製品のﾃﾞｰﾀﾌｧｲﾙではありません"));
    EXPECT_EQ(seen.caption, "Velquin for Windows");
    // The mask drops the other bits, such as the warning icon's, so that only the button set is
    // compared.
    EXPECT_EQ(seen.style & (wxOK | wxCANCEL | wxYES_NO), c.buttonStyle);
}

// A box closed without a button (Escape, its close box) returns wxID_CANCEL: it answers Cancel
// only where there is a Cancel button.
INSTANTIATE_TEST_SUITE_P(
    AllButtonSets, MessageServiceAnswers,
    ::testing::Values(ButtonsCase{MessageButtons::Ok, wxOK, wxID_OK, MessageAnswer::Ok},
                      ButtonsCase{MessageButtons::Ok, wxOK, wxID_CANCEL, MessageAnswer::Ok},
                      ButtonsCase{MessageButtons::OkCancel, wxOK | wxCANCEL, wxID_OK, MessageAnswer::Ok},
                      ButtonsCase{MessageButtons::OkCancel, wxOK | wxCANCEL, wxID_CANCEL, MessageAnswer::Cancel},
                      ButtonsCase{MessageButtons::YesNo, wxYES_NO, wxID_YES, MessageAnswer::Yes},
                      ButtonsCase{MessageButtons::YesNo, wxYES_NO, wxID_NO, MessageAnswer::No},
                      ButtonsCase{MessageButtons::YesNo, wxYES_NO, wxID_CANCEL, MessageAnswer::No},
                      ButtonsCase{MessageButtons::YesNoCancel, wxYES_NO | wxCANCEL, wxID_YES, MessageAnswer::Yes},
                      ButtonsCase{MessageButtons::YesNoCancel, wxYES_NO | wxCANCEL, wxID_NO, MessageAnswer::No},
                      ButtonsCase{MessageButtons::YesNoCancel, wxYES_NO | wxCANCEL, wxID_CANCEL,
                                  MessageAnswer::Cancel},
                      ButtonsCase{MessageButtons::RetryCancel, wxOK | wxCANCEL, wxID_OK, MessageAnswer::Retry},
                      ButtonsCase{MessageButtons::RetryCancel, wxOK | wxCANCEL, wxID_CANCEL,
                                  MessageAnswer::Cancel}));

// These boxes are built but not shown, so no script has to answer them.
TEST(MessageDialog, IconsAndJapaneseLabels) {
    struct IconCase {
        MessageIcon icon;
        long expected;
    };
    // None must arrive as an explicit wxICON_NONE: for a box with no icon flag at all, wx falls
    // back to an icon chosen by its buttons, information for a plain OK box.
    for (const IconCase& c : {IconCase{MessageIcon::None, wxICON_NONE}, IconCase{MessageIcon::Information, wxICON_INFORMATION},
                              IconCase{MessageIcon::Warning, wxICON_WARNING}, IconCase{MessageIcon::Error, wxICON_ERROR},
                              IconCase{MessageIcon::Question, wxICON_QUESTION}}) {
        auto box = platform::MakeMessageDialog("x", "y", c.icon, MessageButtons::Ok);
        EXPECT_EQ(box->GetEffectiveIcon(), c.expected) << static_cast<int>(c.icon);
    }

    // GTK writes a mnemonic with "_" where Windows writes "&".
    auto yesNoCancel = platform::MakeMessageDialog("x", "y", MessageIcon::Question, MessageButtons::YesNoCancel);
    EXPECT_EQ(yesNoCancel->GetYesLabel(), U("はい(_Y)"));
    EXPECT_EQ(yesNoCancel->GetNoLabel(), U("いいえ(_N)"));
    EXPECT_EQ(yesNoCancel->GetCancelLabel(), U("キャンセル"));
    auto retry = platform::MakeMessageDialog("x", "y", MessageIcon::Warning, MessageButtons::RetryCancel);
    // Retry is the OK button under another label, which is why wxID_OK answers Retry in the table
    // above.
    EXPECT_EQ(retry->GetOKLabel(), U("再試行(_R)"));
    EXPECT_EQ(retry->GetCancelLabel(), U("キャンセル"));
    auto ok = platform::MakeMessageDialog("x", "y", MessageIcon::Warning, MessageButtons::Ok);
    EXPECT_EQ(ok->GetOKLabel(), "OK");
}

TEST(WxMessageService, EmptyCaptionTakesTheProgramTitle) {
    // The default caption is shared by the whole process, so it is kept here and put back at the
    // end. The check between is an EXPECT, which goes on after a failure; an ASSERT would return
    // before the caption is restored.
    const std::string previous = platform::DefaultCaption();
    platform::SetDefaultCaption("Velquin for Windows Ver.4");
    guitest::ModalDialogScript script;
    guitest::MessageBoxSeen seen;
    script.Then([&](wxDialog& box) {
        seen = guitest::Inspect(box);
        return wxID_OK;
    });
    platform::WxMessageService service;
    service.Show("安定計算に失敗しました", "", MessageIcon::Warning, MessageButtons::Ok);
    EXPECT_EQ(seen.caption, "Velquin for Windows Ver.4");
    platform::SetDefaultCaption(previous);
}

// The real native box: Show() blocks in its modal loop until the user presses a button.
TEST(WxMessageService, RealModalBoxWaitsForTheUsersClick) {
    struct NativeCase {
        MessageButtons buttons;
        int gtkResponse;
        MessageAnswer answer;
    };
    using guitest::kGtkCancel, guitest::kGtkNo, guitest::kGtkYes;
    for (const NativeCase& c : {NativeCase{MessageButtons::YesNoCancel, kGtkNo, MessageAnswer::No},
                                NativeCase{MessageButtons::YesNo, kGtkYes, MessageAnswer::Yes},
                                NativeCase{MessageButtons::OkCancel, kGtkCancel, MessageAnswer::Cancel}}) {
        guitest::ModalDialogScript script;
        bool clicked = false;
        wxDialog* shown = nullptr;
        // The click comes once the box runs its own loop: posted before, delivered from inside it.
        std::function<void()> click = [&] {
            // When the response is not taken, the closure posts itself again and tries on a later
            // pass of the event loop. It is a std::function so that it can name itself.
            if (shown != nullptr && guitest::RespondToNativeDialog(*shown, c.gtkResponse)) clicked = true;
            else wxTheApp->CallAfter(click);
        };
        script.Then([&](wxDialog& box) {
            // Set before the closure is posted, so the first try already has a box to answer.
            shown = &box;
            wxTheApp->CallAfter(click);
            // wxID_NONE lets the real box run instead of answering for it.
            return wxID_NONE;
        });
        platform::WxMessageService service;
        // Show() returns only after the box is answered, so the locals that the closure holds by
        // reference outlive the modal loop.
        EXPECT_EQ(service.Show("削除してもよろしいですか", "Tamsolo for Windows", MessageIcon::Question, c.buttons), c.answer);
        // Proves that the answer came from the posted click and not from the script.
        EXPECT_TRUE(clicked);
    }
}

// The calculation's worker thread asks: the box is shown by the GUI thread, the worker gets the answer.
TEST(WxMessageService, WorkerThreadQuestionIsAnsweredOnTheGuiThread) {
    guitest::ModalDialogScript script;
    guitest::MessageBoxSeen seen;
    script.Then([&](wxDialog& box) {
        seen = guitest::Inspect(box);
        return wxID_NO;
    });
    platform::WxMessageService service;
    // launch::async forces a thread of its own. A deferred call would never report ready to the
    // zero-length wait below, and would run on this thread at get().
    std::future<MessageAnswer> answer = std::async(std::launch::async, [&] {
        return service.Show("※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ", "Velquin for Windows",
                            MessageIcon::Warning, MessageButtons::YesNo);
    });
    // This thread has to keep handling events while it waits, because the box is shown from here.
    // Calling get() straight away would block it while the worker waits for the box.
    ASSERT_TRUE(guitest::PumpUntil(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(answer.get(), MessageAnswer::No);
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_TRUE(script.AllShownOnMainThread());
    // The script's callback filled seen on this same thread, as the check above confirms, so it is
    // read without a lock.
    EXPECT_EQ(seen.message, U("※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ"));
}

}  // namespace
