/*
 * Builds the measures of a sheet from its size in millimetres, as a device would report them.
 */
#include "common/report/layout/page_device.h"
#include "platform/core/checked_integer.h"

#include <cmath>

namespace report {

DevicePage DevicePage::ForPaper(double widthMm, double heightMm, int dotsPerInch, double edgeMm) {
    const auto units = [dotsPerInch](double mm) { return platform::RoundToInteger<int>(mm / 25.4 * dotsPerInch); };
    DevicePage page;
    page.pixelsPerInchX = page.pixelsPerInchY = dotsPerInch;
    page.physicalWidth = units(widthMm);
    page.physicalHeight = units(heightMm);
    page.physicalOffsetX = page.physicalOffsetY = units(edgeMm);
    page.horizontalSizeMm = widthMm - 2 * edgeMm;
    page.verticalSizeMm = heightMm - 2 * edgeMm;
    // Rounded from the millimetre size, not subtracted in units: 210 mm with 5 mm edges at 600
    // gives 4724, though 4961 - 2 * 118 is 4725.
    page.horizontalResolution = units(widthMm - 2 * edgeMm);
    page.verticalResolution = units(heightMm - 2 * edgeMm);
    return page;
}

}  // namespace report
