#pragma once
// The report driver of the abutment program: the shared driver (common/report/driver/report_run_driver.h)
// over the abutment's document, its ten chapters (index 0 入力データ .. 9 概算工費; the cover page's
// records carry 11, the contents pages' 12) and its fifty result items. Printing, the print
// preview and the PDF paginate the print order; the result pane lays out every available item.
//
// Before a run the model's print check (CheckPrintReady) is asked whatever the output mode, also
// while the pane shows a result item; the footing's check positions of both levels are placed
// anew before the chapters paginate (derived from the input: the document is not marked
// modified). A chapter that fails to paginate, or whose page fails to draw, stops the job with a
// message naming it.

#include "abutment/report/abutment_report.h"
#include "common/report/driver/report_run_driver.h"

#include <array>
#include <functional>
#include <memory>

namespace abutment {

class AbutmentReportDriver {
public:
    using ChapterFactory = std::function<std::unique_ptr<report::ChapterWriter>(AbutmentReportContext&)>;
    using Availability = std::array<bool, 50>;

    explicit AbutmentReportDriver(CTamsoloDoc& document);
    ~AbutmentReportDriver();
    AbutmentReportDriver(const AbutmentReportDriver&) = delete;
    AbutmentReportDriver& operator=(const AbutmentReportDriver&) = delete;

    AbutmentReportContext& Context() { return report_.Context(); }
    // The report's chapters the runs print (AbutmentReport::SetChapter installs one).
    AbutmentReport& Report() { return report_; }
    report::ReportRunDriver& Run() { return run_; }

    // Replaces the writer of chapter 0..9 for the runs of this driver, made anew for each run
    // (null: the report's own).
    void SetChapterFactory(int chapter, ChapterFactory factory);
    // Which result items the pane lays out (the result tree's availability states).
    void SetResultAvailability(const Availability& available) { available_ = available; }

    bool CheckPrintPrerequisites() { return run_.CheckPrintPrerequisites(); }

private:
    class Program;

    CTamsoloDoc& document_;
    AbutmentReport report_;
    std::array<ChapterFactory, 10> factories_;
    Availability available_{};
    std::unique_ptr<Program> program_;
    report::ReportRunDriver run_;
};

}  // namespace abutment
