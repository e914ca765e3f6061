#pragma once
// The result pane's layout of its current item (display_run.h) with the progress window of a long
// report run over `parent`: an item of thousands of pages shows its progress and can be stopped,
// and then shows no pages until it is chosen again.

#include "common/ui/report_print/display_page_info.h"

class wxWindow;

namespace graphics {
class DrawingSurface;
}
namespace report {
class ReportRunDriver;
}

namespace report_print {

int LayoutDisplayItemWithProgress(wxWindow* parent, report::ReportRunDriver& driver, graphics::DrawingSurface& surface,
                                  DisplayPageInfo& info);

}  // namespace report_print
