// The parapet chapter in the abutment's report preview (form 437): result item 23 "落橋防止構造に対する
// 照査" shows the fall-prevention device's three parts, each on a page of its own, the first with the
// device's figure. The parapet, its checks and the device are run by the parapet fixtures of the
// report tests (the calculations the check dialogs run), then the main window is told as a dialog
// tells it, and the user chooses the item in the result tree. What the pane draws is read from the
// toolkit's drawing of the page area (guitest::DrawWindow) and, for the texts, from the pane's page
// driver on the recording surface.

#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/report/fixtures/parapet_fixtures.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "gui/common/user_actions.h"
#include "gui/abutment/support/report_pane_window.h"
#include "gui/gui_test_support.h"

namespace parapet_report_pane_test {
namespace {

using abutment::CMainFrame;
using abutment::ui::CDisplayViewFormView;
using report_print::DisplayPageInfo;

constexpr int kDeviceItem = 23;

class ParapetReportPane : public abutment_pane_test::ReportPaneWindow {
protected:
    // The parapet with its device checked, then the main window told as a check dialog tells it.
    void BuildDevice(bool shear) {
        parapet_fixtures::ParapetOptions options;
        options.device = true;
        // HF entered (600 kN): the fixture's cases carry no dead-load reaction for HF = 1.5·Rd, and
        // the pane refuses the device's results held on an HF the check would refuse.
        options.deviceForceMode = 1;
        options.shear = shear;
        ASSERT_TRUE(parapet_fixtures::BuildParapet(frame_->Document(), options));
        ASSERT_NE(abutment::calc::IsFallPreventionBendingOn(frame_->Document().GetModel()), 0);
        frame_->UpdateAllViews();
        guitest::PumpEvents();
    }
    // Pixels of the figure's red (the device's anchor line) in rows top..bottom.
    static int RedPixels(const wxImage& image, int top, int bottom) {
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, image.GetHeight()); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90) ++count;
        return count;
    }
};

// Item 23 with both shear checks on: the device group is section 4 of chapter 4, its bending,
// punching and shear-capacity parts one page each, numbered from 1; the first page draws the
// device's figure (its red anchor line, ＨF and Ｍo) in the 35 mm box under the heading.
TEST_F(ParapetReportPane, TheDeviceItemShowsItsThreePartsWithTheDevicesFigure) {
    BuildDevice(true);
    CDisplayViewFormView* view = ChooseResultItem(kDeviceItem);
    ASSERT_NE(view, nullptr) << "item 23 shows the report preview";
    EXPECT_EQ(frame_->CurrentFormId(), abutment::ui::kTamsoloPreviewFormId);
    const DisplayPageInfo& info = view->Preview().PageInfo();
    ASSERT_EQ(info.hasPages, 1);
    EXPECT_EQ(info.pageCount, 3) << "bending, punching and shear capacity, each on its own page";

    const std::vector<std::string> first = TextsOfPage(info, 1);
    EXPECT_TRUE(Has(first, "PAGE 1"));
    EXPECT_TRUE(Has(first, "4-4")) << "the device group is section 4 in the pane";
    EXPECT_TRUE(Has(first, "落橋防止構造に対する照査"));
    EXPECT_TRUE(Has(first, "曲げモーメントに対する照査"));
    EXPECT_TRUE(Has(first, "ＨF")) << "the device's figure";
    EXPECT_TRUE(Has(first, "Ｍo")) << "the device's figure";
    EXPECT_TRUE(Has(TextsOfPage(info, 2), "押抜きせん断"));
    EXPECT_TRUE(Has(TextsOfPage(info, 3), "PAGE 3"));
    EXPECT_TRUE(TextsOfPage(info, 4).empty());

    // The figure's red line lies on the first page, within its top 100 mm.
    const double perMm = info.pageWidth / info.paperWidth;
    const wxImage painted = Painted(*view);
    ASSERT_TRUE(painted.IsOk());
    EXPECT_GT(RedPixels(painted, info.columnTop, info.columnTop + static_cast<int>(100.0 * perMm)), 0)
        << "the device's figure is drawn on the page";
    guitest::SaveShot(*frame_, "parapet_report_pane_item23");
    EXPECT_FALSE(frame_->Document().IsModified()) << "showing pages changes nothing";
}

// Without the shear checks the pane still counts the shear group: the device stays section 4, and
// only its bending part (part 0) is laid out.
TEST_F(ParapetReportPane, WithoutTheShearChecksTheDeviceShowsOnlyItsBendingPart) {
    BuildDevice(false);
    CDisplayViewFormView* view = ChooseResultItem(kDeviceItem);
    ASSERT_NE(view, nullptr);
    const DisplayPageInfo& info = view->Preview().PageInfo();
    ASSERT_EQ(info.hasPages, 1);
    EXPECT_EQ(info.pageCount, 1);
    const std::vector<std::string> first = TextsOfPage(info, 1);
    EXPECT_TRUE(Has(first, "4-4"));
    EXPECT_TRUE(Has(first, "ＨF"));
    EXPECT_FALSE(Has(first, "押抜きせん断"));
}

}  // namespace
}  // namespace parapet_report_pane_test
