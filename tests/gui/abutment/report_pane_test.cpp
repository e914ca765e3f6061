// The abutment's report preview in the form pane (form 437): a result item chosen in the main
// window's result tree shows its report pages, laid out and drawn by the tab frame's page driver on
// the small abutment (tests/abutment/calc/support) with its quantity data and load cases, the
// quantities and the stability run by their forms' buttons as the user runs them. What the pane draws is read from the toolkit's own
// drawing of the page area (guitest::DrawWindow) and, for the texts, from the same page driver on
// the recording surface.

#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "common/model/loads/superload_quantity.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/fixtures/abutment_report_fixtures.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "gui/abutment/support/report_pane_window.h"
#include "gui/common/user_actions.h"
#include "common/graphics/surface/recording_surface.h"
#include "gui/gui_test_support.h"
#include "support/test_paths.h"

namespace abutment_report_pane_test {
namespace {

using abutment::ui::CDisplayViewFormView;
using report_print::DisplayPageInfo;

// Result items: 入力データ, 数量計算, 概算工費; the input items "計算実行" of 数量計算 (form 416) and
// of 安定計算 (form 345) and their buttons.
constexpr int kInputDataItem = 0, kQuantityItem = 8, kCostItem = 9;
constexpr int kQuantityRunItem = 78, kQuantityButton = 1183;
constexpr int kStabilityRunItem = 76, kStabilityButton = 1528;

class AbutmentReportPane : public abutment_pane_test::ReportPaneWindow {
protected:
    void SetUp() override {
        ReportPaneWindow::SetUp();
        ASSERT_TRUE(frame_);
        abutment::test::ConfigureSmallAbutment(Model(), {.steps = 1});
        abutment_report_fixtures::EnterQuantityData(Model());
        frame_->Document().SetModifiedFlag(false);
    }
    abutment::CTarvoACalc& Model() { return frame_->Document().GetModel(); }
    CPrintFormInfo& Format() { return Model().GetPrintForm(); }

