/*
 * Prints chosen chapters of a pier document to a PDF by handing the pier driver's run to the
 * shared WriteChapterPdf, an overload told apart by its arguments.
 */
#include "pier/report/support/chapter_pdf.h"

#include "tests/common/report/support/chapter_pdf.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

namespace report_test {

pier::ReportPdfResult WriteChapterPdf(pier::CVelquinDoc& document, const std::vector<int>& chapters,
                                      const std::string& folder, const std::string& name,
                                      std::optional<bool> detailed, const std::string& documentFile) {
    // The chapters' detail flags start as a fresh print order has them.
    PrintOrder& order = document.GetModel().GetPrintOrder();
    // order is a reference, so this assignment changes the document's own print order and an
    // earlier selection is lost.
    order = PrintOrder();
    const std::string file = (documentFile.empty() ? name : documentFile) + ".zwd";
    pier::PierReportDriver driver(document);
    return WriteChapterPdf(driver.Run(), order, chapters, folder, name, detailed,
                           {"/home/sekkei/" + file, file, "P1橋脚"});
}

}  // namespace report_test
