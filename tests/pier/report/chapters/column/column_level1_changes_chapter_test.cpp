// Chapter 4 with two section changes set by hand on the fixtures' columns: the write-up of every
// section change between the bending opening and the check sections (detailed print only), the
// stress-strain parts of every check section from H8, each check section still opening its page,
// and the pages of A4 printing what one tall page prints (the page records resume inside the new
// parts).

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "column_change_fixture.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/page_device.h"
#include "common/report/order/print_order.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/driver/report_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/report/chapters/column/column_level1_chapter.h"

#include <algorithm>
#include <filesystem>

namespace report_test {
namespace column_level1_changes_chapter_test {

using pier::ColumnLevel1Chapter;
using report_fixtures::Fixture;

class ColumnChangesChapterTest : public testing::Test {
protected:
    void Open(Fixture fixture, double paper = 297.0) {
        run.reset();
        run = std::make_unique<StepChapterRun>(fixture, paper);
        column_changes::AddTwoSectionChanges(run->Model());
        // Sides apart along the bridge axis, one column across it.
        run->Model().GetColumnInfo().m_bSymmetricAxis = 0;
        run->Model().GetColumnInfo().m_bSymmetricPerp = 1;
    }
    void Print() {
        std::string failure;
        ASSERT_TRUE(run->Run([](pier::PierReportContext& c) { return std::make_unique<ColumnLevel1Chapter>(c, 4); },
                             pages, failure))
            << failure;
        texts = AllTexts(pages);
    }
    int Count(const std::string& text) const { return static_cast<int>(std::count(texts.begin(), texts.end(), text)); }
    int IndexOf(const std::string& text, int from = 0) const {
        const auto it = std::find(texts.begin() + from, texts.end(), text);
        return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> texts;
};

TEST_F(ColumnChangesChapterTest, TheWriteUpStandsBetweenTheOpeningAndTheCheckSections) {
    struct Case {
        Fixture fixture;
        const char* stressTitle;  // of the change's second element
        int stressStrainParts;    // "■応力ひずみ曲線" and "降伏曲げモーメント照査結果": per check section
    };
    for (const Case& c : {Case{Fixture::DirectSi4, "断面変化位置の降伏曲げモーメント照査結果", 6},
                          Case{Fixture::DirectGravity2, "断面変化位置の計算用応力度照査結果", 0}}) {
        SCOPED_TRACE(report_fixtures::FixtureName(c.fixture));
        Open(c.fixture);
        ASSERT_GT(pier::calc::GetColumnBaseResultCount(run->Model(), 1), 0);
        Print();
        // Two changes in each direction.
        EXPECT_EQ(Count("第 1 断面変化位置(柱基部から 3.000 m)"), 2);
        EXPECT_EQ(Count("第 2 断面変化位置(柱基部から 5.500 m)"), 2);
        EXPECT_EQ(Count(c.stressTitle), 4);
        EXPECT_EQ(Count("■応力ひずみ曲線"), c.stressStrainParts);
        EXPECT_EQ(Count("降伏曲げモーメント照査結果"), c.stressStrainParts);
        // The side columns: the bridge axis side by side, across it merged.
        EXPECT_GT(Count("起点側"), 0);
        EXPECT_GT(Count("直角方向"), 0);

        // In the bridge-axis direction: opening, change 1, change 2, then the check sections.
        const int opening = IndexOf("柱基部作用力");
        const int first = IndexOf("第 1 断面変化位置(柱基部から 3.000 m)");
        const int second = IndexOf("第 2 断面変化位置(柱基部から 5.500 m)");
        const int base = IndexOf("■柱基部");
        EXPECT_TRUE(opening < first && first < second && second < base) << opening << " " << first << " " << second
                                                                         << " " << base;
        const int change = IndexOf("■第 1 断面変化位置(柱基部から 3.000 m)");
        EXPECT_GT(change, base);
        if (c.stressStrainParts > 0) {
            // Each check section's stress-strain parts follow its minimum-rebar table.
            EXPECT_GT(IndexOf("■応力ひずみ曲線"), IndexOf("最小鉄筋量に対する照査"));
            EXPECT_LT(IndexOf("■応力ひずみ曲線"), change);
        }

        // Every check section, the changes among them, still opens its page.
        int opened = 0;
        for (const PrintedPage& page : pages)
            if (!page.texts.empty() && page.texts.front().rfind("■第 ", 0) == 0) ++opened;
        EXPECT_EQ(opened, 4);

        // Summary print: no write-up; the stress-strain parts stay.
        Open(c.fixture);
        run->SetDetail(4, false);
        Print();
        EXPECT_EQ(Count("第 1 断面変化位置(柱基部から 3.000 m)"), 0);
        EXPECT_EQ(Count(c.stressTitle), 0);
        EXPECT_EQ(Count("計算位置"), 0);
        EXPECT_EQ(Count("■応力ひずみ曲線"), c.stressStrainParts);
    }
}

TEST_F(ColumnChangesChapterTest, PagesOfA4PrintWhatOneTallPagePrints) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        Open(fixture, 8000.0);
        Print();
        const std::vector<std::string> whole = texts;
        Open(fixture);
        Print();
        EXPECT_TRUE(IsSubsequence(whole, texts)) << report_fixtures::FixtureName(fixture);
        // A page opening inside the write-up resumes there.
        bool resumed = false;
        for (const PrintedPage& page : pages) {
            const auto& r = page.record;
            resumed = resumed || (r.m_nStartSection >= ColumnLevel1Chapter::kBending &&
                                  r.m_nStartSection < ColumnLevel1Chapter::kShear && r.Position(3) == 1);
        }
        EXPECT_TRUE(resumed) << report_fixtures::FixtureName(fixture);
    }
}

}  // namespace column_level1_changes_chapter_test
}  // namespace report_test

