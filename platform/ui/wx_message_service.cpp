#include "platform/ui/wx_message_service.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <iostream>
#include <memory>

#include <wx/app.h>
#include <wx/thread.h>

#include "platform/core/progress/calc_progress.h"
#include "platform/ui/message_dialog.h"

namespace platform {

namespace {

MessageAnswer ShowOnGuiThread(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) {
    auto dialog = MakeMessageDialog(text, caption, icon, buttons);
    return AnswerFromDialogResult(buttons, dialog->ShowModal());
}

// The answer of a box that nobody can answer: as if it had been closed without a button.
MessageAnswer ClosedAnswer(MessageButtons buttons) { return AnswerFromDialogResult(buttons, wxID_CANCEL); }

// A worker's question on its way to the GUI thread. The GUI thread takes it before it shows the box;
// the worker gives it up when no window can answer any more. Whichever comes first decides.
struct WorkerQuestion {
    enum State { kWaiting, kShown, kGivenUp };
    std::atomic<int> state{kWaiting};
    std::promise<MessageAnswer> answer;

    bool Take(State to) {
        int expected = kWaiting;
        return state.compare_exchange_strong(expected, to);
    }
};

// How often the waiting worker looks whether a window can still answer.
constexpr std::chrono::milliseconds kAnswerPoll{20};

// A window can answer while the toolkit runs and, for a calculation's worker, while its progress
// window is open (a thread of its own that no progress window shows may ask as long as the toolkit
// runs: the GUI thread's events carry its question).
bool CanBeAnswered(const CalcProgress* progress) {
    return wxTheApp != nullptr && (progress == nullptr || progress->IsWindowOpen());
}

}  // namespace

MessageAnswer WxMessageService::Show(const std::string& text, const std::string& caption, MessageIcon icon,
                                     MessageButtons buttons) {
    const std::string& title = caption.empty() ? DefaultCaption() : caption;
    if (wxTheApp == nullptr) {
        // No toolkit (yet, or any more): nobody can see a box, so the text goes where a developer looks,
        // answered as a user who just presses Enter would answer it.
        std::cerr << title << ": " << text << '\n';
        const bool yesFirst = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
        return AnswerFromDialogResult(buttons, yesFirst ? wxID_YES : wxID_OK);
    }
    if (wxIsMainThread()) return ShowOnGuiThread(text, title, icon, buttons);

    // A worker thread (the calculation behind the progress window): the box belongs to the GUI thread,
    // so the question is posted there and the worker waits for the user's answer, but only while a
    // window can give it. A calculation run without a window, or whose window has closed, has its
    // question answered at once as a closed box, never left waiting on a thread that waits for it.
    const CalcProgress* progress = CurrentThreadProgress();
    if (!CanBeAnswered(progress)) return ClosedAnswer(buttons);
    auto question = std::make_shared<WorkerQuestion>();
    std::future<MessageAnswer> reply = question->answer.get_future();
    wxTheApp->CallAfter([question, text, title, icon, buttons] {
        if (!question->Take(WorkerQuestion::kShown)) return;  // the worker has given it up
        try {
            question->answer.set_value(ShowOnGuiThread(text, title, icon, buttons));
        } catch (...) {
            question->answer.set_exception(std::current_exception());
        }
    });
    while (reply.wait_for(kAnswerPoll) != std::future_status::ready) {
        // A box that is up already gets its answer from the user.
        if (!CanBeAnswered(progress) && question->Take(WorkerQuestion::kGivenUp)) return ClosedAnswer(buttons);
    }
    return reply.get();
}

}  // namespace platform
