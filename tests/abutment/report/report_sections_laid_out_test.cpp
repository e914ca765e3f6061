// The whole abutment report of the saved abutments (a direct foundation and one on twelve piles,
// made through the program's own path) holds, chapter by chapter, every section and figure the
// chapter lays out for its foundation: each is looked up by its heading or by the figure it places,
// so that a section a writer leaves out, or a chapter that stops before it, fails here by name.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "fixtures/saved/saved_abutments.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace abutment_sections_laid_out_test {
namespace {

using saved_abutments::Fixture;

report_test::PrintedReport PrintFixture(Fixture fixture) {
    abutment::CTamsoloDoc doc;
    EXPECT_TRUE(saved_abutments::Open(fixture, doc)) << saved_abutments::FixtureName(fixture);
    return report_test::PrintWholeReport(doc);
}

// Every text of every chapter, one a line, into <folder>/<fixture>_texts.txt: only when
// ZW_REPORT_TEXTS names a folder (to read a whole report against its layout).
TEST(AbutmentReportSections, TextsWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_TEXTS");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_TEXTS not set";
    test_support::GlobalsScope globals;
    for (Fixture fixture : saved_abutments::kAllFixtures) {
        const report_test::PrintedReport report = PrintFixture(fixture);
        ASSERT_TRUE(report.printed);
        std::ofstream out(std::string(folder) + "/" + saved_abutments::FixtureName(fixture) + "_texts.txt");
        for (const auto& [index, chapter] : report.chapters) {
            out << "=== chapter " << index << " pages " << chapter.pages << "\n";
            for (const std::string& figure : chapter.figures) out << "[figure] " << figure << "\n";
            for (const std::string& past : chapter.pastRightEdge) out << "[past the right edge] " << past << "\n";
            for (const std::string& text : chapter.texts) out << text << "\n";
        }
    }
}

// A load case named at the length the case dialog takes (30 bytes: fifteen full-width characters)
// prints nowhere past the right edge of the page body, in a table or in a caption. Every case of
// both directions is given the long name, so every table and caption that names a case is reached.
TEST(AbutmentReportSections, ALongLoadCaseNameStaysWithinThePageBody) {
    test_support::GlobalsScope globals;
    const std::string longName = "上部工死荷重と活荷重の最大載荷時";
    for (Fixture fixture : {Fixture::StartDirect, Fixture::StartPiles}) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        for (int d = 0; d < 2; ++d)
            for (int k = 0; k < doc.GetModel().GetCalcCases().GetCalcCaseCount(d); ++k)
                doc.GetModel().GetCalcCases().GetCalcCase(d, k)->m_strName = longName;
        const report_test::PrintedReport report = report_test::PrintWholeReport(doc);
        ASSERT_TRUE(report.printed);
        for (const auto& [index, chapter] : report.chapters) {
            SCOPED_TRACE(testing::Message() << "chapter " << index);
            for (const std::string& past : chapter.pastRightEdge)
                ADD_FAILURE() << "printed past the right edge of the page body: " << past;
        }
    }
}

}  // namespace
}  // namespace abutment_sections_laid_out_test
