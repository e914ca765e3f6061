#pragma once
// The dialogs that the buttons of the input forms open, in either program's main window: the program
// started afresh with a report fixture open, every row of its input tree selected in the tree's
// order, and on each form every enabled button that opens a modal dialog pressed twice (a button
// that opens none, or one that runs a calculation, is passed over). Each press is timed by the
// processor time of the user-interface thread from the press until the dialog has been shown and
// drawn and the program has been idle for a display frame (the dialog made, filled from the
// document, laid out, shown and painted); the dialog is then cancelled. The row's time is the worst
// first opening; under it the worst second opening, with their form and button, how many openings
// took 100 ms or more, and how many dialogs opened.

#include "bench/support/clock_seconds.h"
#include "bench/support/tree_click.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

namespace zw_bench {

// Shows the dialog a press opens instead of running it modally, waits until it is drawn, times the
// press to that moment and cancels the dialog.
class DialogOpenTimer : public wxModalDialogHook {
public:
    // The toolkit's debug messages of focus moving between a shown and a hidden dialog stay out of
    // the table's output.
    DialogOpenTimer() : logLevel_(wxLog::GetLogLevel()) {
        wxLog::SetLogLevel(wxLOG_Info);
        Register();
    }
    ~DialogOpenTimer() override {
        Unregister();
        wxLog::SetLogLevel(logLevel_);
    }
    DialogOpenTimer(const DialogOpenTimer&) = delete;
    DialogOpenTimer& operator=(const DialogOpenTimer&) = delete;

    // Presses the button as a click does; the seconds to the drawn dialog, or a negative value when
    // the press opened none.
    double Press(wxButton& button);
    std::string Title() const { return title_; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    double start_ = 0.0;
    double seconds_ = -1.0;
    bool armed_ = false;
    std::string title_;
    wxLogLevel logLevel_;
};

// The enabled buttons shown below a window, in the order of its children.
std::vector<wxButton*> ShownButtons(wxWindow& parent);

// A button whose press runs a calculation rather than opening a dialog.
bool RunsACalculation(const wxButton& button);

struct DialogOpening {
    std::string where;  // "<tree row> › <button>"
    double first = 0.0, second = 0.0;
};

// The label of a row of openings, and the worst first opening's seconds.
double SummariseOpenings(const std::vector<DialogOpening>& openings, std::string& label);

// One row: `open()` gives a std::unique_ptr<Window> (bench/support/tree_click.h's windows, with
// Frame().CurrentForm()); one fresh start and its walk per run.
template <class Window, class Open>
void RunDialogOpenings(benchmark::State& state, Open open) {
    for (auto _ : state) {
        std::unique_ptr<Window> window = OpenOrSkip<Window>(state, open);
        if (window == nullptr) return;
        wxTreeCtrl& tree = window->Tree();
        const auto handle = [&](int item) { return window->Handle(item); };
        bool chosen = false;
        std::vector<DialogOpening> openings;
        DialogOpenTimer timer;
        for (const int item : WalkedItemsOf(*window, chosen)) {
            if (tree.GetSelection() != handle(item) && !StepTo(tree, handle(item))) {
                state.SkipWithError(("the keyboard did not reach the item " + window->ItemName(item)).c_str());
                return;
            }
            SettleClick();
            wxWindow* form = window->Frame().CurrentForm();
            if (form == nullptr) continue;
            std::vector<int> ids;
            for (wxButton* button : ShownButtons(*form))
                if (!RunsACalculation(*button)) ids.push_back(button->GetId());
            for (const int id : ids) {
                // The form may have been laid out anew by the last dialog's cancel: its button again.
                auto* button = form == window->Frame().CurrentForm() ? dynamic_cast<wxButton*>(form->FindWindow(id)) : nullptr;
                if (button == nullptr || !button->IsEnabled() || !button->IsShownOnScreen()) continue;
                const std::string where = window->ItemName(item) + " › " + button->GetLabelText().utf8_string();
                const double first = timer.Press(*button);
                if (first < 0.0) continue;
                button = dynamic_cast<wxButton*>(form->FindWindow(id));
                const double second = button != nullptr ? timer.Press(*button) : -1.0;
                openings.push_back({where + " (" + timer.Title() + ")", first, std::max(second, 0.0)});
            }
        }
        if (openings.empty()) {
            state.SkipWithError("no button of the input forms opened a dialog");
            return;
        }
        std::string label;
        const double worst = SummariseOpenings(openings, label);
        window.reset();
        state.SetIterationTime(worst);
        state.SetLabel(label);
    }
}

}  // namespace zw_bench
