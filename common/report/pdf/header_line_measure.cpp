/*
 * Measures the body font's header and footer lines on a PdfSurface given nullptr for its path,
 * before any page exists.
 */
#include "common/report/pdf/header_line_measure.h"

#include "common/graphics/pdf/pdf_surface.h"

namespace report {

HeaderFooterLines MeasureBodyFontLinesForPrinter(const CPrintFormInfo& format, int dotsPerInch) {
    graphics::PdfPaper paper;
    // Zero or a negative value keeps PdfPaper's own default resolution.
    paper.dotsPerInch = dotsPerInch > 0 ? dotsPerInch : paper.dotsPerInch;
    graphics::PdfSurface measuring(nullptr, paper);
    return HeaderFooterLines::MeasuredBodyFontLines(measuring, format);
}

}  // namespace report
