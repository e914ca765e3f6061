#pragma once
// Chapters of the pier report written to a PDF file through the report's own run
// (common/report/support/chapter_pdf.h on the pier's driver), to be turned into pictures (pdftoppm
// -png -r 80) and looked at: the chapters alone (no cover, no contents), A4 at 300 dpi, in
// <folder>/<name>.pdf under the test folder.
//
//     const pier::ReportPdfResult written = report_test::WriteChapterPdf(document, {6}, "zw_footing_level1",
//                                                                        "direct_si_ed4_detail", true);
//     ASSERT_TRUE(written.written) << written.error;

#include "pier/report/driver/report_pdf.h"

#include <optional>
#include <string>
#include <vector>

namespace pier {
class CVelquinDoc;
}

namespace report_test {

// Selects only `chapters` in the document's print order, each printed in detail or as a summary
// (`detailed`; unset: as a fresh print order has it), and writes them. The run's document is
// /home/sekkei/<file>.zwd, <file> being `documentFile` or, when empty, `name`.
pier::ReportPdfResult WriteChapterPdf(pier::CVelquinDoc& document, const std::vector<int>& chapters,
                                      const std::string& folder, const std::string& name,
                                      std::optional<bool> detailed = std::nullopt,
                                      const std::string& documentFile = {});

}  // namespace report_test
