/*
 * Lends the driver a stack-built progress window as its watcher for one layout call, passing the
 * layout's result through.
 */
#include "common/ui/report_print/view/pane_layout_run.h"

#include "common/report/driver/report_run_driver.h"
#include "common/ui/progress/view/report_progress_window.h"
#include "common/ui/report_print/display_run.h"

namespace report_print {

int LayoutDisplayItemWithProgress(wxWindow* parent, report::ReportRunDriver& driver, graphics::DrawingSurface& surface,
                                  DisplayPageInfo& info) {
    ReportProgressWindow progress(parent);
    driver.SetWatcher(&progress);
    const int laidOut = LayoutDisplayItemOn(driver, surface, info);
    // The driver outlives the window, so a watcher left set would dangle after return.
    driver.SetWatcher(nullptr);
    return laidOut;
}

}  // namespace report_print
