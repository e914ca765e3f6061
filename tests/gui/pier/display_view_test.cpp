// The report preview in the form pane: a result item of the result tree shows its pages, laid out and
// drawn by the tab frame's report driver (here one that numbers its pages), scrolled as a column of
// A4 pages on grey; without a printer the page area stays empty.

#include <clocale>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/weakref.h>

#include "gui/common/user_actions.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/form_map.h"
#include "gui/pier/printer_scope.h"
#include "pier/ui/frame/printer_paper.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/report_driver.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace {

using namespace pier::ui;

// Lays out `pages` pages and draws each as a page of a report would look: a frame, a heading and its
// number, so that the picture shows where each page lies.
class NumberingDriver : public ReportDriver {
public:
    explicit NumberingDriver(int pages) : pages_(pages) {}
    void Print() override {}
    void PrintPreview() override {}
    int LayoutDisplayItem(graphics::DrawingSurface&, DisplayPageInfo& info) override {
        ++layouts;
        info.hasPages = 1;
        info.pageCount = pages_;
        return 1;
    }
    int DrawDisplayPage(graphics::DrawingSurface& surface, DisplayPageInfo& info, int page) override {
        drawn.push_back(page);
        const int x = info.originX, y = info.originY;
        const int left = x + 76, right = x + info.pageWidth - 76;  // 20 mm margins at 96 dpi
        surface.SetPen({{0, 0, 0}, 1});
        surface.SetBrush({});
        surface.DrawRectangle({left, y + 76, right, y + info.pageHeight - 76});
        surface.SetFont({"ＭＳ ゴシック", 140, 0, 700});
        surface.SetTextColour({0, 0, 0});
        surface.DrawText("§1.入力データ", {left + 10, y + 90});
        surface.SetFont({"ＭＳ ゴシック", 360, 0, 700});
        surface.DrawText("PAGE " + std::to_string(page), {left + 200, y + 500});
        return 1;
    }
    int layouts = 0;
    std::vector<int> drawn;

private:
    int pages_;
};

using guitest::PrinterScope;

class DisplayView : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetSize(1000, 800);
        guitest::PumpEvents();
    }
    void TearDown() override {
        if (frame_) {
            frame_->TabFrame()->SetReportDriver(nullptr);
            frame_->Close(true);
        }
        guitest::PumpEvents();
    }
    CDisplayViewFormView* ShowResultItem(int item) {
        CMainTabFrame& tabs = *frame_->TabFrame();
        tabs.Tabs()->SetSelection(1);
        tabs.ResultTree()->SelectItem(tabs.ResultItem(item));
        guitest::PumpEvents();
        return dynamic_cast<CDisplayViewFormView*>(frame_->CurrentForm());
    }
    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(DisplayView, AResultItemShowsItsNumberedPagesInAScrolledColumn) {
    PrinterScope printer(PrinterPaper{210.0, 297.0, 200.0, 287.0, 5.0, 5.0, 5.0, 5.0});
    NumberingDriver driver(3);
    frame_->TabFrame()->SetReportDriver(&driver);
    CDisplayViewFormView* view = ShowResultItem(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->CurrentFormId(), kDisplayViewFormId);
    EXPECT_EQ(driver.layouts, 1);
    const DisplayPageInfo& info = view->Preview().PageInfo();
    EXPECT_EQ(info.pageCount, 3);
    const int dpi = view->PageArea()->GetDPI().y;
    if (dpi == 96) {
        EXPECT_EQ(info.pageHeight, 1122);
    }
    EXPECT_EQ(view->PageArea()->GetScrollRange(wxVERTICAL), info.pageHeight * 3 + 2 * info.columnTop);
    view->PageArea()->Update();
    guitest::PumpUntil([&] { return !driver.drawn.empty(); });
    EXPECT_EQ(driver.drawn.front(), 1);

    // Scrolled to the border of pages 1 and 2: both show, with a line between them.
    driver.drawn.clear();
    view->ScrollTo(0, info.columnTop + info.pageHeight - 200);
    view->PageArea()->Update();
    guitest::PumpUntil([&] { return driver.drawn.size() >= 2; });
    EXPECT_EQ(driver.drawn, (std::vector<int>{1, 2}));
    EXPECT_EQ(view->ScrollPosition().y, info.columnTop + info.pageHeight - 200);
    guitest::SaveShot(*frame_, "preview_page_border");

    // The scroll bar moves the column too.
    driver.drawn.clear();
    wxScrollWinEvent down(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    view->PageArea()->ProcessWindowEvent(down);
    EXPECT_EQ(view->ScrollPosition().y, info.columnTop + info.pageHeight - 200 + view->Preview().Scroll().page.height);
}

TEST_F(DisplayView, WithoutAPrinterThePageAreaStaysEmpty) {
    PrinterScope printer(std::nullopt);
    NumberingDriver driver(3);
    frame_->TabFrame()->SetReportDriver(&driver);
    CDisplayViewFormView* view = ShowResultItem(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(driver.layouts, 0);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 0);
    view->PageArea()->Update();
    guitest::PumpEvents();
    EXPECT_TRUE(driver.drawn.empty());
    guitest::SaveShot(*frame_, "preview_no_printer");
}

}  // namespace
