#pragma once
// The paper and printable area of a printer in millimetres, read from the printer's own measures
// (a DevicePage: resolution, the whole sheet and the printable area in device units). The page-format
// command, the cover page and the result pane ask it outside a print run; the toolkit's page set-up
// hands its paper in the same form.

#include "common/report/layout/page_device.h"

class CPrinterPageMetrics {
public:
    CPrinterPageMetrics() = default;
    virtual ~CPrinterPageMetrics() = default;

    // False without a device; else reads the device's measures and works out the millimetres below.
    bool ReadFromDC(const report::DevicePage* device);

    // What the device reports.
    int m_nPixelsPerInchX = 0;
    int m_nPixelsPerInchY = 0;
    int m_nPhysicalWidth = 0;     // the whole sheet, device units
    int m_nPhysicalHeight = 0;
    double m_dHorizontalSize = 0; // the printable area, mm
    double m_dVerticalSize = 0;
    int m_nHorizontalResolution = 0;  // the printable area, device units
    int m_nVerticalResolution = 0;
    // Worked out from it.
    double m_dPaperWidth = 0;     // mm, not rounded
    double m_dPaperHeight = 0;
    double m_dUnitsPerMmX = 0;    // device units per mm
    double m_dUnitsPerMmY = 0;
    double m_dTopMargin = 0;      // unprintable strips, mm rounded to 0.1
    double m_dBottomMargin = 0;
    double m_dLeftMargin = 0;
    double m_dRightMargin = 0;
};
