#pragma once
// What every chapter of a report shares while it is measured and drawn: the page primitives and
// geometry of the run (ReportPage), the page bookkeeping (page-state records and contents entries),
// the result item the result pane shows, and the two questions chapters ask of their document: the
// output mode and whether a chapter is printed in detail. Each program derives its own context that
// adds its document and model; the tab frame of the program owns it and hands it to the chapters.

#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"

#include <utility>

namespace report {

class ReportContext {
public:
    ReportContext();
    virtual ~ReportContext() = default;
    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    // 1 printing, 0 ordinary work and the print preview, 2 the result pane (page_device.h).
    virtual int OutputMode() const = 0;
    // 1 detailed print ("詳細印刷"), 0 summary print of the chapter (0..10); always 1 in the pane.
    virtual int IsDetailedPrint(int chapter) const = 0;
    bool InResultPane() const { return OutputMode() == kOutputResultPane; }

    ReportPage& Page() { return page_; }
    const ReportPage& Page() const { return page_; }
    CPrintPageManageRoot& Pages() { return pages_; }
    const CPrintPageManageRoot& Pages() const { return pages_; }

    // The result item (0..62) the result pane shows; -1 when an input item was selected last.
    int CurrentResultItem() const { return currentResultItem_; }
    void SetCurrentResultItem(int item) { currentResultItem_ = item; }

    // A section whose values cannot be computed on what the document holds (a calculation the
    // chapter runs as it prints failed, after the calculation's own message) notes it before it
    // fails its chapter: the print run then sets a page in the chapter's place that names it, where
    // any other failure stops the run.
    void NoteUncomputable() { uncomputable_ = true; }
    // Whether it was noted since the last call; the note goes.
    bool TakeUncomputable() { return std::exchange(uncomputable_, false); }

private:
    ReportPage page_;
    CPrintPageManageRoot pages_;
    int currentResultItem_ = -1;
    bool uncomputable_ = false;
};

}  // namespace report
