// The whole report of documents engineers made (tests/fixtures/report/documents/, README there),
// each read as the program reads it: every chapter the print check lets through is laid out in
// detail and every page drawn. A chapter whose stored results the document cannot print is named by
// the print check, before any dialog; a figure a page cannot draw is named on the page.
//
// A4 printed to its edges at 600 dpi on the tests' recording surface (the page format's margins).

#include "common/graphics/surface/recording_surface.h"
#include "common/model/text/name_tables.h"
#include "common/report/order/print_gate.h"
#include "common/report/order/print_order.h"
#include "pier/calc/print/print_preconditions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column/column_level1_sections.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/gzip_file.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engineer_documents_test {
namespace {

using graphics::RecordingSurface;

std::filesystem::path DocumentPath(const std::string& file) {
    return test_support::FixtureFolder() / "report" / "documents" / file;
}

bool OpenDocument(const std::string& file, pier::CVelquinDoc& doc) {
    if (file.ends_with(".gz")) {
        std::vector<std::uint8_t> bytes;
        return test_support::ReadGzipFile(DocumentPath(file), bytes) && report_fixtures::OpenBytes(bytes, doc);
    }
    return report_fixtures::OpenFile(DocumentPath(file), doc);
}

// What a whole run printed: its pages, and the pages (1-based) and chapters on which each of the
// looked-for texts stood.
struct PrintedReport {
    bool laidOut = false;
    int pages = 0;
    int drawn = 0;
    std::map<std::string, std::vector<std::pair<int, int>>> found;  // text → (page, chapter index)
    std::vector<std::string> messages;
};

PrintedReport PrintWholeReport(pier::CVelquinDoc& doc, const std::vector<std::string>& lookFor) {
    PrintedReport printed;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    auto driver = std::make_unique<pier::PierReportDriver>(doc);
    driver->SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
    auto surface = std::make_unique<RecordingSurface>(graphics::MapMode::Text, 600);
    surface->SetMeasuresFollowFont(true);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    printed.laidOut = driver->CheckPrintPrerequisites() && driver->BeginPrinting(*surface, device, job);
    printed.pages = driver->PageCount();
    for (job.currentPage = 1; printed.laidOut && job.currentPage <= printed.pages; ++job.currentPage) {
        surface->Clear();
        if (!driver->PrintPage(*surface, job)) break;
        ++printed.drawn;
        CPrintPageManageInfo record;
        driver->Context().Pages().GetPage(job.currentPage - 1, record);
        for (const auto& call : surface->CallsOf(RecordingSurface::CallKind::DrawText))
            for (const std::string& text : lookFor)
                if (call.text == text) printed.found[text].push_back({job.currentPage, record.m_nChapterIndex});
    }
    if (printed.laidOut) driver->EndPrinting();
    for (const auto& shown : messages.Shown()) printed.messages.push_back(shown.text);
    return printed;
}

// The chapters the print check refuses, and the rest in detail into the print order.
std::set<int> SelectEveryPrintableChapter(pier::CVelquinDoc& doc) {
    std::set<int> refused;
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    order = PrintOrder();
    for (int chapter = 0; chapter < pier::kReportChapterCount; ++chapter) {
        if (pier::calc::IsChapterPrintReady(doc.GetModel(), chapter) == 0) {
            refused.insert(chapter);
            continue;
        }
        order.Select(chapter);
        order.GetRecord(chapter)->m_bDetail = 1;
    }
    return refused;
}

struct DocumentCase {
    const char* file;
    int pages;                       // of the whole report of every printable chapter
    std::set<int> refused;           // chapters the print check names
    std::vector<std::string> notes;  // lines that stand for what a page cannot draw, each on a chapter-4 page
};

const DocumentCase kDocuments[] = {
    // The column's level-1 check run in the menus' order on a pier whose ordinary case has an
    // allowable factor of 0.001: no shear capacity and no shear force across the bridge axis, so the
    // shear figure of that direction has nothing to scale to.
    {"pier_column_level1_after_walk.zwd", 426, {}, {pier::ColumnLevel1Sections::kShearFigureLeftOut}},
    // 500 bridge-axis cases and none across, with the stability and column results of the two
    // cross cases it had: the chapters that print those results wait for their calculations.
    {"pier_cases_one_direction.zwd", 488, {2, 4, 6, 8}, {}},
    // The same walk with 60,626 rows of level-2 bars.
    {"pier_column_60626_bar_rows.zwd.gz", 5058, {}, {pier::ColumnLevel1Sections::kShearFigureLeftOut}},
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.file; }

class EngineerDocuments : public testing::TestWithParam<DocumentCase> {};

TEST_P(EngineerDocuments, EveryPrintableChapterIsLaidOutAndEveryPageDrawn) {
    const DocumentCase& c = GetParam();
    test_support::GlobalsScope globals;
    auto doc = std::make_unique<pier::CVelquinDoc>();
    ASSERT_TRUE(OpenDocument(c.file, *doc)) << c.file << " is read as the program reads it";
    const std::set<int> refused = SelectEveryPrintableChapter(*doc);
    EXPECT_EQ(refused, c.refused) << c.file << ": the chapters the print check names";

    const PrintedReport printed = PrintWholeReport(*doc, c.notes);
    ASSERT_TRUE(printed.laidOut) << c.file << ": the whole report of the printable chapters is laid out; said: "
                                 << (printed.messages.empty() ? std::string("nothing") : printed.messages.front());
    EXPECT_TRUE(printed.messages.empty()) << c.file << ": " << printed.messages.front();
    EXPECT_EQ(printed.drawn, printed.pages) << c.file << ": every page is drawn";
    EXPECT_EQ(printed.pages, c.pages) << c.file << ": pages of the whole report";
    for (const std::string& note : c.notes) {
        const auto at = printed.found.find(note);
        ASSERT_NE(at, printed.found.end()) << c.file << ": the page says what it leaves out: " << note;
        for (const auto& [page, chapter] : at->second)
            EXPECT_EQ(chapter, 4) << c.file << ": \"" << note << "\" stands on page " << page
                                  << ", a page of chapter " << chapter << ", not of the level-1 column";
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, EngineerDocuments, testing::ValuesIn(kDocuments),
                         [](const testing::TestParamInfo<DocumentCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (ch == '_') ch = 'X';
                             return name;
                         });

// A chapter of stored results for load cases the document no longer has, put into the print order,
// is named by the print check that runs before the print dialog: its calculation must run again.
TEST(EngineerDocumentsPrintCheck, ResultsOfCasesThatAreGoneAreNamedBeforeAnyDialog) {
    test_support::GlobalsScope globals;
    auto doc = std::make_unique<pier::CVelquinDoc>();
    ASSERT_TRUE(OpenDocument("pier_cases_one_direction.zwd", *doc));
    ASSERT_EQ(doc->GetModel().GetCalcCaseCount(1), 0u) << "the fixture has no case across the bridge axis";
    for (const int chapter : {2, 4, 6, 8}) {
        PrintOrder& order = doc->GetModel().GetPrintOrder();
        order = PrintOrder();
        order.Select(chapter);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        pier::PierReportDriver driver(*doc);
        EXPECT_FALSE(driver.CheckPrintPrerequisites()) << "chapter " << chapter << " prints results of cases that are gone";
        const std::string name = GetChapterName(chapter, 0);
        const std::string waitedFor = chapter == 2 ? GetChapterName(8, 0) : name;
        ASSERT_EQ(messages.Shown().size(), 1u) << "chapter " << chapter;
        EXPECT_EQ(messages.Shown()[0].text, PrintBlockedText(name, waitedFor)) << "chapter " << chapter;
    }
}

}  // namespace
}  // namespace engineer_documents_test
