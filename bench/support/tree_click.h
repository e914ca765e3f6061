#pragma once
// The tree-click benchmarks of both programs' main windows. A row per report fixture of the program
// (tests/fixtures/report/): the program started afresh with the document open, every row of its
// input tree walked with the keyboard as a user walks it (the Down key from the first row to the
// last, through the display server), then once more from the top (Home, then Down again). Each step
// is timed by the processor time of the user-interface thread from the key press until the program
// has been idle for a frame (the tree's own handling and painting, the form made or shown again,
// filled from the document, laid out and painted, idle handling: all the step sets off). The row's
// time is its worst step; under it the worst first click and the worst later click, with their
// items, how many clicks took 100 ms or more, and the median click.
//
// The first walk checks every click too: the tree selects the item, and the form pane shows, made
// once, the form that the tree's dispatch names for the document (a failure ends the row).
//
// To look at a few clicks (under a profiler, say): ZW_BENCH_TREE_ITEMS=29,2,0,56 walks only those
// rows, in that order (Down where a row is the one below, else a selection as a mouse click makes
// it); ZW_BENCH_TREE_TIMES=1 prints every click's time to the standard error, with its start and end
// on the monotonic clock, by which the samples of `perf record -k CLOCK_MONOTONIC` fall into clicks.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/treectrl.h>

#include "bench/support/clock_seconds.h"

namespace zw_bench {

// A click slower than this is one the engineer notices.
inline constexpr double kSlowClickSeconds = 100e-3;

struct ClickTime {
    int item = 0;
    int walk = 0;  // 0 the first walk
    double seconds = 0.0;
    double from = 0.0, to = 0.0;  // the monotonic clock's seconds at its start and its end
};

// The item indices of a tree in the order it shows them, every parent before its children: the
// order of the Down key once every parent is open. `handle` gives the tree item of an index.
template <class Handle>
std::vector<int> ItemsInTreeOrder(const wxTreeCtrl& tree, int itemCount, Handle handle) {
    std::vector<wxTreeItemId> handles;
    for (int item = 0; item < itemCount; ++item) handles.push_back(handle(item));
    const auto indexOf = [&](const wxTreeItemId& id) {
        const auto at = std::find(handles.begin(), handles.end(), id);
        return at != handles.end() ? static_cast<int>(at - handles.begin()) : -1;
    };
    std::vector<int> order;
    std::function<void(const wxTreeItemId&)> visit = [&](const wxTreeItemId& parent) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
             child = tree.GetNextChild(parent, cookie)) {
            if (const int index = indexOf(child); index >= 0) order.push_back(index);
            visit(child);
        }
    };
    visit(tree.GetRootItem());
    return order;
}

// The items a walk clicks, in order: every item in tree order, or those of ZW_BENCH_TREE_ITEMS.
inline std::vector<int> WalkedItems(std::vector<int> treeOrder, int itemCount, bool& chosen) {
    chosen = false;
    if (const char* list = std::getenv("ZW_BENCH_TREE_ITEMS")) {
        std::vector<int> items;
        std::istringstream words(list);
        for (std::string word; std::getline(words, word, ',');) {
            const int item = std::atoi(word.c_str());
            if (item >= 0 && item < itemCount) items.push_back(item);
        }
        if (!items.empty()) {
            chosen = true;
            return items;
        }
    }
    return treeOrder;
}

// What a row reports of its walks.
struct WalkSummary {
    ClickTime worstFirst, worstLater;
    int clicks = 0, slow = 0;
    double median = 0.0;
};

inline WalkSummary Summarise(const std::vector<ClickTime>& times) {
    WalkSummary summary;
    std::vector<double> seconds;
    for (const ClickTime& click : times) {
        ClickTime& worst = click.walk == 0 ? summary.worstFirst : summary.worstLater;
        if (click.seconds > worst.seconds) worst = click;
        if (click.seconds >= kSlowClickSeconds) ++summary.slow;
        seconds.push_back(click.seconds);
    }
    summary.clicks = static_cast<int>(times.size());
    if (!seconds.empty()) {
        std::sort(seconds.begin(), seconds.end());
        const std::size_t mid = seconds.size() / 2;
        summary.median = seconds.size() % 2 != 0 ? seconds[mid] : (seconds[mid - 1] + seconds[mid]) / 2.0;
    }
    return summary;
}

// Moves the selection of the tree to `target` as the user does: the Down key when it is the row
// below the selection, Home when it is the first row (the keyboard given to the tree first), else
// a selection as a mouse click makes it. Returns once the selection is there (the key's events
// have come back from the display server), false when it did not get there within seconds.
bool StepTo(wxTreeCtrl& tree, const wxTreeItemId& target);
// The mouse pointer moved onto the middle of the window (and what that sets off handled); false
// when the window is not shown on the screen.
bool PointAt(wxWindow& window);
// A click of the left mouse button where the pointer is, through the display server; returns once
// `done` holds (the click's events have come back and been handled), false when it did not within
// seconds.
bool ClickAndWait(const std::function<bool()>& done);
// Lets the program finish what a step set off: pending events, painting and idle handling, until
// its user-interface thread has done nothing for the length of a display frame.
void SettleClick();

