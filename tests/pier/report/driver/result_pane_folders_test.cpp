// The pier's result-tree folders (the chapter nodes 3 to 9 and the groups of the cap beam and the
// footing) show in the pane the pages of their first item, on the fixture documents: the tree never
// marks a folder available, so a folder laid out only when it is would show an empty pane.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/driver/result_items.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier_result_pane_folders_test {
namespace {

using graphics::RecordingSurface;
using report_fixtures::Fixture;

struct FolderCase {
    int folder;
    int first;  // the item whose pages it shows
};

std::vector<std::string> FirstPaneTexts(pier::PierReportDriver& driver, RecordingSurface& surface,
                                        const report::PanePaper& paper) {
    surface.Clear();
    EXPECT_TRUE(driver.DrawDisplayPage(surface, paper, 1));
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    return texts;
}

TEST(PierResultPaneFolders, EachFolderShowsThePagesOfItsFirstItem) {
    const FolderCase direct[] = {{2, 11}, {3, 18}, {4, 25}, {5, 29}, {6, 32},  {7, 43},  {8, 59},
                                 {19, 21}, {20, 23}, {33, 35}, {34, 39}, {44, 47}, {45, 51}};
    const FolderCase piles[] = {{46, 55}};
    for (const auto& [fixture, cases] :
         {std::pair{Fixture::DirectSi4, std::vector<FolderCase>(std::begin(direct), std::end(direct))},
          std::pair{Fixture::PileSi4, std::vector<FolderCase>(std::begin(piles), std::end(piles))}}) {
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        pier::CVelquinDoc document;
        ASSERT_TRUE(report_fixtures::Open(fixture, document));
        pier::PierReportDriver driver{document};
        document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        RecordingSurface surface{graphics::MapMode::Text, 600};
        report::PanePaper paper;
        for (const FolderCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "fixture " << static_cast<int>(fixture) << ", folder " << c.folder);
            // As the result tree marks them: the folder never, its first item when it has results.
            for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
            document.DisplayItems()[static_cast<std::size_t>(c.first)].m_nAvailable = 1;
            driver.MarkLayoutStale();
            pier::DisplayItemPages first;
            driver.SetCurrentResultItem(c.first);
            ASSERT_TRUE(driver.LayoutDisplayItem(surface, paper, first));
            ASSERT_EQ(first.hasPages, 1) << "the first item " << c.first << " has results in the fixture";
            const std::vector<std::string> firstTexts = FirstPaneTexts(driver, surface, paper);
            pier::DisplayItemPages folder;
            driver.SetCurrentResultItem(c.folder);
            ASSERT_TRUE(driver.LayoutDisplayItem(surface, paper, folder));
            EXPECT_EQ(folder.hasPages, 1) << "the folder shows an empty pane";
            EXPECT_EQ(folder.pageCount, first.pageCount);
            EXPECT_EQ(FirstPaneTexts(driver, surface, paper), firstTexts)
                << "the folder's first page is not its first item's";
        }
        EXPECT_TRUE(messages.Shown().empty());
    }
}

}  // namespace
}  // namespace pier_result_pane_folders_test
