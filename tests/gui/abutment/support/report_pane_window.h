#pragma once
// The abutment's main window for tests of its report preview (form 437): the program started on a
// new document in a window of 1000 × 800, the user choosing a result item in the result tree, and
// what the pane draws read back, the texts from the pane's page driver on the recording surface and
// the ink from the toolkit's own drawing of the page area (guitest::DrawWindow).

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "abutment/app/main_frame.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "gui/abutment/support/running_tamsolo.h"

namespace abutment_pane_test {

class ReportPaneWindow : public abutment_gui_test::RunningTamsolo {
protected:
    using DisplayPageInfo = report_print::DisplayPageInfo;
    using PreviewView = abutment::ui::CDisplayViewFormView;

    void SetUp() override;

    abutment::ui::CMainTabFrame& Tabs() { return *frame_->TabFrame(); }
    // The result tab made current and the item chosen; the preview form it shows, or null.
    PreviewView* ChooseResultItem(int item);
    // The texts the pane's page driver draws for page k of the shown item (none past its pages), and
    // the count of its lines.
    std::vector<std::string> TextsOfPage(const DisplayPageInfo& shown, int page, int* lines = nullptr);
    // Every text of the item's pages.
    std::vector<std::string> TextsOfItem(const DisplayPageInfo& shown);
    static bool Has(const std::vector<std::string>& texts, const std::string& text);
    // The page area as the toolkit paints it.
    static wxImage Painted(PreviewView& view);
    // Dark pixels (text and rules) of the first page's body, 30 to 150 mm down and within the page.
    static int BodyInk(const wxImage& image, const DisplayPageInfo& info);
};

}  // namespace abutment_pane_test
