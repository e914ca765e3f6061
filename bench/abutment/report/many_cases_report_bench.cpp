// The whole report of an abutment of many load cases: the saved start-side abutment on a direct
// foundation (tests/abutment/report/fixtures/saved/) with its two load cases of each direction
// repeated to 50 and to 500 cases a direction, every calculation run again as the menus run it, then
// every chapter in detail paginated and every page drawn as a print run draws it.
//  - abutment/report/many_cases/cases_50, .../cases_500: the seconds of one whole run; the pages
//    and the seconds a page are printed under the row. The seconds a page must not grow with the
//    cases: a report whose work grows faster than its pages took minutes at 500 cases.
// The smoke run (tools/bench.sh --smoke) keeps the 50-case row only.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/report/fixtures/saved/saved_abutments.h"
#include "bench/support/bench_table.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/order/print_order.h"
#include "support/globals_scope.h"

#include <chrono>
#include <memory>
#include <string>

namespace zw_bench {

namespace {

// Repeats the document's load cases of each direction until it has `perDirection` of them, each
// copy named by its number, and runs every calculation again.
bool GrowCases(abutment::CTamsoloDoc& doc, int perDirection, std::string* why) {
    abutment::CalcCaseLists& cases = doc.GetModel().GetCalcCases();
    for (int direction = 0; direction < 2; ++direction) {
        const int given = cases.GetCalcCaseCount(direction);
        if (given < 1) return false;
        for (int n = given; n < perDirection; ++n) {
            auto copy = cases.GetCalcCase(direction, n % given)->Clone();
            auto* c = dynamic_cast<abutment::CTarvoCalcCaseInfo*>(copy.get());
            if (c == nullptr) return false;
            copy.release();
            c->m_strName = c->m_strName + " " + std::to_string(n + 1);
            cases.AddCalcCase(direction, std::unique_ptr<abutment::CTarvoCalcCaseInfo>(c));
        }
    }
    return saved_abutments::Recalculate(doc, why);
}

void SelectWholeReport(abutment::CTamsoloDoc& doc) {
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    order = PrintOrder(abutment::kReportChapterCount, 8, 9);
    for (int chapter = 0; chapter < abutment::kReportChapterCount; ++chapter) {
        order.Select(chapter);
        if (auto* record = order.GetRecord(chapter)) record->m_bDetail = 1;
    }
}

// Paginates the whole report and draws every page; the pages drawn, 0 when the run fails.
int PrintWholeReport(abutment::CTamsoloDoc& doc) {
    abutment::AbutmentReportDriver driver(doc);
    driver.Run().SetDocumentNames({"/home/sekkei/A1.zwd", "A1.zwd", "A1橋台"});
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    if (!driver.Run().BeginPrinting(surface, device, job)) return 0;
    const int pages = driver.Run().PageCount();
    for (job.currentPage = 1; job.currentPage <= pages && job.continuePrinting; ++job.currentPage) {
        surface.Clear();
        if (!driver.Run().PrintPage(surface, job)) return 0;
    }
    return pages;
}

void ManyCasesReport(benchmark::State& state, int perDirection) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    abutment::CTamsoloDoc doc;
    std::string why;
    if (!saved_abutments::Open(saved_abutments::Fixture::StartDirect, doc)) {
        state.SkipWithError("the saved start-side abutment could not be opened");
        return;
    }
    if (!GrowCases(doc, perDirection, &why)) {
        state.SkipWithError(("the load cases could not be grown and calculated: " + why).c_str());
        return;
    }
    SelectWholeReport(doc);
    int pages = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pages = PrintWholeReport(doc);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (pages == 0) {
            state.SkipWithError("the whole report did not print");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = 1000.0 * seconds / state.iterations() / pages;
}

[[maybe_unused]] const bool registered =
    (Register("abutment/report/many_cases/cases_50", [](benchmark::State& s) { ManyCasesReport(s, 50); }),
     Register("abutment/report/many_cases/cases_500", [](benchmark::State& s) { ManyCasesReport(s, 500); }), true);

}  // namespace

}  // namespace zw_bench
