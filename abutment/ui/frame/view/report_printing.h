#pragma once
// The abutment report on the toolkit's printer and preview: the shared printout
// (common/ui/report_print/view/report_printout.h) over an abutment report driver of its own, and the
// names the report prints of the document the main window shows (its file and cover title).

#include <functional>
#include <optional>

#include "abutment/report/driver/abutment_report_driver.h"
#include "common/ui/report_print/view/report_printout.h"

namespace abutment::ui {

namespace detail {
// Holds the driver so that it is made before the shared printout that draws through it.
struct AbutmentPrintoutDriver {
    explicit AbutmentPrintoutDriver(CTamsoloDoc& document) : abutmentDriver(document) {}
    AbutmentReportDriver abutmentDriver;
};
}  // namespace detail

class AbutmentReportPrintout : private detail::AbutmentPrintoutDriver, public report_print::ReportPrintout {
public:
    // `paginated` hears the first chapter number of every pagination that succeeded.
    AbutmentReportPrintout(CTamsoloDoc& document, const report::ReportDocumentNames& names,
                           std::optional<CPrintFormInfo::PaperSize> printerPaper, std::function<void(int)> paginated)
        : AbutmentPrintoutDriver(document),
          report_print::ReportPrintout(abutmentDriver.Run(), names, printerPaper, std::move(paginated)) {}

    AbutmentReportDriver& Driver() { return abutmentDriver; }
};

// The cover title of the document and the path and title of the document manager's current one.
report::ReportDocumentNames ReportNamesOf(const CTamsoloDoc& document);

}  // namespace abutment::ui
