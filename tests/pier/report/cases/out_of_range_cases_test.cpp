// Pier documents that hold a value no dialog accepts (tests/fixtures/cases: unit prices of 1.8e308
// yen, a pile diameter, a column height and a footing width of 1e300 m): each opens with one message
// that names the value and its range, nothing is computed on it as the document is read (so the file
// saves back to its own bytes), and every calculation, the print and the result pane refuse it. Should
// the report be drawn on such a document all the same, no page shows "inf", "nan" or a number wider
// than any column, and the pile figure's coordinates stay in range (the sanitizer build checks).

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/page_device.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/document/document_calculations.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/driver/result_items.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/ui/frame/result_availability.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace pier_out_of_range_cases_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Case {
    const char* file;
    std::vector<std::string> named;  // the lines of the opening message that name the values
    // The calculations' message where their own check names the value in its words (a width below
    // 0); empty: the range message, which names it as the opening does.
    std::string calculating = {};
};

const Case kCases[] = {
    {"pier_cost_prices_1e308",
     {"次の値が入力できる範囲の外にあります。", "単価 ｺﾝｸﾘｰﾄ 梁部 = 1.798e+308 円 (0 以上 10000000 以下)"}},
    {"pier_pile_diameter_1e300", {"次の値が入力できる範囲の外にあります。", "杭径 D = 1.000e+300 m (0 以上 100 以下)"}},
    {"pier_column_height_1e300",
     {"次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。", "柱高 H = 1.000e+300 m"}},
    {"pier_footing_width_1e300",
     {"次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。", "段差直角方向底版幅 LF = 1.000e+300 m"}},
    // An allowable ground pressure no dialog accepts: "Qa = ********** ･･･ OK" where it was judged.
    {"pier_allowable_qa_1e300",
     {"次の値が入力できる範囲の外にあります。", "許容値 常時 許容地盤反力度 qa = 1.000e+300 tf/m2 (0 より大きく 1000000 より小)"}},
    // A dimension below its range is named as one above it.
    {"pier_column_width_minus_1e300",
     {"次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。", "直角方向柱幅 L3 = -1.000e+300 m"},
     "直角方向の柱幅が不正です"},
};

Bytes FileBytes(const Case& c) {
    Bytes bytes;
    EXPECT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / (std::string(c.file) + ".zwd"), bytes));
    return bytes;
}

Bytes Stored(pier::CVelquinDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// A case document opened as the program opens it: read with the calculations that follow reading
// installed, then the values beyond their dialogs named.
struct OpenedCase {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::calc::DocumentCalculations calculations;
    std::unique_ptr<pier::CVelquinDoc> doc = std::make_unique<pier::CVelquinDoc>();
    Bytes file;

    explicit OpenedCase(const Case& c) : file(FileBytes(c)) {
        doc->SetFootingRecheck(&calculations);
        platform::Archive in(file);
        doc->Serialize(in);
        pier::calc::CheckPierInput(doc->GetModel(), input_bounds::When::Opening);
    }
};

// A text no page may show: an infinity, a NaN, or a run of sixteen digits and more.
bool Unprintable(const std::string& text) {
    static const std::regex pattern("(^|[^A-Za-z])(inf|nan|INF|NAN)|[0-9]{16,}");
    return std::regex_search(text, pattern);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(OutOfRangePierCases, EachOpensWithOneMessageThatNamesWhatNoDialogAccepts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        ASSERT_EQ(opened.messages.Shown().size(), 1u) << "opening showed other messages than the one naming the value";
        const std::string& text = opened.messages.Shown()[0].text;
        EXPECT_NE(text.find(Lines(c.named)), std::string::npos) << text;
        EXPECT_NE(text.find("を修正するまで計算はできません。"), std::string::npos) << text;
    }
}

TEST(OutOfRangePierCases, NothingIsComputedAsTheyAreReadSoEachSavesItsOwnBytes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        Bytes saved;
        ASSERT_NO_THROW(saved = Stored(*opened.doc)) << "reading left a number that is not finite";
        EXPECT_TRUE(saved == opened.file) << "opened and saved, the document is not the file it was read from";
    }
}

