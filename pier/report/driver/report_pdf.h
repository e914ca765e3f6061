#pragma once
// The whole pier report as a PDF file: the print run of the printer (output mode 1, the same
// checks, the same records and drawing) on a cairo PDF surface of the given paper and resolution.
// A function for those who need the report as a file (the tests look at its pages); the user's own
// PDF comes from the print dialog's "Print to File".

#include "common/graphics/pdf/pdf_surface.h"
#include "pier/report/driver/pier_report_driver.h"

#include <filesystem>
#include <string>

namespace pier {

struct ReportPdfResult {
    bool written = false;
    int pages = 0;
    std::string error;  // why the file was not written (empty when the run was refused or stopped)
};

// Writes the report of the document to the path. A run that is refused (results missing: the
// message has been shown) or stopped writes nothing; a file that cannot be written leaves the one
// at the path as it was. The cover's default layout is made on the PDF's paper.
ReportPdfResult WriteReportPdf(CVelquinDoc& document, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper, const ReportDocumentNames& names);

// The same run on a driver the caller keeps (its page records stay to be looked at).
ReportPdfResult WriteReportPdf(PierReportDriver& driver, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper);

}  // namespace pier
