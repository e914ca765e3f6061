#pragma once
// The pier report as the toolkit prints and previews it: the shared printout
// (common/ui/report_print/view/report_printout.h) over a pier report driver of its own.

#include <functional>
#include <optional>

#include "common/ui/report_print/view/report_printout.h"
#include "pier/report/driver/pier_report_driver.h"

namespace pier::ui {

namespace detail {
// Holds the driver so that it is made before the shared printout that draws through it.
struct PierPrintoutDriver {
    explicit PierPrintoutDriver(CVelquinDoc& document) : pierDriver(document) {}
    PierReportDriver pierDriver;
};
}  // namespace detail

class ReportPrintout : private detail::PierPrintoutDriver, public report_print::ReportPrintout {
public:
    // `paginated` hears the first chapter number of every pagination that succeeded.
    ReportPrintout(CVelquinDoc& document, const ReportDocumentNames& names,
                   std::optional<CPrintFormInfo::PaperSize> printerPaper, std::function<void(int)> paginated)
        : PierPrintoutDriver(document),
          report_print::ReportPrintout(pierDriver.Run(), names, printerPaper, std::move(paginated)) {}

    PierReportDriver& Driver() { return pierDriver; }
};

}  // namespace pier::ui
