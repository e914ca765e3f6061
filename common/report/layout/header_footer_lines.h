#pragma once
// The room the page box keeps for a header or footer line between the page body and the paper's
// unprintable edge, in millimetres: a line as high as its font measures on the print device (text
// height + external leading, in whole device units) + 0.1 mm, rounded to 0.1 mm, and 1 mm between
// the line and the body. A margin of a side that carries a line is widened to line + edge + 1 mm; a
// side without one only to the unprintable edge. The pier's lines still stand a body line pitch high.
//
// The abutment's lines are set in the body font (its format keeps no header font). The report run
// (ReportPage::SetupPrintMetrics) measures them with MeasuredBodyFontLines on the surface its pages
// are laid out on, the text engine's measuring surface at the printer's resolution; the page-setup
// sheet measures them with the same routine on a measuring surface of the same kind and resolution
// (report/pdf/header_line_measure.h), so a margin the sheet accepts is one the run prints as entered.

#include "common/graphics/surface/drawing_surface.h"

class CPrintFormInfo;

namespace report {

struct HeaderFooterLines {
    static constexpr double kGap = 1.0;  // mm between a header or footer line and the body
    double lineHeight = 0.0;             // mm

    // The body's line pitch in points on a device of `unitsPerMm` report units per millimetre, in
    // whole device units (truncated).
    static int LinePitchUnits(double linePitchPoints, double unitsPerMm);
    // From the line pitch in device units.
    static HeaderFooterLines OfPitchUnits(int linePitchUnits, double unitsPerMm);
    // From the line pitch in points on a printer of `dotsPerInch`.
    static HeaderFooterLines OfPitch(double linePitchPoints, int dotsPerInch);

    // The height of a line of `font` on the surface, device units: text height + external leading;
    // the font's cell height when the surface cannot tell its metrics.
    static int MeasureLineUnits(graphics::DrawingSurface& surface, const graphics::Font& font);
    // The format's body font at the size the run sets it on the surface (its tenths of a point in
    // whole device units, truncated), measured as a header or footer line.
    static HeaderFooterLines MeasuredBodyFontLines(graphics::DrawingSurface& surface, const CPrintFormInfo& format);

    // The smallest margin of a side whose unprintable edge is `edge` mm.
    double MinimumMargin(bool lineThere, double edge) const { return lineThere ? lineHeight + edge + kGap : edge; }
};

}  // namespace report
