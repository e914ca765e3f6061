/*
 * Drives the running program's main window for tests of its report pane. A result item is chosen
 * in the tree, which brings up its preview as the current form; the page is then checked either by
 * its texts, drawn again onto a recording surface, or by the dark pixels of the painted page area.
 * All of it works on the frame and tabs of the running program, so SetUp must have succeeded
 * first.
 */
#include "gui/abutment/support/report_pane_window.h"

#include <algorithm>

#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "abutment/model/document/tamsolo_doc.h"
#include "common/graphics/surface/recording_surface.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

namespace abutment_pane_test {

// A fatal failure in the base set-up returns here, before frame_ is used. The fixed size gives
// each test the same room for the page.
void ReportPaneWindow::SetUp() {
    ASSERT_NO_FATAL_FAILURE(RunningTamsolo::SetUp());
    frame_->SetSize(1000, 800);
    guitest::PumpEvents();
}

// The result tab is selected and its events handled before the tree item is. The result is null
// when the current form is not a preview, so callers must check it.
ReportPaneWindow::PreviewView* ReportPaneWindow::ChooseResultItem(int item) {
    Tabs().Tabs()->SetSelection(1);
    guitest::PumpEvents();
    Tabs().ResultTree()->SelectItem(Tabs().ResultItem(item));
    guitest::PumpEvents();
    return dynamic_cast<PreviewView*>(frame_->CurrentForm());
}

// The origin is set to zero in a copy, leaving the caller's info as it was. If the page draws
// nothing, the list is empty and *lines keeps its old value.
std::vector<std::string> ReportPaneWindow::TextsOfPage(const DisplayPageInfo& shown, int page, int* lines) {
    graphics::RecordingSurface surface(graphics::MapMode::Text, 96);
    DisplayPageInfo info = shown;
    info.originX = info.originY = 0;
    std::vector<std::string> texts;
    if (Tabs().ReportPane().DrawDisplayPage(surface, info, page) == 0) return texts;
    for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    if (lines) *lines = static_cast<int>(surface.CallsOf(graphics::RecordingSurface::CallKind::DrawLine).size());
    return texts;
}

// Pages count from 1 up to and including pageCount.
std::vector<std::string> ReportPaneWindow::TextsOfItem(const DisplayPageInfo& shown) {
    std::vector<std::string> all;
    for (int page = 1; page <= shown.pageCount; ++page) {
        const std::vector<std::string> texts = TextsOfPage(shown, page);
        all.insert(all.end(), texts.begin(), texts.end());
    }
    return all;
}

// Finds the text within a single drawn piece; words split over two draw calls do not match.
bool ReportPaneWindow::Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

wxImage ReportPaneWindow::Painted(PreviewView& view) {
    view.PageArea()->Refresh();
    view.PageArea()->Update();
    guitest::PumpEvents();
    // A page area just shown is drawn once the toolkit has given it its place, which may take it
    // another frame or two.
    wxImage painted;
    guitest::PumpUntil([&] {
        painted = guitest::DrawWindow(*view.PageArea());
        return painted.IsOk();
    });
    return painted;
}

// Counts dark pixels from 30 to 150 mm below the column's top. With 420 pixels for 210 mm of paper
// and columnTop 10, that is rows 70 to 309. The limits are cut to the image, as the page may reach
// beyond it.
int ReportPaneWindow::BodyInk(const wxImage& image, const DisplayPageInfo& info) {
    if (!image.IsOk()) return 0;
    const double perMm = info.pageWidth / info.paperWidth;
    const int top = info.columnTop + static_cast<int>(30.0 * perMm);
    const int bottom = std::min(image.GetHeight(), info.columnTop + static_cast<int>(150.0 * perMm));
    const int right = std::min(image.GetWidth(), info.columnLeft + info.pageWidth);
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = info.columnLeft; x < right; ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) ++count;
    return count;
}

}  // namespace abutment_pane_test
