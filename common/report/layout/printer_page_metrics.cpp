/*
 * Copies a device's measures and derives paper size, scale and unprintable strips in millimetres
 * from them.
 */
#include "common/report/layout/printer_page_metrics.h"

#include "common/model/text/design_rounding.h"

bool CPrinterPageMetrics::ReadFromDC(const report::DevicePage* device) {
    // Without a device the members keep the values they had.
    if (device == nullptr) return false;
    const report::DevicePage& d = *device;
    m_nPixelsPerInchX = d.pixelsPerInchX;
    m_nPixelsPerInchY = d.pixelsPerInchY;
    m_nPhysicalWidth = d.physicalWidth;
    m_nPhysicalHeight = d.physicalHeight;
    m_dHorizontalSize = d.horizontalSizeMm;
    m_dVerticalSize = d.verticalSizeMm;
    m_nHorizontalResolution = d.horizontalResolution;
    m_nVerticalResolution = d.verticalResolution;

    // A device that reports no resolution is taken at one pixel an inch rather than divided by 0.
    const double ppiX = m_nPixelsPerInchX > 0 ? m_nPixelsPerInchX : 1;
    const double ppiY = m_nPixelsPerInchY > 0 ? m_nPixelsPerInchY : 1;
    const auto mm = [](double units, double ppi) { return units / ppi * 25.4; };
    m_dPaperWidth = mm(m_nPhysicalWidth, ppiX);
    m_dPaperHeight = mm(m_nPhysicalHeight, ppiY);
    // Comes to the resolution divided by 25.4, about 23.62 at 600 per inch; a sheet of no size
    // gives 0 instead of a division by zero.
    m_dUnitsPerMmX = m_dPaperWidth > 0 ? m_nPhysicalWidth / m_dPaperWidth : 0.0;
    m_dUnitsPerMmY = m_dPaperHeight > 0 ? m_nPhysicalHeight / m_dPaperHeight : 0.0;
    m_dTopMargin = RoundDesignValue(mm(d.physicalOffsetY, ppiY), 1);
    // The far strip is what the sheet has left after the printable area and the near strip: 7016 -
    // 6780 - 118 = 118 units, 5.0 mm at 600.
    m_dBottomMargin =
        RoundDesignValue(mm(m_nPhysicalHeight - m_nVerticalResolution - d.physicalOffsetY, ppiY), 1);
    m_dLeftMargin = RoundDesignValue(mm(d.physicalOffsetX, ppiX), 1);
    m_dRightMargin =
        RoundDesignValue(mm(m_nPhysicalWidth - m_nHorizontalResolution - d.physicalOffsetX, ppiX), 1);
    return true;
}
