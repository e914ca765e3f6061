#pragma once
// The whole pier report as a PDF file: the shared writer (common/report/pdf/report_pdf.h) on the
// pier's driver.

#include "common/report/pdf/report_pdf.h"
#include "pier/report/driver/pier_report_driver.h"

#include <filesystem>

namespace pier {

using ReportPdfResult = report::ReportPdfResult;

// Writes the report of the document to the path. A run that is refused (results missing: the
// message has been shown) or stopped writes nothing; a file that cannot be written leaves the one
// at the path as it was. The cover's default layout is made on the PDF's paper.
ReportPdfResult WriteReportPdf(CVelquinDoc& document, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper, const ReportDocumentNames& names);

// The same run on a driver the caller keeps (its page records stay to be looked at).
ReportPdfResult WriteReportPdf(PierReportDriver& driver, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper);

}  // namespace pier
