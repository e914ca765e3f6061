/*
 * Ties the shared PDF pages to the bench's page and print form; x/a.pdf yields document a.zwd.
 */
#include "pier/report/support/pdf_pages.h"

#include "pier/model/tarvo_pcalc.h"

namespace report_test {

PdfPages::PdfPages(ReportBench& bench, const std::filesystem::path& path)
    : ReportPdfPages(bench.context.Page(), bench.document.GetModel().GetPrintForm(), path,
                     "/home/sekkei/橋脚/" + path.stem().string() + ".zwd") {}

}  // namespace report_test
