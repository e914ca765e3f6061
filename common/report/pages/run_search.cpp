#include "common/report/pages/run_search.h"

#include <algorithm>

namespace report {

RunSearch LongestFittingRun(int first, int last, const std::function<std::optional<long long>(int d)>& excess) {
    if (last < first) return {first - 1, false};
    // fitting: the longest run known to fit (first − 1: none yet), with its excess; failing: the
    // shortest run known not to fit (last + 1: none yet), with its excess.
    int fitting = first - 1, failing = last + 1;
    long long fitExcess = 0, failExcess = 0;
    const auto probe = [&](int d) -> bool {
        const std::optional<long long> e = excess(d);
        if (!e) return false;
        if (*e <= 0) {
            fitting = d;
            fitExcess = *e;
        } else {
            failing = d;
            failExcess = *e;
        }
        return true;
    };
    // Outwards from the first row, the run doubling, until a run does not fit or the list ends.
    for (int length = 1; failing > last && fitting < last; length *= 2) {
        const int d = static_cast<int>(std::min<long long>(static_cast<long long>(first) + length - 1, last));
        if (!probe(d)) return {first - 1, true};
        if (length > (1 << 29)) break;
    }
    // Between the two: the row where the room ends as the measured heights grow (rows of like
    // height: one or two measurements), every other step halving, so that uneven rows never cost
    // more than twice the halving.
    for (bool interpolate = true; failing - fitting > 1; interpolate = !interpolate) {
        int d = fitting + (failing - fitting) / 2;
        if (interpolate && fitting >= first && failExcess > fitExcess) {
            const long long span = failing - fitting;
            d = fitting + static_cast<int>(-fitExcess * span / (failExcess - fitExcess));
            d = std::clamp(d, fitting + 1, failing - 1);
        }
        if (!probe(d)) return {first - 1, true};
    }
    return {fitting, false};
}

int FitRowRange(int first, int count, int room, const std::function<int(int last)>& height, int& last, int& newPage,
                int& error) {
    newPage = 0;
    error = 0;
    if (first >= count) return 0;
    const RunSearch found = LongestFittingRun(first, count - 1, [&](int d) -> std::optional<long long> {
        const int h = height(d);
        if (h < 0) return std::nullopt;
        return static_cast<long long>(h) - room;
    });
    if (found.failed) {
        error = 1;
        return 0;
    }
    if (found.last >= first) {
        last = found.last;
        return 1;
    }
    last = first;
    newPage = 1;
    return 1;
}

}  // namespace report
