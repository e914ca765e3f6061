#pragma once
// The room the page box keeps for a header or footer line between the page body and the paper's
// unprintable edge, in millimetres: a line as high as the body's line pitch measured on the print
// device (its device units truncated, as the run measures the pitch) + 0.1 mm, rounded to 0.1 mm,
// and 1 mm between the line and the body. A margin of a side that carries a line is widened to
// line + edge + 1 mm; a side without one only to the unprintable edge.
//
// The report run (ReportPage::ComputePageBox) widens a margin below this need; the page-setup sheet
// of the abutment holds its margins to the same need, so a margin it accepts prints as entered.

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

    // The smallest margin of a side whose unprintable edge is `edge` mm.
    double MinimumMargin(bool lineThere, double edge) const { return lineThere ? lineHeight + edge + kGap : edge; }
};

}  // namespace report
