#pragma once
// Chapters of a report written to a PDF file through the report's own run (the program's driver,
// the page frame, header and footer), to be turned into pictures (pdftoppm -png -r 80) and looked
// at: the chapters alone (no cover, no contents), A4 at 300 dpi, in <folder>/<name>.pdf under the
// test folder (an absolute folder stands as it is). Each program's tests wrap it on their document.
//
//     const report::ReportPdfResult written = report_test::WriteChapterPdf(
//         driver.Run(), document.GetModel().GetPrintOrder(), {0, 1}, "zw_input", "direct", true, names);
//     ASSERT_TRUE(written.written) << written.error;

#include "common/report/pdf/report_pdf.h"

#include <optional>
#include <string>
#include <vector>

class PrintOrder;

namespace report_test {

// Lists only `chapters` in the print order, in that order, each printed in detail or as a summary
// (`detailed`; unset: as the order's records have it), and writes them with the document's names.
report::ReportPdfResult WriteChapterPdf(report::ReportRunDriver& driver, PrintOrder& order,
                                        const std::vector<int>& chapters, const std::string& folder,
                                        const std::string& name, std::optional<bool> detailed,
                                        const report::ReportDocumentNames& names);

}  // namespace report_test