TEST(OutOfRangePierCases, EveryCalculationThePrintAndTheResultPaneRefuseThem) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        pier::CTarvoPCalc& model = opened.doc->GetModel();
        for (int type = pier::calc::CalcType::CapBeam; type <= pier::calc::CalcType::Quantities; ++type) {
            opened.messages.Clear();
            EXPECT_EQ(pier::calc::CheckCalcPreconditions(model, type), 0) << "calculation " << type << " ran";
            ASSERT_EQ(opened.messages.Shown().size(), 1u);
            if (!c.calculating.empty()) {
                EXPECT_EQ(opened.messages.Shown()[0].text, c.calculating) << "calculation " << type;
                continue;
            }
            EXPECT_NE(opened.messages.Shown()[0].text.find(Lines(c.named) ), std::string::npos);
            EXPECT_NE(opened.messages.Shown()[0].text.find("を修正してから計算してください。"), std::string::npos);
        }

        ASSERT_TRUE(report_fixtures::SelectWholeReport(*opened.doc));
        auto driver = std::make_unique<pier::PierReportDriver>(*opened.doc);
        opened.messages.Clear();
        EXPECT_FALSE(driver->CheckPrintPrerequisites()) << "the print dialog would open";
        ASSERT_EQ(opened.messages.Shown().size(), 1u);
        EXPECT_NE(opened.messages.Shown()[0].text.find("を修正してから印刷してください。"), std::string::npos);

        // The result tree marks the items that hold results; clicking each lays out no page and
        // shows no message.
        opened.messages.Clear();
        opened.doc->SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        for (int item = 0; item < pier::kResultItemCount; ++item)
            opened.doc->DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable =
                pier::ui::ResultItemHasResults(item, model) ? 1 : 0;
        graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
        const report::PanePaper paper;
        for (int item = 0; item < pier::kResultItemCount; ++item) {
            driver->SetCurrentResultItem(item);
            pier::DisplayItemPages pages;
            ASSERT_TRUE(driver->LayoutDisplayItem(surface, paper, pages));
            EXPECT_EQ(pages.hasPages, 0) << "result item " << item << " laid out pages";
        }
        EXPECT_TRUE(opened.messages.Shown().empty()) << opened.messages.Shown().front().text;
    }
}

// The print refuses these documents; drawn all the same (the check left out), every page keeps
// every number printable and every figure in range. (A chapter that cannot be laid out on a footing
// 1e300 m wide stops that run before its first page, with its message.)
TEST(OutOfRangePierCases, DrawnAllTheSameNoPageShowsInfinityNanOrAnOverwideNumber) {
    int drawn = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        OpenedCase opened(c);
        ASSERT_TRUE(report_fixtures::SelectWholeReport(*opened.doc));
        auto driver = std::make_unique<pier::PierReportDriver>(*opened.doc);
        driver->SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        auto surface = std::make_unique<graphics::RecordingSurface>(graphics::MapMode::Text, 600);
        surface->SetMeasuresFollowFont(true);
        const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
        report::PrintJob job;
        if (!driver->BeginPrinting(*surface, device, job)) continue;
        std::vector<std::string> unprintable;
        for (job.currentPage = 1; job.currentPage <= driver->PageCount(); ++job.currentPage) {
            surface->Clear();
            if (!driver->PrintPage(*surface, job)) break;
            ++drawn;
            for (const auto& call : surface->CallsOf(graphics::RecordingSurface::CallKind::DrawText))
                if (Unprintable(call.text))
                    unprintable.push_back("page " + std::to_string(job.currentPage) + ": " + call.text.substr(0, 60));
        }
        driver->EndPrinting();
        EXPECT_TRUE(unprintable.empty()) << unprintable.size() << " texts, the first " << unprintable.front();
    }
    EXPECT_GT(drawn, 1000) << "the documents drew hardly a page: the test checked nothing";
}

// The pile diameter of 1e300 m drawn in the structure figure: the pile heads' device coordinates are
// held to their range instead of overflowing (the sanitizer build stops on an overflow).
TEST(OutOfRangePierCases, ThePileFigureOfAHugeDiameterDrawsWithinTheCoordinateRange) {
    OpenedCase opened(kCases[1]);
    pier::CTarvoPCalc& model = opened.doc->GetModel();
    ASSERT_EQ(model.GetFoundationType(), 1);
    pier::calc::BuildPileDrawElements(model);  // as the pile forms build it; reading left it out
    graphics::RecordingSurface surface;
    // The overview, and the single view of the footing with its piles that the earth-pressure
    // figures of the design conditions draw on.
    pier::figures::DrawStructureFigure(model, surface, {0, 0, 2000, 2000}, {2000, 2000});
    pier::figures::DrawStructureFigureEx(model, surface, {0, 0}, {0, 0, 2000, 2000}, {2000, 2000},
                                         pier::figures::kStructureSingleView | pier::figures::kStructureView1Footing |
                                             pier::figures::kStructurePiles);
    EXPECT_FALSE(surface.DrawingCalls().empty());
}

}  // namespace
}  // namespace pier_out_of_range_cases_test
