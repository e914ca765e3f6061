#pragma once
// The walk of a chapter whose units are keyed by a row of indices (section, then up to N − 1
// sub-indices, stored in the page record's positions 2..N): the footing force chapters of both
// programs. A print pass resumes at the page record's key, passing over the units before it; a unit
// that does not fit stops the walk (page full), a writer's error fails it.
//
// Each chapter answers what differs through the key's length and the writers it hands in.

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

    // The items of a section in each of the two directions, keyed {section, direction, item}; a
    // direction's first item starts a group. print(surface, y, direction, item, first 0/1) draws one.
    template <class Print>
    bool PlaceDirectionItems(int section, int number, int items, const Print& print) {
        for (int d = 0; d < 2; ++d) {
            bool group = true;
            for (int item = 0; item < items; ++item) {
                const SectionWriter writer = [&](graphics::DrawingSurface* s, int y, bool first) {
                    return print(s, y, d, item, first ? 1 : 0);
                };
                Key key;
                key.fill(-1);
                key[0] = section;
                key[1] = d;
                key[2] = item;
                if (!PlaceUnit(key, number, writer, group)) return false;
            }
        }
        return true;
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

private:
    PageFlow& flow_;
    bool resuming_;
    Key resumeKey_;
    bool stopped_ = false;
    bool failed_ = false;
};

}  // namespace report
