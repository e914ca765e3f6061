/*
 * Runs the shared PDF writer over a pier driver, either the caller's or one built for the call.
 */
#include "pier/report/driver/report_pdf.h"

namespace pier {

ReportPdfResult WriteReportPdf(PierReportDriver& driver, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper) {
    return report::WriteReportPdf(driver.Run(), path, paper);
}

ReportPdfResult WriteReportPdf(CVelquinDoc& document, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper, const ReportDocumentNames& names) {
    // Lives only for this call, so its page records are gone on return.
    PierReportDriver driver(document);
    driver.SetDocumentNames(names);
    return WriteReportPdf(driver, path, paper);
}

}  // namespace pier