namespace report_test {
namespace column_level1_changes_chapter_test {

// A fixture document with the two section changes, printing chapter 4 alone, through the driver.
class ColumnChangesDocument : public testing::Test {
protected:
    void Open(Fixture fixture) {
        ASSERT_TRUE(report_fixtures::Open(fixture, document));
        column_changes::AddTwoSectionChanges(document.GetModel());
        document.GetModel().GetColumnInfo().m_segment.m_nStressStrainLaw = 1;
        PrintOrder& order = document.GetModel().GetPrintOrder();
        order = PrintOrder();
        order.Select(4);
        document.GetModel().GetPrintForm().m_bCoverPage = 0;
        document.GetModel().GetPrintForm().m_bContentsPages = 0;
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
    }
    static bool HasText(const graphics::RecordingSurface& surface, const std::string& text) {
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            if (call.text == text) return true;
        return false;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
};

// The chapter with its section changes as PDF (zw_column_level1/<fixture>_changes.pdf under the test
// folder, to be turned into pictures with pdftoppm -png -r 80 and looked at).
TEST_F(ColumnChangesDocument, TheChapterWithSectionChangesIsWrittenAsPdf) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        Open(fixture);
        document.GetModel().GetColumnInfo().m_bSymmetricAxis = 0;
        const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_column_level1";
        std::filesystem::create_directories(folder);
        const std::string name = std::string(report_fixtures::FixtureName(fixture)) + "_changes";
        const pier::ReportPdfResult written =
            pier::WriteReportPdf(document, folder / (name + ".pdf"), {210.0, 297.0, 300, 0.0},
                                 {"/home/sekkei/" + name + ".zwd", name + ".zwd", "P1橋脚"});
        ASSERT_TRUE(written.written) << written.error;
        EXPECT_GT(written.pages, 10);
    }
    EXPECT_TRUE(messages.Shown().empty());
}

// In the result pane the bending item (27) shows the write-up of the section changes too: the pane
// counts as detailed print.
TEST_F(ColumnChangesDocument, TheBendingItemOfTheResultPaneShowsTheWriteUp) {
    Open(Fixture::DirectSi4);
    document.GetModel().GetPrintOrder().GetRecord(4)->m_bDetail = 0;
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
    document.DisplayItems()[27].m_nAvailable = 1;
    driver.SetCurrentResultItem(27);
    report::PanePaper paper;
    pier::DisplayItemPages pages;
    ASSERT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
    ASSERT_NE(pages.hasPages, 0);
    std::vector<std::string> texts;
    for (int page = 1; page <= pages.pageCount; ++page) {
        surface.Clear();
        ASSERT_TRUE(driver.DrawDisplayPage(surface, paper, page)) << page;
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            texts.push_back(call.text);
    }
    const auto count = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(count("第 1 断面変化位置(柱基部から 3.000 m)"), 2);
    EXPECT_EQ(count("断面変化位置の降伏曲げモーメント照査結果"), 4);
    EXPECT_EQ(count("■応力ひずみ曲線"), 6);
    EXPECT_TRUE(messages.Shown().empty());
}

// A body font and a line pitch so large that the write-up's tables and the stress-strain table are
// taller than a page: each stands clipped on a page of its own, and every page of the chapter prints.
TEST_F(ColumnChangesDocument, UnitsTallerThanAPageStandClippedOnTheirOwnPages) {
    Open(Fixture::DirectSi4);
    document.GetModel().GetPrintForm().m_bodyFont.m_nSize = 900;  // 90 pt
    document.GetModel().GetPrintForm().m_dLinePitch = 60.0;         // points
    report::PrintJob job;
    job.preview = true;
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    ASSERT_TRUE(driver.BeginPrinting(surface, device, job));
    int clippedStressStrain = 0, clippedPositions = 0;
    for (int page = 1; page <= driver.PageCount(); ++page) {
        surface.Clear();
        job.currentPage = page;
        ASSERT_TRUE(driver.PrintPage(surface, job)) << page;
        if (surface.CallsOf(graphics::RecordingSurface::CallKind::SetClipRect).empty()) continue;
        clippedStressStrain += HasText(surface, "■応力ひずみ曲線") ? 1 : 0;
        clippedPositions += HasText(surface, "第 1 断面変化位置(柱基部から 3.000 m)") ? 1 : 0;
    }
    EXPECT_EQ(clippedStressStrain, 6);
    EXPECT_EQ(clippedPositions, 2);
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace column_level1_changes_chapter_test
}  // namespace report_test
