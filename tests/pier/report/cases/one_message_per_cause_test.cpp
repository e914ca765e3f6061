// A pier whose values every dialog accepts but whose calculations fail for one cause over all its
// cases opens with that cause told once: the footing's first step 1000 m deep (HB1 exactly at the
// dimension dialog's bound, tests/fixtures/cases/pier_footing_step_height_1000.zwd) once showed
// "eNの計算に失敗しました" eight times before the main window, a footing width of 5e-324 m four times.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/text/name_tables.h"
#include "common/report/order/print_order.h"
#include "common/model/geometry/step_footing_shape.h"
#include "common/report/layout/page_device.h"
#include "pier/calc/document/document_calculations.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pier_one_message_per_cause_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The messages shown while the file is read as the program reads it (the calculations that follow
// reading installed), each with how often it was shown.
std::map<std::string, int> MessagesOnReading(const Bytes& file) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::calc::DocumentCalculations calculations;
    auto doc = std::make_unique<pier::CVelquinDoc>();
    doc->SetFootingRecheck(&calculations);
    platform::Archive in(file);
    doc->Serialize(in);
    std::map<std::string, int> shown;
    for (const auto& m : messages.Shown()) ++shown[m.text];
    return shown;
}

Bytes WithFootingWidth(double width) {
    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    EXPECT_TRUE(report_fixtures::Open(report_fixtures::Fixture::DirectSi4, doc));
    CTarvoFootingShape shape = doc.GetModel().GetFootingShapeRecord();
    shape.m_dWidth = width;
    doc.GetModel().SetFootingShape(shape);
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

TEST(OneMessagePerCause, ADocumentWhoseCasesAllFailForOneCauseTellsItOnceAsItOpens) {
    Bytes stepAtItsBound;
    ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / "pier_footing_step_height_1000.zwd",
                                         stepAtItsBound));
    const struct {
        const char* what;
        Bytes file;
    } rows[] = {{"HB1 = 1000 m", stepAtItsBound}, {"LF = 5e-324 m", WithFootingWidth(5e-324)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const auto& [text, count] : MessagesOnReading(row.file))
            EXPECT_EQ(count, 1) << "\"" << text << "\" was shown " << count << " times as the document opened";
    }
}

// The whole report of the same pier: the level-2 footing chapter cannot be computed (its message
// says so), and each cause is told once.
TEST(OneMessagePerCause, ThePrintOfSuchADocumentTellsEachCauseOnce) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    auto doc = std::make_unique<pier::CVelquinDoc>();
    ASSERT_TRUE(report_fixtures::OpenFile(test_support::FixtureFolder() / "cases" / "pier_footing_step_height_1000.zwd",
                                          *doc));
    ASSERT_TRUE(report_fixtures::SelectWholeReport(*doc));
    messages.Clear();
    auto driver = std::make_unique<pier::PierReportDriver>(*doc);
    auto surface = std::make_unique<graphics::RecordingSurface>(graphics::MapMode::Text, 600);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    if (driver->CheckPrintPrerequisites() && driver->BeginPrinting(*surface, device, job)) driver->EndPrinting();
    std::map<std::string, int> shown;
    for (const auto& m : messages.Shown()) ++shown[m.text];
    ASSERT_FALSE(shown.empty()) << "the print of the pier told nothing";
    for (const auto& [text, count] : shown)
        EXPECT_EQ(count, 1) << "\"" << text << "\" was shown " << count << " times as the report was laid out";
}

// The same pier accepted by every dialog gives its report: every chapter the print check lets
// through prints, and the level-2 footing chapter, whose ground reaction cannot be computed with the
// step 1000 m deep, is one page in its place under its own number that names it, with the chapters
// after it numbered on. The calculation tells its cause; the report is refused by no message.
TEST(OneMessagePerCause, ThePrintOfSuchADocumentNamesTheChapterThatCannotBeComputedInItsPlace) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    auto doc = std::make_unique<pier::CVelquinDoc>();
    ASSERT_TRUE(report_fixtures::OpenFile(test_support::FixtureFolder() / "cases" / "pier_footing_step_height_1000.zwd",
                                          *doc));
    ASSERT_TRUE(report_fixtures::SelectWholeReport(*doc));
    const std::vector<int> order = doc->GetModel().GetPrintOrder().Chapters();
    const int footing2 = 7;
    ASSERT_EQ(std::string(GetChapterName(footing2, 0)), "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)");
    ASSERT_NE(std::find(order.begin(), order.end(), footing2), order.end()) << "the print check holds back the chapter";
    ASSERT_NE(order.back(), footing2) << "no chapter follows the level-2 footing chapter";
    messages.Clear();

    auto driver = std::make_unique<pier::PierReportDriver>(*doc);
    auto surface = std::make_unique<graphics::RecordingSurface>(graphics::MapMode::Text, 600);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    ASSERT_TRUE(driver->CheckPrintPrerequisites());
    ASSERT_TRUE(driver->BeginPrinting(*surface, device, job))
        << "the whole report was refused: " << (messages.Shown().empty() ? "" : messages.Shown().back().text);
    for (const auto& m : messages.Shown())
        EXPECT_EQ(m.text.find("の印刷ﾍﾟｰｼﾞを作成できませんでした"), std::string::npos) << "a refusal was shown: " << m.text;

    const std::string named = "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)]の印刷ﾍﾟｰｼﾞを作成できませんでした";
    std::vector<int> chapterOfPage, namingPages, numberOfChapter(12, -1);
    for (job.currentPage = 1; job.currentPage <= driver->PageCount(); ++job.currentPage) {
        surface->Clear();
        ASSERT_TRUE(driver->PrintPage(*surface, job)) << "page " << job.currentPage << " was not drawn";
        CPrintPageManageInfo record;
        driver->Context().Pages().GetPage(job.currentPage - 1, record);
        chapterOfPage.push_back(record.m_nChapterIndex);
        if (record.m_nChapterIndex >= 0 && record.m_nChapterIndex < 12)
            numberOfChapter[static_cast<std::size_t>(record.m_nChapterIndex)] = record.m_nChapterNumber;
        for (const auto& call : surface->CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            if (call.text == named) namingPages.push_back(job.currentPage);
    }
    driver->EndPrinting();
    ASSERT_EQ(namingPages.size(), 1u) << "the report does not name the chapter that cannot be computed once";
    EXPECT_EQ(chapterOfPage[static_cast<std::size_t>(namingPages[0] - 1)], footing2)
        << "the line naming the chapter stands on a page of another chapter";
    EXPECT_EQ(std::count(chapterOfPage.begin(), chapterOfPage.end(), footing2), 1)
        << "pages the chapter laid out before it failed are printed";
    // Every chapter of the order prints, numbered by its place in it.
    for (std::size_t place = 0; place < order.size(); ++place)
        EXPECT_EQ(numberOfChapter[static_cast<std::size_t>(order[place])], static_cast<int>(place) + 1)
            << "chapter " << GetChapterName(order[place], 0) << " is missing or numbered out of its place";
}

}  // namespace
}  // namespace pier_one_message_per_cause_test
