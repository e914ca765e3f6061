#pragma once
// The default printer's paper as the page-format command and the report preview read it: the sheet
// and its printable area in millimetres and the four unprintable margins.

namespace report_print {

struct PrinterPaper {
    double width = 0.0;             // the whole sheet
    double height = 0.0;
    double printableWidth = 0.0;    // the area the printer reaches
    double printableHeight = 0.0;
    double left = 0.0;              // unprintable margins
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

}  // namespace report_print
