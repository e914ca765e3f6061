// A printer's paper and printable area in millimetres from its own measures, worked by hand at 600
// dpi (a millimetre is 600 / 25.4 = 23.622 device units).

#include "common/report/layout/printer_page_metrics.h"

#include <gtest/gtest.h>

namespace printer_page_metrics_test {

TEST(PrinterPageMetrics, PaperAndMarginsFromTheDevicesMeasures) {
    CPrinterPageMetrics metrics;
    EXPECT_FALSE(metrics.ReadFromDC(nullptr)) << "no printer";

    // A4 with 5 mm strips all round: 4961 x 7016 units, the printable area from 118 units in.
    const report::DevicePage a4 = report::DevicePage::ForPaper(210.0, 297.0, 600, 5.0);
    ASSERT_TRUE(metrics.ReadFromDC(&a4));
    EXPECT_EQ(metrics.m_nPhysicalWidth, 4961);
    EXPECT_NEAR(metrics.m_dPaperWidth, 210.016, 0.001);  // 4961 / 600 × 25.4
    EXPECT_NEAR(metrics.m_dPaperHeight, 297.011, 0.001);  // 7016 / 600 × 25.4
    EXPECT_NEAR(metrics.m_dUnitsPerMmX, 23.622, 0.001);
    EXPECT_DOUBLE_EQ(metrics.m_dLeftMargin, 5.0);   // 118 / 600 × 25.4 = 4.995
    EXPECT_DOUBLE_EQ(metrics.m_dTopMargin, 5.0);
    EXPECT_DOUBLE_EQ(metrics.m_dRightMargin, 5.0);  // (4961 - 4724 - 118) units
    EXPECT_DOUBLE_EQ(metrics.m_dBottomMargin, 5.0);

    // A printable area that reaches the edge leaves no margin.
    const report::DevicePage edge = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    ASSERT_TRUE(metrics.ReadFromDC(&edge));
    EXPECT_EQ(metrics.m_dLeftMargin, 0.0);
    EXPECT_EQ(metrics.m_dTopMargin, 0.0);
    EXPECT_EQ(metrics.m_dRightMargin, 0.0);
    EXPECT_EQ(metrics.m_dBottomMargin, 0.0);

    // Unequal strips: 2 mm on the left (47 units), the printable area 4800 units wide: right
    // (4961 - 4800 - 47) / 600 × 25.4 = 4.83 → 4.8.
    report::DevicePage uneven = edge;
    uneven.physicalOffsetX = 47;
    uneven.horizontalResolution = 4800;
    ASSERT_TRUE(metrics.ReadFromDC(&uneven));
    EXPECT_DOUBLE_EQ(metrics.m_dLeftMargin, 2.0);
    EXPECT_DOUBLE_EQ(metrics.m_dRightMargin, 4.8);
}

}  // namespace printer_page_metrics_test