    // The user chooses the input item of a calculation form and clicks its button.
    void RunForm(int inputItem, int buttonId) {
        Tabs().Tabs()->SetSelection(0);
        guitest::PumpEvents();
        Tabs().InputTree()->SelectItem(Tabs().InputItem(inputItem));
        guitest::PumpEvents();
        wxWindow* button = frame_->CurrentForm() != nullptr ? frame_->CurrentForm()->FindWindow(buttonId) : nullptr;
        ASSERT_NE(button, nullptr) << "the form of input item " << inputItem << " shows its button";
        guitest::Click(*button);
        guitest::PumpEvents();
    }
    // The first dark pixel of row y from x on (-1: none): a frame line.
    static int FirstDarkFrom(const wxImage& image, int x, int y) {
        for (; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) return x;
        return -1;
    }
    static bool IsGrey(const wxImage& image, int x, int y, int level) {
        return image.GetRed(x, y) == level && image.GetGreen(x, y) == level && image.GetBlue(x, y) == level;
    }
};

// The input data's pages numbered from 1 whatever the page format's start number, each page's box
// framed, the even page mirrored (the left margin 30 mm on odd pages, 15 mm on even ones), in a
// column that scrolls.
TEST_F(AbutmentReportPane, TheInputDataShowsItsPagesNumberedFromOneWithTheEvenPageMirrored) {
    Format().m_bPageNumbering = 1;
    Format().m_nFirstPageNumber = 9;
    Format().m_bOddEven = 1;
    Format().m_dLeftMargin = 30.0;
    Format().m_dRightMargin = 15.0;
    Format().m_nFrameStyle = 2;
    Format().m_nFrameWidth = 5;

    CDisplayViewFormView* view = ChooseResultItem(kInputDataItem);
    ASSERT_NE(view, nullptr) << "a result item shows the report preview";
    EXPECT_EQ(frame_->CurrentFormId(), abutment::ui::kTamsoloPreviewFormId);
    EXPECT_EQ(frame_->Document().GetOutputMode(), abutment::CTamsoloDoc::kOutputPreview);
    const DisplayPageInfo& info = view->Preview().PageInfo();
    ASSERT_EQ(info.hasPages, 1);
    ASSERT_GE(info.pageCount, 2) << "the input data of the small abutment takes more than a page";
    EXPECT_EQ(view->PageArea()->GetScrollRange(wxVERTICAL),
              (info.pageHeight * info.pageCount + 2 * info.columnTop) / view->Preview().Scroll().factor);

    // Page k prints k (the report would print 9 + k - 1).
    const std::vector<std::string> first = TextsOfPage(info, 1);
    EXPECT_TRUE(Has(first, "PAGE 1")) << "page 1";
    EXPECT_FALSE(Has(first, "PAGE 9"));
    EXPECT_TRUE(Has(TextsOfPage(info, 2), "PAGE 2"));
    EXPECT_TRUE(TextsOfPage(info, info.pageCount + 1).empty()) << "no page past the item's";

    // Pixels per millimetre of the page on the screen.
    const double perMm = info.pageWidth / info.paperWidth;
    const wxImage top = Painted(*view);
    ASSERT_TRUE(top.IsOk());
    EXPECT_TRUE(IsGrey(top, 2, 2, 128)) << "dark grey around the column";
    EXPECT_TRUE(IsGrey(top, info.columnLeft + 5, info.columnTop + 5, 255)) << "a white page";
    // A row 40 mm down the page, inside the box whatever the top margin, in view.
    const int down = static_cast<int>(40.0 * perMm);
    ASSERT_LT(info.columnTop + down, top.GetHeight());
    const int oddLine = FirstDarkFrom(top, info.columnLeft, info.columnTop + down);
    EXPECT_NEAR(oddLine - info.columnLeft, 30.0 * perMm, 2.0) << "page 1's box 30 mm from the paper's edge";
    guitest::SaveShot(*frame_, "abutment_report_pane_page1");

    // Scrolled to the top of page 2: its box stands 15 mm from the edge, mirrored.
    const int factor = view->Preview().Scroll().factor;
    view->ScrollTo(0, (info.columnTop + info.pageHeight) / factor);
    const wxImage second = Painted(*view);
    const int row = info.columnTop + info.pageHeight + down - view->ScrollPosition().y * factor;
    ASSERT_GT(row, 0);
    ASSERT_LT(row, second.GetHeight());
    const int evenLine = FirstDarkFrom(second, info.columnLeft, row);
    EXPECT_NEAR(evenLine - info.columnLeft, 15.0 * perMm, 2.0) << "page 2's box 15 mm from the paper's edge";
    guitest::SaveShot(*frame_, "abutment_report_pane_page2");
    EXPECT_FALSE(frame_->Document().IsModified()) << "showing pages changes nothing";
}

// 数量計算 and 概算工費 have no pages until the quantity form's button ran them (the page area an
// empty light grey); then their pages show, numbered from 1 under their chapters' headings.
TEST_F(AbutmentReportPane, AnItemShowsPagesOnlyOnceItsCalculationRan) {
    struct Case {
        int item;
        const char* heading;  // chapter index + 1
    };
    const Case cases[] = {{kQuantityItem, "§9."}, {kCostItem, "§10."}};
    for (const Case& c : cases) {
        CDisplayViewFormView* view = ChooseResultItem(c.item);
        ASSERT_NE(view, nullptr) << c.item;
        const DisplayPageInfo info = view->Preview().PageInfo();
        EXPECT_EQ(info.hasPages, 0) << c.item << ": not calculated, not laid out";
        EXPECT_TRUE(IsGrey(Painted(*view), info.columnLeft + 5, info.columnTop + 5, 224)) << c.item;
    }

    RunForm(kQuantityRunItem, kQuantityButton);
    ASSERT_NE(Model().IsCalcDone(0x800, 0), 0) << "the quantities ran";
    for (const Case& c : cases) {
        CDisplayViewFormView* view = ChooseResultItem(c.item);
        ASSERT_NE(view, nullptr) << c.item;
        const DisplayPageInfo& info = view->Preview().PageInfo();
        ASSERT_EQ(info.hasPages, 1) << c.item;
        const std::vector<std::string> texts = TextsOfPage(info, 1);
        EXPECT_TRUE(Has(texts, "PAGE 1")) << c.item;
        EXPECT_TRUE(Has(texts, c.heading)) << c.item;
        EXPECT_TRUE(IsGrey(Painted(*view), info.columnLeft + 5, info.columnTop + 5, 255)) << c.item;
        guitest::SaveShot(*frame_, "abutment_report_pane_item" + std::to_string(c.item));
    }
}

// Without earth-pressure cases (pressures entered as zero, taken only when they make the larger
// moment: never) the stability run by the form's button leaves items 15 (橋台背面土圧) and 16
// (段差背面土圧) nothing to print: each shows the light grey page of an item not calculated, with the
// line that says there is nothing of it to print for this document (a white page holding no more than
// the header and "PAGE 1" looked like a page the program had failed to draw).
TEST_F(AbutmentReportPane, EarthPressureItemsWithoutCasesSayThereIsNothingToPrint) {
    abutment::test::EnterZeroEarthPressures(Model());
    for (int index : {0, 1}) Model().GetEarthPressRecord(index)->m_nActivePassiveRule = 3;  // 合計ﾓｰﾒﾝﾄが大となる場合
    for (int direction = 0; direction < 2; ++direction) {
        abutment::CTarvoCalcCaseInfo& c = abutment::test::AddSmallCase(Model(), direction, CaseInertiaDirection::None);
        c.m_superload.SetValue(SuperloadQuantity::DeadLoadV, 1000.0);
        c.m_superload.SetValue(SuperloadQuantity::Horizontal, direction == 0 ? 3000.0 : 100.0);
    }
    Format().m_strHeaderOdd = Format().m_strHeaderEven = "見出し";
    Format().m_nFrameStyle = 2;
    RunForm(kStabilityRunItem, kStabilityButton);
    ASSERT_NE(Model().IsCalcDone(0x200, 0), 0) << "the stability forces ran";
    for (int side : {1, 0})
        ASSERT_FALSE(abutment::calc::HasEarthPressCases(Model(), -1, -1, -1, 3, 1, side)) << side;

    for (int item : {15, 16}) {
        CDisplayViewFormView* view = ChooseResultItem(item);
        ASSERT_NE(view, nullptr) << item;
        const DisplayPageInfo& info = view->Preview().PageInfo();
        EXPECT_EQ(info.hasPages, 0) << item << ": an empty page laid out";
        EXPECT_EQ(info.nothingToPrint, 1) << item << ": the item's results are there, with nothing to print";
        EXPECT_TRUE(TextsOfPage(info, 1).empty()) << item << ": the driver draws a page";
        // What the pane draws: the light grey page and the line, 10 mm in from its corner.
        graphics::RecordingSurface recorded(graphics::MapMode::Text, 96);
        view->Preview().Draw(recorded, {0, 0}, {info.columnRight + info.columnLeft, info.columnBottom + info.columnTop},
                             &Tabs().ReportPane());
        std::vector<std::string> lines;
        for (const auto& call : recorded.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) lines.push_back(call.text);
        EXPECT_EQ(lines, std::vector<std::string>{"※このﾃﾞｰﾀには印刷する内容がありません"}) << item;
        const wxImage painted = Painted(*view);
        EXPECT_TRUE(IsGrey(painted, info.columnLeft + 5, info.columnTop + 5, 224)) << item << ": the page is not light grey";
        const double perMm = info.pageWidth / info.paperWidth;
        int ink = 0;
        for (int y = info.columnTop + static_cast<int>(10.0 * perMm); y < info.columnTop + static_cast<int>(18.0 * perMm); ++y)
            for (int x = info.columnLeft + static_cast<int>(10.0 * perMm); x < info.columnLeft + static_cast<int>(80.0 * perMm); ++x)
                if (x < painted.GetWidth() && y < painted.GetHeight() && painted.GetRed(x, y) < 100) ++ink;
        EXPECT_GT(ink, 50) << item << ": the line is not on the page";
        guitest::SaveShot(*frame_, "abutment_report_pane_item" + std::to_string(item));
    }
    // An item not calculated keeps its light grey page without the line.
    CDisplayViewFormView* quantities = ChooseResultItem(kQuantityItem);
    ASSERT_NE(quantities, nullptr);
    EXPECT_EQ(quantities->Preview().PageInfo().hasPages, 0);
    EXPECT_EQ(quantities->Preview().PageInfo().nothingToPrint, 0) << "an item not calculated says nothing";
}

// On each of the report's abutment fixtures, opened from the command line, every result item with its
// results shows pages that hold more than the header and footer, or says it has nothing to print; none
// shows a page that is empty but for "PAGE 1". None of them has a step earth-pressure case: 3-7
// (段差背面土圧による作用力) says so on each.
class AbutmentFixturePane : public abutment_pane_test::ReportPaneWindow {
protected:
    void SetUp() override { std::setlocale(LC_NUMERIC, "C.UTF-8"); }
};

TEST_F(AbutmentFixturePane, EveryItemWithResultsShowsItsPagesOrSaysThereIsNothingToPrint) {
    constexpr int kStepBackItem = 16;
    for (const char* fixture : {"abutment_start_direct", "abutment_end_direct", "abutment_start_piles", "abutment_end_piles"}) {
        SCOPED_TRACE(fixture);
        wxArrayString args;
        args.push_back("tamsolo");
        args.push_back(wxString::FromUTF8((test_support::FixtureFolder() / "report" / (std::string(fixture) + ".zwd")).string()));
        frame_ = abutment::StartProgram(args);
        ASSERT_TRUE(frame_) << "the fixture did not open";
        frame_->SetSize(1000, 800);
        guitest::PumpEvents();
        const auto states = Tabs().Navigation().ResultStates();
        int withPages = 0, nothing = 0;
        for (int item = 0; item < abutment::ui::kResultItemCount; ++item) {
            if (states[static_cast<std::size_t>(item)].available == 0) continue;
            CDisplayViewFormView* view = ChooseResultItem(item);
            ASSERT_NE(view, nullptr) << item;
            const DisplayPageInfo& info = view->Preview().PageInfo();
            const std::string label = Tabs().ResultTree()->GetItemText(Tabs().ResultItem(item)).utf8_string();
            if (info.hasPages == 0) {
                EXPECT_EQ(info.nothingToPrint, 1) << label << ": an item with results shows no pages and says nothing";
                ++nothing;
                continue;
            }
            ++withPages;
            EXPECT_EQ(info.nothingToPrint, 0) << label;
            EXPECT_GT(TextsOfPage(info, 1).size(), 3u) << label << ": page 1 holds no more than the header and footer";
        }
        EXPECT_GT(withPages, 10);
        EXPECT_GE(nothing, 1);
        CDisplayViewFormView* step = ChooseResultItem(kStepBackItem);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Preview().PageInfo().nothingToPrint, 1) << "3-7 without a step earth-pressure case";
        if (std::string(fixture) == "abutment_end_direct") guitest::SaveShot(*frame_, "abutment_fixture_step_back_item");
        CloseTamsolo();
        ASSERT_TRUE(guitest::PumpUntil([&] { return !frame_; }));
    }
}

}  // namespace
}  // namespace abutment_report_pane_test
