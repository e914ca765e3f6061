#pragma once
// A long run of the report driver (a print run's pagination, a result item's layout) told to
// whoever shows its progress, and stopped by it. The driver hands the watcher every page it lays
// out, with the chapter it is in; a watcher that was asked to stop (its window's stop button)
// throws ReportRunStopped out of PageLaidOut, and the driver ends the run there as one that was
// stopped: no pages, no message. The watcher keeps no state of the driver's.

#include <string>

namespace report {

struct ReportRunStopped {};

struct ReportRunProgress {
    std::string chapterName;  // the chapter's short name, as the driver's messages name it
    int pages = 0;            // pages laid out so far in the run
};

class ReportRunWatcher {
public:
    virtual ~ReportRunWatcher() = default;
    // After every page laid out; may throw ReportRunStopped.
    virtual void PageLaidOut(const ReportRunProgress& progress) = 0;
};

}  // namespace report
