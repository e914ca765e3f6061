// The saved abutments' whole reports print the pages they printed when the stored hashes were taken:
// every page's texts, where they stand and in what size (tests/fixtures/report/abutment_pages.txt).
// A change meant to leave the report alone that moves, drops or alters a printed text fails here with
// the document and the page.

#include "abutment/model/document/tamsolo_doc.h"
#include "fixtures/saved/saved_abutments.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"
#include "tests/abutment/report/support/printed_report.h"
#include "tests/common/report/support/printed_page_digests.h"

#include <gtest/gtest.h>

#include <memory>

namespace abutment_pages_test {
namespace {

using saved_abutments::Fixture;

std::filesystem::path StoredPages() { return test_support::FixtureFolder() / "report" / "abutment_pages.txt"; }

report_test::PageDigests PrintEveryFixture() {
    report_test::PageDigests printed;
    for (Fixture fixture : saved_abutments::kAllFixtures) {
        test_support::GlobalsScope globals;
        auto doc = std::make_unique<abutment::CTamsoloDoc>();
        EXPECT_TRUE(saved_abutments::Open(fixture, *doc)) << saved_abutments::FixtureName(fixture);
        const report_test::PrintedReport report = report_test::PrintWholeReport(*doc);
        EXPECT_TRUE(report.printed) << saved_abutments::FixtureName(fixture) << " stopped printing";
        printed[saved_abutments::FixtureName(fixture)] = report.pageDigests;
    }
    return printed;
}

TEST(SavedAbutmentPages, EveryPagePrintsWhatItPrintedWhenStored) {
    const report_test::PageDigests printed = PrintEveryFixture();
    for (const std::string& failure : report_test::WriteOrComparePageDigests(printed, StoredPages()))
        ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace abutment_pages_test
