/*
 * Makes the page set-up's print data the printer paper source, read anew at each request.
 */
#include "pier/ui/preview/view/page_setup_paper.h"

namespace pier::ui {

void InstallPageSetupPaperSource() {
    SetPrinterPaperSource([]() -> std::optional<PrinterPaper> { return PaperOfPrintData(ReportPrintData()); });
}

}  // namespace pier::ui
