#pragma once
// The header and footer line of a report printed at `dotsPerInch`, measured before any print run:
// the body font set on the text engine's measuring surface at that resolution, the surface kind the
// print run and the PDF export lay their pages out on (ReportPrintout::Paginate, WriteReportPdf),
// by the run's own routine (HeaderFooterLines::MeasuredBodyFontLines). The page-setup sheet holds
// its margins to this line, so that the run never widens a margin the sheet accepted.

#include "common/report/layout/header_footer_lines.h"

class CPrintFormInfo;

namespace report {

HeaderFooterLines MeasureBodyFontLinesForPrinter(const CPrintFormInfo& format, int dotsPerInch);

}  // namespace report
