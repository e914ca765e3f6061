// Abutment documents that hold a value no dialog accepts (tests/fixtures/cases: unit prices of
// 1.8e308 yen, a footing width of 1e300 m): each opens with one message that names the value and its
// range, nothing is computed on it as the document is read (so the file saves back to its own
// bytes), and the calculations — the quantities and the cost among them —, the print and the
// result pane refuse it. Drawn all the same, no page shows "inf", "nan" or a number wider than any
// column.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/quantities/quantities.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/frame/result_availability.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace abutment_out_of_range_cases_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Case {
    const char* file;
    std::vector<std::string> named;  // the lines of the opening message that name the values
};

const Case kCases[] = {
    {"abutment_cost_prices_1e308",
     {"次の値が入力できる範囲の外にあります。", "単価 ｺﾝｸﾘｰﾄ 竪壁部 = 1.798e+308 円 (0 以上 10000000 以下)"}},
    {"abutment_footing_width_1e300",
     {"次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。", "段差直角方向底版幅 LF = 1.000e+300 m"}},
    // A safety factor against sliding of 0: "f = 2.689 ＞ 0.00 ･･･ OK" where it was judged.
    {"abutment_allowable_Fs_0",
     {"次の値が入力できる範囲の外にあります。", "許容値 常時 せん断抵抗の安全率 Fs = 0.000e+000 (0 より大きく 1000 より小)"}},
};

Bytes Stored(abutment::CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// A case document opened as the program opens it: its own tables, the calculations that follow
// reading installed, then the values beyond their dialogs named.
struct OpenedCase {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    abutment::calc::StabilityPostLoad postLoad;
    abutment::calc::FootingShearRecheckRun recheck{
        abutment::calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; })};
    std::unique_ptr<abutment::CTamsoloDoc> doc = std::make_unique<abutment::CTamsoloDoc>();
    Bytes file;

    explicit OpenedCase(const Case& c) {
        g_AbutmentProgram = 1;
        EXPECT_EQ(LoadSteelBarTable(), 1);
        EXPECT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / (std::string(c.file) + ".zwd"), file));
        doc->SetPostLoadCalculations(&postLoad);
        doc->SetFootingShearRecheck(&recheck);
        platform::Archive in(file);
        doc->Serialize(in);
        abutment::calc::CheckAbutmentInput(doc->GetModel(), input_bounds::When::Opening);
    }
};

bool Unprintable(const std::string& text) {
    static const std::regex pattern("(^|[^A-Za-z])(inf|nan|INF|NAN)|[0-9]{16,}");
    return std::regex_search(text, pattern);
}

TEST(OutOfRangeAbutmentCases, EachOpensWithOneMessageThatNamesWhatNoDialogAccepts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        ASSERT_EQ(opened.messages.Shown().size(), 1u) << "opening showed other messages than the one naming the value";
        const std::string& text = opened.messages.Shown()[0].text;
        EXPECT_NE(text.find(Lines(c.named)), std::string::npos) << text;
        EXPECT_NE(text.find("を修正するまで計算はできません。"), std::string::npos) << text;
    }
}

TEST(OutOfRangeAbutmentCases, NothingIsComputedAsTheyAreReadSoEachSavesItsOwnBytes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        Bytes saved;
        ASSERT_NO_THROW(saved = Stored(*opened.doc)) << "reading left a number that is not finite";
        EXPECT_TRUE(saved == opened.file) << "opened and saved, the document is not the file it was read from";
    }
}

TEST(OutOfRangeAbutmentCases, TheQuantitiesTheStabilityThePrintAndTheResultPaneRefuseThem) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        abutment::CTarvoACalc& model = opened.doc->GetModel();
        const struct {
            const char* calculation;
            int (*check)(abutment::CTarvoACalc&);
        } checks[] = {{"数量計算", abutment::calc::CheckQuantityInput}, {"安定計算", abutment::calc::CheckStabilityInput}};
        for (const auto& check : checks) {
            opened.messages.Clear();
            EXPECT_EQ(check.check(model), 0) << check.calculation << " ran";
            ASSERT_EQ(opened.messages.Shown().size(), 1u) << check.calculation;
            EXPECT_NE(opened.messages.Shown()[0].text.find(Lines(c.named)), std::string::npos);
            EXPECT_NE(opened.messages.Shown()[0].text.find("を修正してから計算してください。"), std::string::npos);
        }

        auto driver = std::make_unique<abutment::AbutmentReportDriver>(*opened.doc);
        opened.messages.Clear();
        EXPECT_FALSE(driver->CheckPrintPrerequisites()) << "the print dialog would open";
        ASSERT_EQ(opened.messages.Shown().size(), 1u);
        EXPECT_NE(opened.messages.Shown()[0].text.find("を修正してから印刷してください。"), std::string::npos);

        // The result tree marks the items that hold results; clicking each lays out no page and
        // shows no message.
        opened.messages.Clear();
        opened.doc->SetOutputMode(abutment::CTamsoloDoc::kOutputPreview);
        abutment::AbutmentReportDriver::Availability available{};
        const auto held = abutment::ui::ReadResultAvailability(model);
        for (std::size_t item = 0; item < available.size() && item < held.size(); ++item) available[item] = held[item];
        driver->SetResultAvailability(available);
        graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
        const report::PanePaper paper;
        for (int item = 0; item < static_cast<int>(available.size()); ++item) {
            driver->Run().SetCurrentResultItem(item);
            report::DisplayItemPages pages;
            ASSERT_TRUE(driver->Run().LayoutDisplayItem(surface, paper, pages));
            EXPECT_EQ(pages.hasPages, 0) << "result item " << item << " laid out pages";
        }
        EXPECT_TRUE(opened.messages.Shown().empty()) << opened.messages.Shown().front().text;
    }
}

TEST(OutOfRangeAbutmentCases, DrawnAllTheSameNoPageShowsInfinityNanOrAnOverwideNumber) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        const report_test::PrintedReport report = report_test::PrintWholeReport(*opened.doc);
        std::vector<std::string> unprintable;
        for (const auto& [chapter, printed] : report.chapters)
            for (const std::string& text : printed.texts)
                if (Unprintable(text)) unprintable.push_back("chapter " + std::to_string(chapter) + ": " + text.substr(0, 60));
        EXPECT_TRUE(unprintable.empty()) << unprintable.size() << " texts, the first " << unprintable.front();
    }
}

}  // namespace
}  // namespace abutment_out_of_range_cases_test
