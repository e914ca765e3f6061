// Chapter 4 "柱の設計(レベル１地震時)" through the report driver: in the result pane each item (the
// chapter node and 5-1 the design conditions, 5-2 the forces, 5-3 the bending check, 5-4 the shear
// check) gets the pages of its own section and draws what the printed chapter draws there; and the
// chapter written as PDF for every fixture (zw_column_level1/<fixture>.pdf under the test folder, to
// be turned into pictures with pdftoppm -png -r 80 and looked at).

#include "pier/report/chapters/column/column_level1_chapter.h"

#include "common/graphics/surface/recording_surface.h"
#include "common/report/order/print_order.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace report_test {
namespace column_level1_driver_test {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;

class ColumnLevel1DriverTest : public testing::Test {
protected:
    void Open(Fixture fixture) {
        ASSERT_TRUE(report_fixtures::Open(fixture, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        PrintOrder& order = document.GetModel().GetPrintOrder();
        order = PrintOrder();
        order.Select(4);
        document.GetModel().GetPrintForm().m_bCoverPage = 0;
        document.GetModel().GetPrintForm().m_bContentsPages = 0;
    }
    // The texts of page `page` (1-based) of the item in the pane.
    std::vector<std::string> PaneTexts(int item, int page, int& pageCount) {
        driver.SetCurrentResultItem(item);
        pier::DisplayItemPages pages;
        EXPECT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
        pageCount = pages.hasPages != 0 ? pages.pageCount : 0;
        surface.Clear();
        std::vector<std::string> texts;
        if (pageCount < page) return texts;
        EXPECT_TRUE(driver.DrawDisplayPage(surface, paper, page));
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    report::PanePaper paper;
};

TEST_F(ColumnLevel1DriverTest, EachResultItemShowsItsOwnSection) {
    Open(Fixture::DirectSi4);
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
    for (int item : {4, 25, 26, 27, 28}) document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;

    struct Expected {
        int item;
        const char* heading;  // on the item's first page
        const char* absent;   // a heading of another section, on none of its first page
    };
    for (const Expected& e : {Expected{4, "設計条件", "曲げモーメントに対する照査"},
                              Expected{25, "設計条件", "柱基部の作用力"},
                              Expected{26, "柱基部の作用力", "設計条件"},
                              Expected{27, "曲げモーメントに対する照査", "柱基部の作用力"},
                              Expected{28, "せん断力に対する照査", "曲げモーメントに対する照査"}}) {
        SCOPED_TRACE(e.item);
        int pages = 0;
        const auto texts = PaneTexts(e.item, 1, pages);
        ASSERT_GT(pages, 0);
        const auto holds = [&](const char* word) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.find(word) != std::string::npos; });
        };
        EXPECT_TRUE(holds(e.heading)) << ::testing::PrintToString(texts);
        EXPECT_FALSE(holds(e.absent));
    }
    // Every page of the bending item draws (a figure that fits its box on each).
    int pages = 0;
    PaneTexts(27, 1, pages);
    for (int page = 1; page <= pages; ++page) {
        int count = 0;
        EXPECT_FALSE(PaneTexts(27, page, count).empty()) << page;
    }
    EXPECT_TRUE(messages.Shown().empty());
}

// A body font so large that a check table, a hoop table or a write-up item is taller than a page:
// each goes on a page of its own, clipped, and the chapter still prints every page.
TEST_F(ColumnLevel1DriverTest, UnitsTallerThanAPageStandClippedOnTheirOwnPages) {
    Open(Fixture::DirectSi4);
    document.GetModel().GetPrintForm().m_bodyFont.m_nSize = 600;  // 60 pt
    report::PrintJob job;
    job.preview = true;
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    ASSERT_TRUE(driver.BeginPrinting(surface, device, job));
    ASSERT_GT(driver.PageCount(), 10);
    bool clipped = false;
    for (int page = 1; page <= driver.PageCount(); ++page) {
        surface.Clear();
        job.currentPage = page;
        ASSERT_TRUE(driver.PrintPage(surface, job)) << page;
        clipped = clipped || !surface.CallsOf(Kind::SetClipRect).empty();
    }
    EXPECT_TRUE(clipped);
    EXPECT_TRUE(messages.Shown().empty());
}

class ColumnLevel1Pdf : public testing::TestWithParam<Fixture> {};

TEST_P(ColumnLevel1Pdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam(), document));
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {4}, "zw_column_level1", report_fixtures::FixtureName(GetParam()));
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, 5);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ColumnLevel1Pdf, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace column_level1_driver_test
}  // namespace report_test
