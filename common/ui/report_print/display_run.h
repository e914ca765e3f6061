#pragma once
// The result pane's page driver calls on the shared report driver (common/report/driver): the page
// info of the pane turned into the pane paper the driver lays out and draws on, and its answers
// turned back into the page info's has-pages flag and page count.

#include "common/ui/report_print/display_page_info.h"

namespace graphics {
class DrawingSurface;
}
namespace report {
class ReportRunDriver;
struct PanePaper;
}  // namespace report

namespace report_print {

// The paper and the page origin of the page info.
report::PanePaper PanePaperOf(const DisplayPageInfo& info);

// The driver's layout of its current result item: 1 with the info's has-pages flag and page count
// set, 0 when the driver refused (outside output mode 2, metrics that failed).
int LayoutDisplayItemOn(report::ReportRunDriver& driver, graphics::DrawingSurface& surface, DisplayPageInfo& info);
// The driver's drawing of page `page` of its current result item at the info's origin: 1 drawn,
// 0 refused.
int DrawDisplayPageOn(report::ReportRunDriver& driver, graphics::DrawingSurface& surface, const DisplayPageInfo& info,
                      int page);

}  // namespace report_print
