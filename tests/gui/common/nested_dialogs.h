#pragma once
// Answers for the dialogs that a dialog under test opens from its own buttons: a dialog of the
// expected class gets its answer (the answer may look at it and fill its logic first) and is not
// shown; every other modal dialog (a message box) passes on to the other hooks, such as DialogRun's.
// Answers are used once each, in order per class.
//
// The toolkit asks the hook registered last first: DialogRun registers its own when the run starts,
// so the user's steps call ComeFirst() before they open a nested dialog.

#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace guitest {

class NestedDialogs : public wxModalDialogHook {
public:
    NestedDialogs() { Register(); }
    ~NestedDialogs() override { Unregister(); }
    NestedDialogs(const NestedDialogs&) = delete;
    NestedDialogs& operator=(const NestedDialogs&) = delete;

    // The next dialog of class D ends at once with what `answer` returns.
    template <class D>
    void Answer(std::function<int(D&)> answer) {
        answers_.push_back([answer](wxDialog& dialog, bool& matched) {
            auto* typed = dynamic_cast<D*>(&dialog);
            matched = typed != nullptr;
            return matched ? answer(*typed) : wxID_NONE;
        });
    }
    int Answered() const { return answered_; }
    // Asked before the hooks registered since.
    void ComeFirst() {
        Unregister();
        Register();
    }

protected:
    int Enter(wxDialog* dialog) override {
        for (auto it = answers_.begin(); it != answers_.end(); ++it) {
            bool matched = false;
            const int result = (*it)(*dialog, matched);
            if (!matched) continue;
            answers_.erase(it);
            ++answered_;
            return result;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<std::function<int(wxDialog&, bool&)>> answers_;
    int answered_ = 0;
};

}  // namespace guitest
