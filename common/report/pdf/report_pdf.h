#pragma once
// A whole report as a PDF file: the print run of the printer (output mode 1, the same checks, the
// same records and drawing) on a cairo PDF surface of the given paper and resolution. For those who
// need the report as a file (the tests look at its pages); the user's own PDF comes from the print
// dialog's "Print to File".

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/driver/report_run_driver.h"

#include <filesystem>
#include <string>

namespace report {

struct ReportPdfResult {
    bool written = false;
    int pages = 0;
    std::string error;  // why the file was not written (empty when the run was refused or stopped)
};

// Writes the report of the driver's document to the path. A run that is refused (results missing:
// the message has been shown) or stopped writes nothing; a file that cannot be written leaves the
// one at the path as it was. The cover's default layout is made on the PDF's paper. A page that
// fails to draw ends the job: the file is not written.
ReportPdfResult WriteReportPdf(ReportRunDriver& driver, const std::filesystem::path& path,
                               const graphics::PdfPaper& paper);

}  // namespace report
