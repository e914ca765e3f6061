/*
 * Plays the printer for a paginated report: a cairo PDF surface takes the pages, and the callback
 * draws them in printer dots.
 */
#include "bench/support/printer_pdf_run.h"

#include "common/report/driver/report_run_driver.h"

#include <cairo-pdf.h>

namespace zw_bench {

int PrintOntoPdfPrinter(report::ReportRunDriver& driver, const graphics::PdfPaper& paper,
                        const std::filesystem::path& path, const PrinterPageDrawing& drawPage) {
    constexpr int kPrinterDpi = 1200;
    cairo_surface_t* file =
        cairo_pdf_surface_create(path.c_str(), paper.widthMm / 25.4 * 72.0, paper.heightMm / 25.4 * 72.0);
    cairo_t* cr = cairo_create(file);
    int pages = 0;
    for (int page = 1; page <= driver.PageCount(); ++page) {
        cairo_save(cr);
        // One dot becomes 0.06 point, so 1200 dots make 72 points, an inch; save and restore keep
        // the scales from multiplying page by page.
        cairo_scale(cr, 72.0 / kPrinterDpi, 72.0 / kPrinterDpi);
        pages += drawPage(cr, kPrinterDpi, page) ? 1 : 0;
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    driver.EndPrinting();
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so a write error shows in the status read next.
    cairo_surface_finish(file);
    const bool written = cairo_surface_status(file) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(file);
    return written ? pages : 0;
}

}  // namespace zw_bench
