#pragma once
// The click on a calculation button of a form in either program's main window: the program started
// afresh with a report fixture open, the row of the form selected as a mouse click selects it, then
// the button clicked with the mouse through the display server (the pointer moved onto it first);
// the click timed by the processor time of the user-interface thread until the
// program has been idle for a display frame, and the calculation timed alone after it (the same
// calls of the model on the same document). The row's time is what the window adds to the
// calculation: the click less the calculation, to stay under 100 ms; both are named under it.

#include "bench/support/tree_click.h"

#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/window.h>

namespace zw_bench {

// `open()` gives a std::unique_ptr<Window> (bench/support/tree_click.h's windows, with Frame() and
// RowOfForm(formId)); `calculate(window)` makes the button's calculation once more.
template <class Window, class Open, class Calculate>
void RunCalculationButton(benchmark::State& state, Open open, int formId, int buttonId, Calculate calculate) {
    for (auto _ : state) {
        std::unique_ptr<Window> window = OpenOrSkip<Window>(state, open);
        if (window == nullptr) return;
        const int row = window->RowOfForm(formId);
        wxTreeCtrl& tree = window->Tree();
        if (row < 0 || !StepTo(tree, window->Handle(row))) {
            state.SkipWithError(("no row of the input tree shows the form " + std::to_string(formId)).c_str());
            return;
        }
        SettleClick();
        wxWindow* button =
            window->Frame().CurrentForm() != nullptr ? window->Frame().CurrentForm()->FindWindow(buttonId) : nullptr;
        if (button == nullptr) {
            state.SkipWithError(("the form " + std::to_string(formId) + " shows no calculation button").c_str());
            return;
        }
        if (!PointAt(*button)) {
            state.SkipWithError("the calculation button is not on the screen");
            return;
        }
        // The calculation marks the document modified: the sign that the click has reached the button.
        window->Frame().Document().SetModifiedFlag(false);
        const double start = ThreadSeconds();
        const bool clicked = ClickAndWait([&] { return window->Frame().Document().IsModified(); });
        SettleClick();
        const double click = ThreadSeconds() - start;
        if (!clicked) {
            state.SkipWithError("the click on the calculation button did not calculate");
            return;
        }
        const double calculationStart = ThreadSeconds();
        calculate(*window);
        const double calculation = ThreadSeconds() - calculationStart;
        if (window->MessageShown()) {
            state.SkipWithError("the calculation showed a message");
            return;
        }
        window.reset();
        state.SetIterationTime(std::max(click - calculation, 0.0));
        state.SetLabel("the click " + Milliseconds(click) + ", its calculation " + Milliseconds(calculation));
    }
}

}  // namespace zw_bench
