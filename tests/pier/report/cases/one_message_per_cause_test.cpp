// A pier whose values every dialog accepts but whose calculations fail for one cause over all its
// cases opens with that cause told once: the footing's first step 1000 m deep (HB1 exactly at the
// dimension dialog's bound, tests/fixtures/cases/pier_footing_step_height_1000.zwd) once showed
// "eNの計算に失敗しました" eight times before the main window, a footing width of 5e-324 m four times.

#include "common/graphics/surface/recording_surface.h"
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
// says so, the report is still refused as a whole), but each cause is told once.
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

}  // namespace
}  // namespace pier_one_message_per_cause_test
