#pragma once
// The default printer's paper as the page-format command and the report preview read it: the sheet
// and its printable area in millimetres and the four unprintable margins. Where the paper comes from
// is a seam: the toolkit's printer set-up plugs itself in; until then, and in tests that say so,
// there is no printer.

#include <functional>
#include <optional>

#include "common/ui/page_format/page_format_pages.h"
#include "common/ui/report_print/printer_paper.h"

namespace pier::ui {

using report_print::PrinterPaper;

// Empty: no printer.
using PrinterPaperSource = std::function<std::optional<PrinterPaper>()>;
// Replaces the source (null: no printer) and returns the one it replaces.
PrinterPaperSource SetPrinterPaperSource(PrinterPaperSource source);
std::optional<PrinterPaper> ReadDefaultPrinterPaper();

// The paper that the page-format sheet is given: width, height and the margins rounded to 0.1 mm;
// without a printer 10000.0 x 10000.0 with every margin -1.0 (PaperMetrics' own values).
using ::ToPageFormatPaper;

}  // namespace pier::ui
