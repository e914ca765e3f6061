#pragma once
// The pages of a paginated report printed as GTK's print-to-file printer takes them: a PDF file in
// points, each page scaled to the printer's 1200 dpi. Both programs' print-dialog benchmarks drive
// their printout this way, so the cairo side is written once.

#include "common/graphics/pdf/pdf_surface.h"

#include <cairo.h>

#include <filesystem>
#include <functional>

namespace report {
class ReportRunDriver;
}

namespace zw_bench {

// Draws page `page` (1-based) on the printer's cairo context at `dotsPerInch`; false when it failed.
using PrinterPageDrawing = std::function<bool(cairo_t* cr, int dotsPerInch, int page)>;

// Prints every page of the driver's last pagination onto the file, then ends the driver's run; the
// pages drawn, 0 when the file could not be written.
int PrintOntoPdfPrinter(report::ReportRunDriver& driver, const graphics::PdfPaper& paper,
                        const std::filesystem::path& path, const PrinterPageDrawing& drawPage);

}  // namespace zw_bench
