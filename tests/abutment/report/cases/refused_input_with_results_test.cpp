// A document read with its results stored and a value that the calculation of a chapter refuses —
// the fall-prevention device's height y above the bridge seat of 0, a pile diameter D of 0 — once
// printed "Ｍu 3310.7 ≧ Ｍo 0.0 ･･･ OK" and forces on piles of no diameter: the refusal came only at
// 計算実行. The print and the result pane now refuse each chapter computed on such a value with the
// calculation's own message, and the same document with the value given prints it.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/frame/result_availability.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/order/print_order.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_refused_input_with_results_test {
namespace {

using saved_abutments::Fixture;

// The device on the parapet's back face with its design force entered (HF 500 kN), acting y above
// the seat, two devices (Sp = HF/2), a round buffer of D 0.3 m; the parapet's results stored.
void DeviceAt(abutment::CTarvoACalc& model, double y) {
    abutment::CParapetInfo& p = model.GetParapetInfo();
    p.m_nDevice = 1;
    p.m_nDeviceForceMode = 1;
    p.m_dHF = 500.0;
    p.m_dY = y;
    p.m_nPunchingForceMode = 0;
    p.m_nDeviceCount = 2;
    p.m_nBufferShape = 0;
    p.m_dBufferH = 0.3;
    p.m_dLs = 0.0;
}

struct Row {
    const char* what;
    Fixture fixture;
    void (*refused)(abutment::CTarvoACalc&);  // the stored value the calculation refuses
    void (*given)(abutment::CTarvoACalc&);    // the same document with the value given
    std::vector<int> chapters;                 // the chapters computed on it
    const char* message;                       // the calculation's message
};

const Row kRows[] = {
    {"device height y = 0", Fixture::StartDirect, [](abutment::CTarvoACalc& m) { DeviceAt(m, 0.0); },
     [](abutment::CTarvoACalc& m) { DeviceAt(m, 0.5); }, {3}, "落橋防止構造の橋座面からの作用位置が設定されていません"},
    {"pile diameter D = 0", Fixture::StartPiles,
     [](abutment::CTarvoACalc& m) { m.GetPileArrangement().m_dDiameter = 0.0; }, [](abutment::CTarvoACalc&) {},
     {2, 5, 6}, "杭径が設定されていません"},
};

void SelectOnly(abutment::CTarvoACalc& model, int chapter) {
    PrintOrder& order = model.GetPrintOrder();
    order = PrintOrder(abutment::kReportChapterCount, 8, 9);
    order.Select(chapter);
}

TEST(RefusedInputWithResults, ThePrintRefusesEachChapterComputedOnItWithTheCalculationsMessage) {
    for (const Row& row : kRows)
        for (const int chapter : row.chapters) {
            SCOPED_TRACE(std::string(row.what) + ", chapter " + std::to_string(chapter));
            for (const bool refused : {false, true}) {
                test_support::GlobalsScope globals;
                platform::RecordingMessageService messages;
                platform::ScopedMessageService installed{messages};
                abutment::CTamsoloDoc doc;
                ASSERT_TRUE(saved_abutments::Open(row.fixture, doc));
                (refused ? row.refused : row.given)(doc.GetModel());
                SelectOnly(doc.GetModel(), chapter);
                auto driver = std::make_unique<abutment::AbutmentReportDriver>(doc);
                messages.Clear();
                const bool printable = driver->CheckPrintPrerequisites();
                if (!refused) {
                    EXPECT_TRUE(printable) << "the chapter with the value given does not print: "
                                           << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
                    continue;
                }
                EXPECT_FALSE(printable) << "the print dialog would open on a chapter judged on a refused value";
                ASSERT_EQ(messages.Shown().size(), 1u);
                EXPECT_EQ(messages.Shown()[0].text, row.message);
            }
        }
}

TEST(RefusedInputWithResults, TheResultPaneRefusesTheirItemsOnceWithTheCalculationsMessage) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(row.fixture, doc));
        row.refused(doc.GetModel());
        doc.SetOutputMode(abutment::CTamsoloDoc::kOutputPreview);
        auto driver = std::make_unique<abutment::AbutmentReportDriver>(doc);
        abutment::AbutmentReportDriver::Availability available{};
        const auto held = abutment::ui::ReadResultAvailability(doc.GetModel());
        for (std::size_t item = 0; item < available.size() && item < held.size(); ++item) available[item] = held[item];
        driver->SetResultAvailability(available);
        graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
        const report::PanePaper paper;
        int refusedItems = 0;
        for (int item = 0; item < static_cast<int>(available.size()); ++item) {
            const int chapter = abutment::GetResultItemChapter(item);
            const bool computedOnIt =
                std::find(row.chapters.begin(), row.chapters.end(), chapter) != row.chapters.end();
            if (!computedOnIt || !available[static_cast<std::size_t>(item)]) continue;
            SCOPED_TRACE("result item " + std::to_string(item));
            ++refusedItems;
            for (int click = 0; click < 2; ++click) {
                messages.Clear();
                driver->Run().SetCurrentResultItem(item);
                report::DisplayItemPages pages;
                ASSERT_TRUE(driver->Run().LayoutDisplayItem(surface, paper, pages));
                EXPECT_EQ(pages.hasPages, 0) << "the item laid out pages judged on a refused value";
                if (click == 0) {
                    ASSERT_EQ(messages.Shown().size(), 1u) << "the item was not refused with a message";
                    EXPECT_EQ(messages.Shown()[0].text, row.message);
                } else {
                    EXPECT_TRUE(messages.Shown().empty()) << "the message came again at the second click";
                }
            }
        }
        EXPECT_GT(refusedItems, 0) << "the fixture holds no results of the chapters: the test checked nothing";
    }
}

}  // namespace
}  // namespace abutment_refused_input_with_results_test
