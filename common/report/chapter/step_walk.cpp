#include "common/report/chapter/step_walk.h"

#include <algorithm>
#include <climits>

namespace report {

namespace {

// A height no page has room for: the run asks for a page of its own.
constexpr int kWalkNeedsPage = INT_MAX / 4;

}  // namespace

StepWalk::StepWalk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring_)
    : measuring(measuring_), flow_(flow) {
    if (!measuring && from.m_nStartSection >= 0) {
        resuming_ = true;
        resumeKey_[0] = from.m_nStartSection;
        for (int k = 1; k <= 4; ++k) resumeKey_[static_cast<std::size_t>(k)] = from.Position(k + 2);
        heading = from.m_nSectionCounter;
        sub = from.Position(1);
        columnsPerLine = from.Extra(3);
    }
}

bool StepWalk::Before(const StepKey& key) {
    if (!resuming_) return false;
    if (key < resumeKey_) return true;
    resuming_ = false;
    return false;
}

report::UnitStart StepWalk::StartOf(const StepKey& key) const {
    report::UnitStart start;
    start.section = key[0];
    start.sectionCounter = heading;
    start.positions[0] = sub;
    for (std::size_t k = 1; k <= 4; ++k) start.positions[k + 1] = key[k];
    start.extras[2] = columnsPerLine;
    return start;
}

bool StepWalk::Place(const StepKey& key, const report::SectionWriter& writer, bool newPage) {
    if (failed_ || pageDone_) return false;
    if (Before(key)) return true;
    switch (flow_.Place(StartOf(key), writer, newPage)) {
    case report::Placement::Error: return Fail();
    case report::Placement::PageFull: pageDone_ = true; return false;
    case report::Placement::Placed:
    case report::Placement::Skipped: return true;
    }
    return true;
}

bool StepWalk::Runs(StepKey key, int rowSlot, const RunProbe& probe, const RunWriter& writer, bool errorEndsList,
                    bool newPage) {
    if (failed_ || pageDone_) return false;
    const auto slot = static_cast<std::size_t>(rowSlot);
    int first = 0;
    if (resuming_) {
        bool same = true;
        for (std::size_t k = 0; k < slot; ++k) same = same && key[k] == resumeKey_[k];
        if (same) {
            first = std::max(0, resumeKey_[slot]);
            resuming_ = false;
        } else {
            StepKey end = key;
            for (std::size_t k = slot; k < end.size(); ++k) end[k] = INT_MAX;
            if (end < resumeKey_) return true;  // the whole list lies before the page
            resuming_ = false;
        }
    }
    for (int guard = 0; guard < 100000; ++guard) {
        key[slot] = first;
        RowRun chosen = RowRun::Done();
        const auto unit = [&](graphics::DrawingSurface* surface, int y, bool firstOnPage) {
            chosen = probe(y, first, firstOnPage);
            switch (chosen.kind) {
            case RowRun::Kind::Error: return -1;
            case RowRun::Kind::Done: return 0;
            case RowRun::Kind::PageFull: return firstOnPage ? -1 : kWalkNeedsPage;
            case RowRun::Kind::Run: break;
            }
            return writer(surface, y, chosen.first, chosen.last, firstOnPage);
        };
        switch (flow_.Place(StartOf(key), unit, newPage && first == 0)) {
        case report::Placement::Error:
            if (!errorEndsList) return Fail();
            listError_ = true;
            return true;
        case report::Placement::PageFull: pageDone_ = true; return false;
        case report::Placement::Placed:
        case report::Placement::Skipped: break;
        }
        if (chosen.kind != RowRun::Kind::Run) return true;
        first = std::max(chosen.next, first + 1);
    }
    return Fail();
}

RowRun ListProbeRun(int answer, int first, int end, int count) {
    if (answer < 0) return RowRun::Error();
    if (first > 0 && first >= count) return RowRun::Done();
    if (answer == 1) return {RowRun::Kind::PageFull, first, first - 1, first};
    if (count == 0) return RowRun::Empty();
    return {RowRun::Kind::Run, first, end, end + 1};
}

}  // namespace report
