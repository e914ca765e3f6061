#pragma once
// What a report run knows of the paper it lays pages out on: the print device's paper and printable
// area, the result pane's paper, and the state of the print job.

#include "common/graphics/surface/drawing_surface.h"

namespace report {

// The print device's own measures of its paper, as a printer reports them: the whole sheet and the
// printable area in device units, the printable area in millimetres and where it starts.
struct DevicePage {
    int pixelsPerInchX = 600;
    int pixelsPerInchY = 600;
    int physicalWidth = 0;        // the whole sheet, device units
    int physicalHeight = 0;
    int physicalOffsetX = 0;      // the printable area's top-left corner on the sheet, device units
    int physicalOffsetY = 0;
    double horizontalSizeMm = 0;  // the printable area, millimetres
    double verticalSizeMm = 0;
    int horizontalResolution = 0; // the printable area, device units
    int verticalResolution = 0;

    // A sheet of the given size with unprintable edges of `edgeMm` on every side.
    static DevicePage ForPaper(double widthMm, double heightMm, int dotsPerInch, double edgeMm);
};

// The paper the result pane draws a page on, millimetres, and the page's corner in the pane.
struct PanePaper {
    double paperWidth = 210.0;
    double paperHeight = 297.0;
    double printableWidth = 210.0;
    double printableHeight = 297.0;
    double leftOffset = 0.0;
    double topOffset = 0.0;
    graphics::Point origin;
};

// The print job as the report driver sees it: print preview or printer, whether printing goes on,
// whether the job was aborted, and the page being printed (1-based).
struct PrintJob {
    bool preview = false;
    bool continuePrinting = true;
    bool aborted = false;
    int currentPage = 1;
};

// Output modes of the document while the report works: ordinary work and the print preview,
// printing, and the result pane.
enum OutputMode : int { kOutputNormal = 0, kOutputPrinting = 1, kOutputResultPane = 2 };

}  // namespace report
