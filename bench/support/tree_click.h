#pragma once
// The tree-click benchmarks of both programs' main windows: each walks every item of the input tree
// once per run, each item timed on the wall clock (a Walk type: Error(), Walk() giving the item
// times, ItemName(item), MessageShown()); a row takes the median item's or the worst item's time and
// names the three slowest items of the last walk under it.
//
// To look at a few items (under a profiler, say): ZW_BENCH_TREE_ITEMS=73,56 walks only those,
// each after a click on the first item so that its form is made anew; ZW_BENCH_TREE_TIMES=1 prints
// every item's time of each walk to the standard error.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zw_bench {

struct ItemTime {
    int item = 0;
    double seconds = 0.0;
};

inline double MedianItemTime(std::vector<ItemTime> times) {
    std::sort(times.begin(), times.end(), [](const ItemTime& a, const ItemTime& b) { return a.seconds < b.seconds; });
    const std::size_t mid = times.size() / 2;
    return times.size() % 2 != 0 ? times[mid].seconds : (times[mid - 1].seconds + times[mid].seconds) / 2.0;
}

// The slowest items first.
inline std::vector<ItemTime> SlowestItems(std::vector<ItemTime> times, std::size_t count) {
    std::sort(times.begin(), times.end(), [](const ItemTime& a, const ItemTime& b) { return a.seconds > b.seconds; });
    times.resize(std::min(count, times.size()));
    return times;
}

// The items a walk clicks, in order: every item, or those of ZW_BENCH_TREE_ITEMS.
inline std::vector<int> WalkedItems(int itemCount) {
    std::vector<int> items;
    if (const char* chosen = std::getenv("ZW_BENCH_TREE_ITEMS")) {
        std::istringstream list(chosen);
        for (std::string word; std::getline(list, word, ',');) {
            const int item = std::atoi(word.c_str());
            if (item >= 0 && item < itemCount) items.push_back(item);
        }
        if (!items.empty()) return items;
    }
    for (int item = 0; item < itemCount; ++item) items.push_back(item);
    return items;
}

// Each walked item clicked once, timed on the wall clock; with chosen items, each after a click on
// the first item (not timed), so that the chosen item's form is made as on a first click.
template <class Click>
std::vector<ItemTime> TimedWalk(int itemCount, Click click) {
    const std::vector<int> items = WalkedItems(itemCount);
    const bool chosen = static_cast<int>(items.size()) != itemCount;
    std::vector<ItemTime> times;
    for (const int item : items) {
        if (chosen) click(0);
        const auto start = std::chrono::steady_clock::now();
        click(item);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        times.push_back({item, took.count()});
    }
    if (std::getenv("ZW_BENCH_TREE_TIMES") != nullptr) {
        for (const ItemTime& time : times) std::fprintf(stderr, "item %d: %.1f ms\n", time.item, time.seconds * 1e3);
    }
    return times;
}

// One row of a walk: the median item's time, or the worst item's (kWorst).
template <class Walk, bool kWorst>
void RunTreeClick(benchmark::State& state, int itemCount) {
    Walk walk;
    if (!walk.Error().empty()) {
        state.SkipWithError(walk.Error().c_str());
        return;
    }
    std::vector<ItemTime> slowest;
    for (auto _ : state) {
        const std::vector<ItemTime> times = walk.Walk();
        slowest = SlowestItems(times, 3);
        state.SetIterationTime(kWorst ? slowest.front().seconds : MedianItemTime(times));
    }
    if (walk.MessageShown()) {
        state.SkipWithError("a form showed a message");
        return;
    }
    std::string label = "slowest of " + std::to_string(itemCount) + " items:";
    for (const ItemTime& item : slowest)
        label += " " + walk.ItemName(item.item) + " " + std::to_string(std::lround(item.seconds * 1e3)) + " ms;";
    label.pop_back();
    state.SetLabel(label);
}

}  // namespace zw_bench
