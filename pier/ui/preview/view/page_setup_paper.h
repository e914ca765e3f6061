#pragma once
// The toolkit's page set-up as the program's printer: the paper, orientation and resolution of the
// document manager's page set-up (the print set-up command edits them) are what printing and the
// preview use, and what the result pane, the page-format command and the cover page take as the
// default printer's paper. The toolkit prints the whole sheet (its printable area reaches the paper's
// edge), so the unprintable margins are 0.0. A paper the set-up does not name is A4.

#include <optional>

#include "common/ui/report_print/view/report_print_run.h"
#include "pier/ui/frame/printer_paper.h"

class wxPrintData;

namespace pier::ui {

// The print data of the page set-up (the document manager's; a program's own without one).
using report_print::ReportPrintData;
// The paper of print data, in millimetres.
using report_print::PaperOfPrintData;
// Plugs the page set-up in as the printer paper source (SetPrinterPaperSource).
void InstallPageSetupPaperSource();

}  // namespace pier::ui
