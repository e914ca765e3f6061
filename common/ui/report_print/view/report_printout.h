#pragma once
// A program's report as the toolkit prints and previews it: a wxPrintout over the shared report
// driver (common/report/driver/report_run_driver.h), which the program's printout owns. The
// toolkit asks for the page count before it begins printing, so the report is paginated in
// OnPreparePrinting, on the printer's (or the preview's) paper and resolution; every page is then
// drawn from its record. A pagination that stops (margins refused, a chapter that failed) cancels
// a print job and closes a preview: nothing is printed.
//
// The commands lay the report out before the toolkit's print dialog or preview opens
// (PrepareLayout, with the progress window as the run's watcher), on the page set-up's paper: a
// report that cannot be laid out is refused before the engineer chooses a printer, and the toolkit's
// own call finds the pages made when its sheet is that paper (a sheet chosen otherwise in the
// dialog is laid out again there).
//
// The pages are laid out and drawn as the PDF export lays out and draws them (PdfSurface): measured
// at the export's resolution for the printer's sheet, drawn onto the printer's cairo context (GTK)
// or, in the preview, into a picture of the preview's page. Paper, preview and PDF of the same
// sheet share one pagination and one drawing.

#include <functional>
#include <optional>

#include <wx/print.h>

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/driver/report_run_driver.h"
#include "common/report/driver/report_run_watch.h"

namespace report_print {

class ReportPrintout : public wxPrintout {
public:
    // `driver` (the program's, kept alive by the program's printout) is given the document's names
    // and the printer's paper; `paginated` hears the first chapter number of every pagination that
    // succeeded.
    ReportPrintout(report::ReportRunDriver& driver, const report::ReportDocumentNames& names,
                   std::optional<CPrintFormInfo::PaperSize> printerPaper, std::function<void(int)> paginated);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

    report::ReportRunDriver& RunDriver() { return m_driver; }
    // How a print job (not a preview) is stopped when its pagination stops.
    void SetStopPrinting(std::function<void()> stop) { m_stopPrinting = std::move(stop); }
    // True after a pagination that stopped the job.
    bool Failed() const { return m_failed; }
    // The print device's own measures as the printout knows them.
    report::DevicePage DevicePage() const;
    // The sheet the pages are laid out for: the device's, at the PDF export's resolution.
    graphics::PdfPaper LayoutPaper() const;
    // The report laid out for the sheet (OnPreparePrinting's work); false when it stopped.
    bool Paginate(const graphics::PdfPaper& paper, bool preview);
    // The sheet of the page set-up as the toolkit's print and preview give it: the printer's paper
    // (the set-up's when none was given) printed to its edges, at the PDF export's resolution.
    graphics::PdfPaper SetUpPaper() const;
    // The report laid out on the set-up's sheet before the toolkit asks, the watcher told of every
    // page (and stopping it at will); false when the run was refused (the message has been shown)
    // or stopped (RunDriver().WasStopped()).
    bool PrepareLayout(report::ReportRunWatcher& watcher, bool preview);
    // How many times the report was laid out (a sheet the prepared layout serves is not laid out
    // again).
    int Paginations() const { return m_paginations; }
    // Page `page` (1-based) of the laid-out report on a printer's cairo context, whose user space is
    // its device pixels at `contextDotsPerInch` from the sheet's corner (OnPrintPage's work on GTK).
    bool DrawPageOnPrinter(cairo_t* context, int contextDotsPerInch, int page);

private:
    void StopJob();

    report::ReportRunDriver& m_driver;
    std::optional<CPrintFormInfo::PaperSize> m_printerPaper;
    graphics::PdfPaper m_paper;
    std::function<void(int)> m_paginated;
    std::function<void()> m_stopPrinting;
    std::optional<graphics::PdfPaper> m_laidOutPaper;  // of the driver's pages, while they stand
    int m_paginations = 0;
    bool m_prepared = false;
    bool m_failed = false;
    bool m_stopped = false;  // a page failed: the pages after it are not drawn
};

}  // namespace report_print