inline std::string Milliseconds(double seconds) { return std::to_string(std::lround(seconds * 1e3)) + " ms"; }

// The items a walk of the window's input tree clicks (WalkedItems of the tree's order).
template <class Window>
std::vector<int> WalkedItemsOf(const Window& window, bool& chosen) {
    const auto handle = [&](int item) { return window.Handle(item); };
    return WalkedItems(ItemsInTreeOrder(window.Tree(), window.ItemCount(), handle), window.ItemCount(), chosen);
}
// A first walk in a process of its own (the process's first windows, pictures, fonts and forms):
// the benchmark program started again with ZW_BENCH_WALK_RESULT naming a file, its row `row` alone,
// which walks once and writes there the worst click's seconds, its item, the clicks of 100 ms or
// more, the clicks and the median. Nullopt with `error` set when the process failed.
struct FreshWalk {
    double worst = 0.0, median = 0.0;
    std::string item;
    int slow = 0, clicks = 0;
};
std::optional<FreshWalk> WalkInFreshProcess(const std::string& row, std::string& error);
// The environment's file for a walk's result, or null in an ordinary run.
inline const char* WalkResultFile() { return std::getenv("ZW_BENCH_WALK_RESULT"); }
void WriteWalkResult(const char* file, const WalkSummary& summary, const std::string& worstItem);

// The row of a fresh process's first walk of `row` (a tree_click row), timed by its worst click.
void RunFreshWalk(benchmark::State& state, const std::string& row);

// One row: `open()` gives a std::unique_ptr<Window> that has opened the fixture afresh; a Window has
// Error(), ItemCount(), Tree(), Handle(item), Expect(item) (what the click must show, read before
// it), Check(item, expected) (an error text, empty when the item showed its form), ItemName(item)
// and MessageShown().
// The window `open()` gives, or none with the row skipped under the window's error.
template <class Window, class Open>
std::unique_ptr<Window> OpenOrSkip(benchmark::State& state, Open& open) {
    std::unique_ptr<Window> window = open();
    if (window->Error().empty()) return window;
    state.SkipWithError(window->Error().c_str());
    return nullptr;
}

template <class Window, class Open>
void RunTreeWalks(benchmark::State& state, Open open, int walks = 2) {
    const char* resultFile = WalkResultFile();
    if (resultFile != nullptr) walks = 1;
    std::vector<ClickTime> times;
    for (auto _ : state) {
        std::unique_ptr<Window> window = OpenOrSkip<Window>(state, open);
        if (window == nullptr) return;
        wxTreeCtrl& tree = window->Tree();
        const auto handle = [&](int item) { return window->Handle(item); };
        bool chosen = false;
        const std::vector<int> items = WalkedItemsOf(*window, chosen);
        times.clear();
        std::string error;
        for (int walk = 0; walk < walks && error.empty(); ++walk) {
            for (const int item : items) {
                // The first row is selected as the program starts: its form is the start's.
                if (tree.GetSelection() == handle(item)) continue;
                const auto expected = window->Expect(item);
                const double from = MonotonicSeconds();
                const double start = ThreadSeconds();
                const bool reached = StepTo(tree, handle(item));
                SettleClick();
                times.push_back({item, walk, ThreadSeconds() - start, from, MonotonicSeconds()});
                if (!reached) error = "the keyboard did not reach the item " + window->ItemName(item);
                else if (walk == 0 && !chosen) error = window->Check(item, expected);
                if (!error.empty()) break;
            }
        }
        if (error.empty() && window->MessageShown()) error = "a form showed a message";
        if (std::getenv("ZW_BENCH_TREE_TIMES") != nullptr) {
            for (const ClickTime& click : times)
                std::fprintf(stderr, "walk %d, %s: %.1f ms (monotonic clock %.6f to %.6f s)\n", click.walk + 1,
                             window->ItemName(click.item).c_str(), click.seconds * 1e3, click.from, click.to);
        }
        const WalkSummary summary = Summarise(times);
        if (resultFile != nullptr && error.empty()) WriteWalkResult(resultFile, summary, window->ItemName(summary.worstFirst.item));
        std::string label = "first click worst " + Milliseconds(summary.worstFirst.seconds) + " (" +
                            window->ItemName(summary.worstFirst.item) + ")";
        if (walks > 1)
            label += ", later " + Milliseconds(summary.worstLater.seconds) + " (" +
                     window->ItemName(summary.worstLater.item) + ")";
        label += "; " + std::to_string(summary.slow) + " of " + std::to_string(summary.clicks) +
                 " clicks 100 ms or more; median " + Milliseconds(summary.median);
        window.reset();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(std::max(summary.worstFirst.seconds, summary.worstLater.seconds));
        state.SetLabel(label);
    }
}

}  // namespace zw_bench
