#pragma once
// The page the page-flow tests place their units on: A4 at 127 units an inch (5 units a millimetre),
// margins of 30 mm at the sides and the top, a body of 200 mm (1000 units), no page numbers.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"

namespace report_test {

inline bool SetUpBodyPage(report::ReportPage& page, graphics::RecordingSurface& surface) {
    page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 127, 0));
    CPrintFormInfo format;
    format.m_bPageNumbering = 0;
    format.m_dLeftMargin = format.m_dRightMargin = 30;
    format.m_dTopMargin = 30;
    format.m_dBottomMargin = 297 - 30 - 200;
    return page.SetupPrintMetrics(surface, format, nullptr);
}

}  // namespace report_test
