// Chapter 7 in the result pane through the report driver: the slab items of the pile fixture lay out
// their own pages, which keep the slab table's case columns per line in their records and draw the
// slab; a slab whose check is off has no pages.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/pages/print_page_manage_root.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace footing_level2_pane_test {

using graphics::RecordingSurface;

// Drives single result-pane items of the pile fixture through the report driver and reads back the
// texts drawn. SetUp opens the document in pane mode, Layout makes one item current and has its
// pages laid out, and only then can Texts draw those pages by number. Document, driver and surface
// are shared by these steps and built anew for each test.
class FootingLevel2Pane : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(report_fixtures::Open(report_fixtures::Fixture::PileSi4, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        // Layout only switches items on, so clearing them all here leaves its item the sole
        // available one.
        for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
    }
    pier::DisplayItemPages Layout(int item) {
        document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;
        driver.SetCurrentResultItem(item);
        pier::DisplayItemPages pages;
        EXPECT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
        return pages;
    }
    std::vector<std::string> Texts(int page) {
        // Drops the calls of the page drawn before, so the result holds this page's texts alone.
        surface.Clear();
        EXPECT_TRUE(driver.DrawDisplayPage(surface, paper, page));
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    // Members are destroyed in reverse order: the driver goes before its document, and this scope
    // ends before the message recorder it installs.
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    RecordingSurface surface;
    report::PanePaper paper;
};

TEST_F(FootingLevel2Pane, ASlabItemShowsItsSlabWithTheRecordsColumnsPerLine) {
    // Items 55 to 58 stand for slabs A-A to D-D, so 56 is B-B, headed 8-4-2.
    const pier::DisplayItemPages pages = Layout(56);
    ASSERT_EQ(pages.hasPages, 1);
    ASSERT_GE(pages.pageCount, 2);
    std::vector<std::string> all;
    // Pane pages count from 1, while the page records read below count from 0.
    for (int page = 1; page <= pages.pageCount; ++page) {
        const auto texts = Texts(page);
        all.insert(all.end(), texts.begin(), texts.end());
    }
    EXPECT_TRUE(Has(all, "8-4-2 .B-B断面 (橋軸方向 終点側)"));
    EXPECT_FALSE(Has(all, "8-4-1 .A-A断面 (橋軸方向 起点側)"));
    EXPECT_TRUE(Has(all, "■照査結果"));
    // Every record of the chapter's pages keeps the columns per line of the slab table.
    CPrintPageManageRoot& root = driver.Context().Pages();
    int records = 0;
    for (int n = 0; n < root.GetPageCount(); ++n) {
        CPrintPageManageInfo record;
        root.GetPage(n, record);
        if (record.m_nChapterIndex != 7) continue;
        ++records;
        // Design-condition pages keep 0 here, so one laid out by mistake would fail too.
        EXPECT_GE(record.Extra(3), 1);
    }
    EXPECT_GT(records, 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FootingLevel2Pane, ASlabItemWhoseCheckIsOffHasNoPages) {
    document.GetModel().GetFootingSlabRoot(3)->SetEnabled(0, 0);
    // The item stays available, so the empty result comes from slab 3's check flag. Layout is not
    // used because it expects success.
    document.DisplayItems()[58].m_nAvailable = 1;
    driver.SetCurrentResultItem(58);
    pier::DisplayItemPages pages;
    driver.LayoutDisplayItem(surface, paper, pages);
    EXPECT_EQ(pages.hasPages, 0);
}

}  // namespace footing_level2_pane_test
