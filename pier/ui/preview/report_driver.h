#pragma once
// What the main window asks of the report driver (the tab frame's print side, which the report
// framework implements): printing and the print preview of the whole report, and, for the report
// preview pane (CDisplayViewForm), the layout of the selected result item in result display mode and
// the drawing of one of its pages (common/ui/report_print/display_page_driver.h). The tab frame holds
// the driver; without one, nothing is printed and the pane shows an empty page area.

#include "common/ui/report_print/display_page_driver.h"
#include "common/ui/report_print/display_page_info.h"

namespace pier::ui {

using report_print::DisplayPageInfo;

class ReportDriver : public report_print::DisplayPageDriver {
public:
    // The print and preview commands; the document's output mode is 1 (print) or 0 (preview)
    // meanwhile.
    virtual void Print() = 0;
    virtual void PrintPreview() = 0;
};

}  // namespace pier::ui
