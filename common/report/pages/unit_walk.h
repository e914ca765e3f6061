#pragma once
// The walk of a chapter whose units are keyed by a row of indices (section, then up to N − 1
// sub-indices, stored in the page record's positions 2..N): the footing force chapters of both
// programs. A print pass resumes at the page record's key, passing over the units before it; a unit
// that does not fit stops the walk (page full), a writer's error fails it.
//
// Each chapter answers what differs through the key's length and the writers it hands in.

#include "common/report/layout/report_page.h"
#include "common/report/pages/page_flow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

namespace report {

template <std::size_t N>
class UnitWalk {
public:
    using Key = std::array<int, N>;
    // A run of rows first..last of one case: `last` is set by the writer to the run's last row.
    using RunWriter = std::function<SectionWriter(const int& first, int& last)>;

    // resuming: a print pass starting at resumeKey (the units before it are passed over).
    UnitWalk(PageFlow& flow, bool resuming, const Key& resumeKey)
        : flow_(flow), resuming_(resuming), resumeKey_(resumeKey) {}

    bool Stopped() const { return stopped_; }
    bool Failed() const { return failed_; }

    // True while the walk has not reached the page's first unit and key lies before it.
    bool Before(const Key& key) {
        if (!resuming_) return false;
        if (key < resumeKey_) return true;
        resuming_ = false;
        return false;
    }

    // Places the unit at key (no resume check) and tells how; an error fails the walk, a full page
    // stops it.
    Placement Place(const Key& key, int number, const SectionWriter& writer, bool groupStart) {
        UnitStart start;
        start.section = key[0];
        start.sectionCounter = number;
        for (std::size_t k = 1; k < N; ++k) start.positions[k + 1] = key[k];
        const Placement placed = flow_.Place(start, writer, groupStart);
        if (placed == Placement::Error) failed_ = true;
        if (placed == Placement::PageFull) stopped_ = true;
        return placed;
    }

    // Places one unit of a group (groupStart: the group's first unit, which may start a page);
    // false when the walk stops here.
    bool PlaceUnit(const Key& key, int number, const SectionWriter& writer, bool& groupStart) {
        if (Before(key)) return true;
        switch (Place(key, number, writer, groupStart)) {
        case Placement::Error:
        case Placement::PageFull: return false;
        case Placement::Placed: groupStart = false; return true;
        case Placement::Skipped: return true;
        }
        return true;
    }

    // One group of `count` units (its first unit may start a page), the i-th keyed `key` with i at
    // index `slot`. print(surface, y, i, first 0/1) draws one. False when the walk stops here.
    template <class Print>
    bool PlaceGroup(Key key, std::size_t slot, int number, int count, const Print& print) {
        bool group = true;
        for (int i = 0; i < count; ++i) {
            const SectionWriter writer = [&](graphics::DrawingSurface* s, int y, bool first) {
                return print(s, y, i, first ? 1 : 0);
            };
            key[slot] = i;
            if (!PlaceUnit(key, number, writer, group)) return false;
        }
        return true;
    }

    // A group for each of the two directions, keyed {section, direction, i}, of count(direction)
    // units. print(surface, y, direction, i, first 0/1) draws one.
    template <class Count, class Print>
    bool PlaceDirectionGroups(int section, int number, const Count& count, const Print& print) {
        for (int d = 0; d < 2; ++d) {
            const auto unit = [&](graphics::DrawingSurface* s, int y, int i, int first) { return print(s, y, d, i, first); };
            if (!PlaceGroup(SectionKey(section, d), 2, number, count(d), unit)) return false;
        }
        return true;
    }

    // For each direction and each of its two states a group of `items` units, keyed {section, direction, state, item}. print(surface, y, direction, state, item, first 0/1)
    // draws one.
    template <class Print>
    bool PlaceDirectionStateGroups(int section, int number, int items, const Print& print) {
        static_assert(N > 3, "a state group's item is the key's index 3");
        for (int d = 0; d < 2; ++d)
            for (int state = 0; state < 2; ++state) {
                const auto unit = [&](graphics::DrawingSurface* s, int y, int item, int first) {
                    return print(s, y, d, state, item, first);
                };
                if (!PlaceGroup(SectionKey(section, d, state), 3, number, items, unit)) return false;
            }
        return true;
    }

    // The items of a section in each of the two directions, keyed {section, direction, item}; a
    // direction's first item starts a group. print(surface, y, direction, item, first 0/1) draws one.
    template <class Print>
    bool PlaceDirectionItems(int section, int number, int items, const Print& print) {
        return PlaceDirectionGroups(section, number, [items](int) { return items; }, print);
    }

    // The key {section, sub-indices..., -1...}.
    static Key SectionKey(int section, int first = -1, int second = -1) {
        Key key;
        key.fill(-1);
        key[0] = section;
        key[1] = first;
        if constexpr (N > 2) key[2] = second;
        return key;
    }

    // The rows of one case in runs that fit, each run a unit keyed caseKey with its first row at
    // index 4, running on below what was placed before; rowCount rows in the case. A print pass
    // resuming inside the case starts at the page's first row; one resuming after it passes it over.
    // False when the walk stops here.
    bool PlaceCaseRuns(Key caseKey, int number, int rowCount, const RunWriter& runWriter) {
        static_assert(N > 4, "a case run's first row is the key's index 4");
        int first = 0;
        if (resuming_) {
            if (std::equal(resumeKey_.begin(), resumeKey_.begin() + 4, caseKey.begin())) {
                first = resumeKey_[4];
                resuming_ = false;
            } else {
                Key end = caseKey;
                end[4] = rowCount;
                if (end < resumeKey_) return true;  // the whole case lies before the page
            }
        }
        for (;;) {
            int last = first;
            const SectionWriter writer = runWriter(first, last);
            Key key = caseKey;
            key[4] = first;
            if (Before(key)) break;
            const Placement placed = Place(key, number, writer, false);
            if (placed == Placement::Error || placed == Placement::PageFull) return false;
            if (placed == Placement::Skipped) break;
            first = last + 1;
        }
        return true;
    }

    // The run writer of a case whose rows a program fits and prints by itself:
    // fit(y, first, last, needsPage, error, firstOnPage 0/1) sets `last` to the run's last row and
    // answers 0 when no row is left (with `error` set on a failure); print(surface, y, first, last,
    // firstOnPage 0/1) draws the run. A run of which not even its first row fits below y asks for a
    // new page (on an empty page it goes on).
    template <class Fit, class Print>
    static RunWriter FittedRuns(const ReportPage& page, Fit fit, Print print) {
        return [&page, fit, print](const int& first, int& last) -> SectionWriter {
            return [&page, fit, print, &first, &last](graphics::DrawingSurface* s, int y, bool firstOnPage) {
                int needsPage = 0, error = 0;
                const int on = firstOnPage ? 1 : 0;
                if (fit(y, first, last, needsPage, error, on) == 0) return error != 0 ? -1 : 0;
                if (needsPage != 0 && !firstOnPage) return page.GetRoomBelow(y) + 1;
                return print(s, y, first, last, on);
            };
        };
    }

private:
    PageFlow& flow_;
    bool resuming_;
    Key resumeKey_;
    bool stopped_ = false;
    bool failed_ = false;
};

}  // namespace report
