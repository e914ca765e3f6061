#pragma once
// Chapters of the abutment report written to a PDF file through the report's own run
// (common/report/support/chapter_pdf.h on the abutment's driver), to be turned into pictures
// (pdftoppm -png -r 80) and looked at: the chapters alone (no cover, no contents), A4 at 300 dpi, in
// <folder>/<name>.pdf (under the test folder unless absolute). The run's document is
// /home/sekkei/<name>.zwd, the cover's title "A1橋台".
//
//     const report::ReportPdfResult written = report_test::WriteChapterPdf(document, {0, 1}, folder, "direct");
//     ASSERT_TRUE(written.written) << written.error;

#include "common/report/pdf/report_pdf.h"

#include <optional>
#include <string>
#include <vector>

namespace abutment {
class CTamsoloDoc;
}

namespace report_test {

// Lists only `chapters` in the document's print order, each in detail or as a summary (`detailed`;
// unset: as the order's records have it), and writes them.
report::ReportPdfResult WriteChapterPdf(abutment::CTamsoloDoc& document, const std::vector<int>& chapters,
                                        const std::string& folder, const std::string& name,
                                        std::optional<bool> detailed = std::nullopt);

}  // namespace report_test
