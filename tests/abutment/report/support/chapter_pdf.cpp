/*
 * Runs the abutment's report driver on the caller's document and hands that run to the shared
 * chapter writer.
 */
#include "tests/abutment/report/support/chapter_pdf.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "tests/common/report/support/chapter_pdf.h"

namespace report_test {

report::ReportPdfResult WriteChapterPdf(abutment::CTamsoloDoc& document, const std::vector<int>& chapters,
                                        const std::string& folder, const std::string& name,
                                        std::optional<bool> detailed) {
    abutment::AbutmentReportDriver driver(document);
    const std::string file = name + ".zwd";
    // This calls the shared overload that takes a run, not itself; the local driver must stay
    // alive until it returns.
    return WriteChapterPdf(driver.Run(), document.GetModel().GetPrintOrder(), chapters, folder, name, detailed,
                           {"/home/sekkei/" + file, file, "A1橋台"});
}

}  // namespace report_test
