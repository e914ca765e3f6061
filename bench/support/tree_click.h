#pragma once
// The tree-click benchmarks of both programs' main windows: each walks every item of the input tree
// once per run, each item timed on the wall clock (a Walk type: Error(), Walk() giving the item
// times, ItemName(item), MessageShown()); a row takes the median item's or the worst item's time and
// names the three slowest items of the last walk under it.

#include <algorithm>
#include <cmath>
#include <cstddef>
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
