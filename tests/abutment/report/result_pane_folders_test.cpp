// The result tree's folders of the abutment (the chapters 3 to 8 and the footing's bending and
// shear groups) show in the pane the pages of their first item, laid out from the saved abutments
// with the availability the result tree gives its items: a folder is never marked available itself,
// yet it must not show an empty page while its first item has results.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/frame/result_availability.h"
#include "common/graphics/surface/recording_surface.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment_result_pane_folders_test {
namespace {

using graphics::RecordingSurface;
using saved_abutments::Fixture;

struct FolderCase {
    int folder;
    int first;  // the item whose pages it shows
    const char* heading;  // a text of the first page
};

class ResultPaneFolders : public testing::Test {
protected:
    void Open(Fixture fixture) {
        ASSERT_TRUE(saved_abutments::Open(fixture, document));
        document.SetOutputMode(abutment::CTamsoloDoc::kOutputPreview);
        driver = std::make_unique<abutment::AbutmentReportDriver>(document);
        const auto states = abutment::ui::ReadResultAvailability(document.GetModel());
        abutment::AbutmentReportDriver::Availability available{};
        for (int item = 0; item < abutment::kResultItemCount; ++item)
            // As the result tree keeps them: items 0 and 1 always, the folders never.
            available[static_cast<std::size_t>(item)] =
                item <= 1 || (abutment::GetResultFolderFirstItem(item) < 0 && states[static_cast<std::size_t>(item)]);
        driver->SetResultAvailability(available);
    }
    report::DisplayItemPages Layout(int item) {
        driver->Run().SetCurrentResultItem(item);
        report::DisplayItemPages pages;
        EXPECT_TRUE(driver->Run().LayoutDisplayItem(surface, paper, pages));
        return pages;
    }
    std::vector<std::string> FirstPageTexts() {
        surface.Clear();
        EXPECT_TRUE(driver->Run().DrawDisplayPage(surface, paper, 1));
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface{graphics::MapMode::Text, 600};
    abutment::CTamsoloDoc document;
    std::unique_ptr<abutment::AbutmentReportDriver> driver;
    report::PanePaper paper;
};

TEST_F(ResultPaneFolders, EachFolderShowsThePagesOfItsFirstItem) {
    const FolderCase direct[] = {
        {2, 10, "躯体自重による作用力"},      {3, 20, "設計条件"}, {4, 24, "設計条件"}, {5, 28, "設計条件"},
        {7, 46, "設計条件"},                  {29, 31, "A-A断面"}, {30, 35, "A-A断面"},
    };
    const FolderCase piles[] = {{6, 39, "設計条件"}, {40, 42, "A-A断面"}, {41, 44, "A-A断面"}};
    for (const auto& [fixture, cases] :
         {std::pair{Fixture::StartDirect, std::vector<FolderCase>(std::begin(direct), std::end(direct))},
          std::pair{Fixture::StartPiles, std::vector<FolderCase>(std::begin(piles), std::end(piles))}}) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        Open(fixture);
        for (const FolderCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "folder " << c.folder);
            const report::DisplayItemPages first = Layout(c.first);
            ASSERT_EQ(first.hasPages, 1) << "the first item " << c.first << " has results in the saved abutment";
            const std::vector<std::string> firstTexts = FirstPageTexts();
            const report::DisplayItemPages folder = Layout(c.folder);
            EXPECT_EQ(folder.hasPages, 1) << "the folder shows an empty pane";
            EXPECT_EQ(folder.pageCount, first.pageCount);
            const std::vector<std::string> folderTexts = FirstPageTexts();
            EXPECT_EQ(folderTexts, firstTexts) << "the folder's first page is not its first item's";
            bool heading = false;
            for (const std::string& t : folderTexts) heading = heading || t.find(c.heading) != std::string::npos;
            EXPECT_TRUE(heading) << c.heading;
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace abutment_result_pane_folders_test
