/*
 * Runs the driver's print job page by page onto a PDF surface and puts the finished file at the
 * target path. The pages go to a ".part" file beside the target, which is renamed only when the
 * run began, was not aborted and the surface closed without error. In the other cases the partial
 * file is removed.
 */
#include "common/report/pdf/report_pdf.h"

#include <system_error>

namespace report {

ReportPdfResult WriteReportPdf(ReportRunDriver& driver, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper) {
    ReportPdfResult result;
    if (!driver.CheckPrintPrerequisites()) return result;
    driver.SetPrinterPaper(CPrintFormInfo::PaperSize{paper.widthMm, paper.heightMm});

    // Written beside the target first, so that a failure leaves the file at the path whole.
    std::filesystem::path partial = path;
    partial += ".part";
    bool complete = false;
    {
        graphics::PdfSurface pdf(partial.string(), paper);
        if (!pdf.IsOpen()) {
            result.error = pdf.Error();
            return result;
        }
        PrintJob job;
        const DevicePage device =
            DevicePage::ForPaper(paper.widthMm, paper.heightMm, paper.dotsPerInch, paper.edgeMm);
        if (driver.BeginPrinting(pdf, device, job)) {
            for (job.currentPage = 1; job.currentPage <= driver.PageCount() && job.continuePrinting; ++job.currentPage) {
                pdf.BeginPage();
                driver.PrintPage(pdf, job);
                pdf.EndPage();
                // Counts pages of a job that aborts later too, so pages can be above 0 while
                // written is false.
                ++result.pages;
            }
            driver.EndPrinting();
            complete = !job.aborted;
        }
        // Closing comes before the rename, since a failure here must still clear complete.
        if (!pdf.Close()) {
            result.error = pdf.Error();
            complete = false;
        }
    }
    std::error_code ignored;
    if (complete) {
        std::filesystem::rename(partial, path, ignored);
        result.written = !ignored;
        if (ignored) result.error = ignored.message();
    }
    // This call overwrites the error code, so the rename's outcome is read first.
    if (!result.written) std::filesystem::remove(partial, ignored);
    return result;
}

}  // namespace report
