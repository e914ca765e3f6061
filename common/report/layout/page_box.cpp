// The page geometry of a report run: metrics, page body box, frame, header and footer (ReportPage).

#include "common/model/text/design_rounding.h"
#include "common/report/header/print_element.h"
#include "common/report/layout/header_footer_lines.h"
#include "common/report/layout/report_page.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/lines/page_text.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <exception>
#include <utility>

namespace report {

namespace {

// One tenth of a point in millimetres; font sizes are stored in tenths of a point, so size times
// this times units per millimetre gives device units.
constexpr double kMmPerTenthPoint = 0.035277777777777776;  // 25.4 / 720

double R1(double mm) { return RoundDesignValue(mm, 1); }

// The paper as the page box needs it, millimetres.
struct Paper {
    double width = 0, height = 0, printableWidth = 0, printableHeight = 0, leftOffset = 0, topOffset = 0;
};

// The sheet and the offsets come in device units and are divided by the resolution, while the
// printable size is already in millimetres. A resolution of zero or less counts as 1, which avoids
// a division by zero. A sheet 4961 units wide at 600 per inch gives 210.016, rounded to 210.0.
Paper DevicePaper(const DevicePage& d) {
    const double ppiX = d.pixelsPerInchX > 0 ? d.pixelsPerInchX : 1;
    const double ppiY = d.pixelsPerInchY > 0 ? d.pixelsPerInchY : 1;
    return {R1(d.physicalWidth / ppiX * 25.4), R1(d.physicalHeight / ppiY * 25.4), R1(d.horizontalSizeMm),
            R1(d.verticalSizeMm),              R1(d.physicalOffsetX / ppiX * 25.4), R1(d.physicalOffsetY / ppiY * 25.4)};
}

Paper PanePaperOf(const PanePaper& p) {
    return {p.paperWidth, p.paperHeight, p.printableWidth, p.printableHeight, p.leftOffset, p.topOffset};
}

}  // namespace

// Prepares everything the drawing methods read: scale, font heights, line pitch, margins and page
// box. The scale must come first, since every height is computed with it, and the margins must be
// widened before CheckPrintableArea reads them. On false the body font is released and a given job
// is marked aborted.
bool ReportPage::SetupPrintMetrics(graphics::DrawingSurface& surface, const CPrintFormInfo& documentFormat,
                                   PrintJob* job) {
    // Margins are widened in this copy, so the document's own format keeps what the user entered.
    format_.Copy(documentFormat);
    // A figure file that failed in an earlier run is tried again, and may be reported again, in
    // this one.
    failedFigures_.clear();
    // The format as the document holds it, before any margin is widened.
    std::vector<std::uint8_t> formatBytes;
    try {
        platform::Archive stored;
        CPrintFormInfo copy(documentFormat);
        copy.Serialize(stored);
        formatBytes = stored.Bytes();
    } catch (const std::exception&) {
        formatBytes.clear();  // unstorable: no key, the warning shows each time
    }
    const double mmPerUnit = graphics::GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
    // A surface that yields no usable scale is taken at one unit per millimetre, so unitsPerMm_
    // stays positive for the conversions below.
    unitsPerMm_ = mmPerUnit > 0.0 ? 1.0 / mmPerUnit : 1.0;
    format_.Run().unitsPerMm = unitsPerMm_;
    format_.Run().yDirection = yDirection_;

    // Truncates, not rounds: 105 tenths of a point at 600 dots per inch come to 87.5 units and
    // give 87.
    const auto height = [this](int tenthsOfPoint) {
        return platform::TruncateToInteger<int>(tenthsOfPoint * unitsPerMm_ * kMmPerTenthPoint);
    };
    metrics_.bodyFontHeight = height(format_.m_bodyFont.m_nSize);
    bodyFont_ = format_.m_bodyFont.NewFont(metrics_.bodyFontHeight);
    {
        graphics::SurfaceStateKeeper keep(surface);
        surface.SetFont(*bodyFont_);
        metrics_.blankWidth = surface.GetTextExtent(" ").width;
        // Measured as the figures measure it when they lay out, so that a writer deciding whether
        // a figure still fits the page reads the same rule the layout applies.
        surface.SetFont(graphics::ReportFigureFont(MmToLogical(graphics::kReportFigureFontMm)));
        metrics_.figureLineHeight = graphics::MeasureFigureLineHeight(surface, unitsPerMm_);
    }
    format_.Run().bodyFontHeight = metrics_.bodyFontHeight;
    metrics_.linePitch = HeaderFooterLines::LinePitchUnits(format_.m_dLinePitch, unitsPerMm_);
    metrics_.chapterHeadingHeight = height(format_.m_headingFonts[0].m_nSize);
    metrics_.sectionHeadingHeight = height(format_.m_headingFonts[1].m_nSize);
    metrics_.subsectionHeadingHeight = height(format_.m_headingFonts[2].m_nSize);
    // The abutment's lines stand a body-font height above the body (CPrintFormInfo::ProgramLayout).
    const bool bodyHigh = CPrintFormInfo::Layout().headerFromBodyFont;
    // With the body-font layout the header stands as high as the body font; otherwise its own font
    // record decides. The footer below follows the same rule.
    metrics_.headerHeight = bodyHigh ? metrics_.bodyFontHeight : height(format_.m_headerFont.m_nSize);
    // Measured by the routine the page-setup sheet measures with, so that both reserve one room.
    metrics_.headerLineHeight =
        bodyHigh ? HeaderFooterLines::MeasureLineUnits(surface, format_.m_bodyFont.NewFont(metrics_.bodyFontHeight)) : 0;
    metrics_.footerHeight = bodyHigh ? metrics_.bodyFontHeight : height(format_.m_footerFont.m_nSize);

    const bool adjusted = ComputePageBox(true);
    // Shared exit for both refusals, the user's "no" and too small a page. Without a job there is
    // nothing to stop, so only the font is released.
    const auto fail = [&] {
        if (job) {
            job->continuePrinting = false;
            job->aborted = true;
        }
        bodyFont_.reset();
        return false;
    };
    // The result pane shows the widened page as it is; a print run asks first.
    if (adjusted && OutputMode() != kOutputResultPane &&
        platform::ShowMessage("範囲外のﾏｰｼﾞﾝを自動調整しました\n印刷を続行しますか", platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return fail();
    const bool pane = OutputMode() == kOutputResultPane;
    if (!CheckPrintableArea(job)) {
        // The pane warns once for each run of failures with the same stored format; a print run
        // warns every time. An empty key can't be compared, so it warns too.
        if (!pane || formatBytes.empty() || paneWarnedFormat_ != formatBytes)
            platform::ShowMessage("印刷範囲が小さすぎます。ﾏｰｼﾞﾝを小さくするか大きな用紙を使用してください。",
                                  platform::MessageIcon::Warning);
        if (pane) paneWarnedFormat_ = std::move(formatBytes);
        return fail();
    }
    // A page that fits forgets the warned format, so going back to the bad one warns again.
    if (pane) paneWarnedFormat_.reset();
    return true;
}

// Widens format_'s margins where needed and turns them into the body box; returns whether any
// margin was changed. It reads unitsPerMm_, linePitch and headerLineHeight, so those must be set
// beforehand. Margins count from the paper's edge, while a printer's coordinates start at the
// printable corner; the gaps convert between the two.
bool ReportPage::ComputePageBox(graphics::Rect& box, graphics::Point& origin, bool oddPage) {
    const bool pane = OutputMode() == kOutputResultPane;
    const Paper paper = pane ? PanePaperOf(pane_) : DevicePaper(device_);
    const double leftGap = paper.leftOffset;
    const double topGap = paper.topOffset;
    // The strip left over on the far side: 210 wide with a 5 mm offset and 200 printable leaves 5.
    const double rightGap = R1(paper.width - paper.leftOffset - paper.printableWidth);
    const double bottomGap = R1(paper.height - paper.topOffset - paper.printableHeight);
    // On an even page with odd/even layout the format's left margin lies at the paper's right
    // edge, so it has to clear the right gap, and the other way round.
    const bool mirrored = !oddPage && format_.m_bOddEven != 0;

    bool adjusted = false;
    // A margin below what it needs is widened to it; returns the margin inside the printable area.
    const auto widen = [&adjusted](double& margin, double need, double gap) {
        if (margin < need) {
            // Writes through the reference into format_, so the wider margin persists and a later
            // call with the same need finds nothing to adjust. With a 5 mm edge, a margin of 3
            // becomes 5 and yields 0 inside the printable area; 20 stays and yields 15.
            margin = need;
            adjusted = true;
        }
        return margin - gap;
    };
    double innerLeft = widen(format_.m_dLeftMargin, mirrored ? rightGap : leftGap, mirrored ? rightGap : leftGap);
    double innerRight = widen(format_.m_dRightMargin, mirrored ? leftGap : rightGap, mirrored ? leftGap : rightGap);
    // headerLineHeight is 0 when the header has its own font; the line pitch then sets the room
    // kept for a line.
    const int lineUnits = metrics_.headerLineHeight > 0 ? metrics_.headerLineHeight : metrics_.linePitch;
    const HeaderFooterLines lines = HeaderFooterLines::OfPitchUnits(lineUnits, unitsPerMm_);
    const double bottomNeed = lines.MinimumMargin(format_.HasHeaderOrFooterLine(1) != 0, bottomGap);
    const double topNeed = lines.MinimumMargin(format_.HasHeaderOrFooterLine(0) != 0, topGap);
    const double innerBottom = widen(format_.m_dBottomMargin, bottomNeed, bottomGap);
    const double innerTop = widen(format_.m_dTopMargin, topNeed, topGap);
    // Until here the inner values follow the format's left and right; from here on they mean the
    // sides of the paper.
    if (mirrored) std::swap(innerLeft, innerRight);

    // The pane draws the whole sheet, so the full margins count from the paper's corner and the
    // sheet's position in the pane is added. On 210 mm paper a right margin of 20 puts the right
    // edge at 190 mm.
    if (pane) {
        double left = format_.m_dLeftMargin;
        double right = format_.m_dRightMargin;
        if (mirrored) std::swap(left, right);
        const graphics::Point rb = MmToLogicalPoint(paper.width - right, paper.height - format_.m_dBottomMargin);
        const graphics::Point lt = MmToLogicalPoint(left, format_.m_dTopMargin);
        box = {lt.x + pane_.origin.x, lt.y + pane_.origin.y, rb.x + pane_.origin.x, rb.y + pane_.origin.y};
    } else {
        // Measured from the printable corner: with 200 mm printable, a 5 mm gap and a 20 mm margin
        // the inner margin is 15, so the edge lies at 185, which is 190 on the paper.
        const graphics::Point rb =
            MmToLogicalPoint(paper.printableWidth - innerRight, paper.printableHeight - innerBottom);
        const graphics::Point lt = MmToLogicalPoint(innerLeft, innerTop);
        box = {lt.x, lt.y, rb.x, rb.y};
    }
    origin = {box.left, box.top};
    format_.Run().pageBox = {box.left, box.top, box.right, box.bottom};
    format_.Run().originX = origin.x;
    format_.Run().originY = origin.y;
    return adjusted;
}

// Requires a body of at least 140 by 130 mm after the margins. A job is checked against the
// device's paper even in result pane mode.
bool ReportPage::CheckPrintableArea(const PrintJob* job) const {
    const Paper paper = job || OutputMode() != kOutputResultPane ? DevicePaper(device_) : PanePaperOf(pane_);
    const double width = paper.width - format_.m_dLeftMargin - format_.m_dRightMargin;
    const double height = paper.height - format_.m_dTopMargin - format_.m_dBottomMargin;
    // The 0.001 absorbs floating-point error before truncation: 139.9999 passes as 140, while
    // 139.9 fails.
    return std::trunc(width + 0.001) >= 140 && std::trunc(height + 0.001) >= 130;
}

int ReportPage::GetPrintedPageNumber(const PrintJob& job) const {
    if (OutputMode() == kOutputResultPane) return job.currentPage;
    // currentPage is 1-based, hence the - 1: a first page number of 5 makes the third page 7. The
    // pane's currentPage is used as the number itself.
    return format_.m_nFirstPageNumber + job.currentPage - 1;
}

// Style 2 draws the full outline and style 1 just its top and bottom edges. Any other style prints
// nothing, but a preview still shows where the body lies.
void ReportPage::DrawPageFrame(graphics::DrawingSurface& surface, bool preview) const {
    const graphics::Rect& b = box_;
    const graphics::Point outline[] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom},
                                       {b.left, b.top}};
    graphics::SurfaceStateKeeper keep(surface);
    switch (format_.m_nFrameStyle) {
    case 2:
    case 1:
        // The frame width is kept in tenths of a millimetre: 5 means 0.5 mm.
        surface.SetPen({{0, 0, 0}, MmToLogical(format_.m_nFrameWidth * 0.1), graphics::LineStyle::Solid});
        if (format_.m_nFrameStyle == 2) {
            surface.DrawPolyline(outline);
        } else {
            surface.DrawLine({b.left, b.top}, {b.right, b.top});
            surface.DrawLine({b.left, b.bottom}, {b.right, b.bottom});
        }
        break;
    default:
        if (preview) {
            surface.SetPen({{0, 255, 255}, 0, graphics::LineStyle::Solid});
            surface.DrawPolyline(outline);
        }
        break;
    }
}

void ReportPage::DrawHeaderFooter(graphics::DrawingSurface& surface, const PrintJob* job, const graphics::Rect& box,
                                  bool textsOff) const {
    const int n = job ? GetPrintedPageNumber(*job) : displayPageNumber_;
    // Page numbers below 1 get neither header, footer nor number.
    if (n < 1) return;
    const bool even = n % 2 == 0;
    const std::string header = even ? format_.GetEvenHeaderText() : format_.GetOddHeaderText();
    const std::string footer = even ? format_.GetEvenFooterText() : format_.GetOddFooterText();
    // Positions become codes shared by all three texts: 0, 1, 2 for header left, centre, right and
    // 3, 4, 5 for the footer. A position other than 0 or 2 counts as centre. The page number
    // position is already such a code.
    int headerCode = format_.m_nHeaderPosition == 0 ? 0 : format_.m_nHeaderPosition == 2 ? 2 : 1;
    int footerCode = format_.m_nFooterPosition == 0 ? 3 : format_.m_nFooterPosition == 2 ? 5 : 4;
    int numberCode = format_.m_nPageNumberPosition;
    if (even && format_.m_bOddEven) {
        // Swaps left and right within the same line, 0 with 2 and 3 with 5; the centre codes stay.
        const auto mirror = [](int code) { return code == 0 ? 2 : code == 2 ? 0 : code == 3 ? 5 : code == 5 ? 3 : code; };
        headerCode = mirror(headerCode);
        footerCode = mirror(footerCode);
        numberCode = mirror(numberCode);
    }
    CPrintElementRoot headerRuns;
    CPrintElementRoot footerRuns;
    const CUseFontInfo headerFont = format_.HeaderFooterFont(0);
    const CUseFontInfo footerFont = format_.HeaderFooterFont(1);
    const double headerDistance = format_.HeaderFooterDistance(0);
    const double footerDistance = format_.HeaderFooterDistance(1);
    headerRuns.CreateFonts(surface, headerFont, headerFont.m_nSize / 10);
    footerRuns.CreateFonts(surface, footerFont, footerFont.m_nSize / 10);
    if (!textsOff) {
        format_.ParseHeaderText(header, headerRuns);
        DrawHeaderFooterLine(surface, headerRuns, headerCode, metrics_.headerHeight, headerDistance, box);
        format_.ParseHeaderText(footer, footerRuns);
        DrawHeaderFooterLine(surface, footerRuns, footerCode, metrics_.footerHeight, footerDistance, box);
    }
    // Stands outside the textsOff test, so page numbers are drawn even when the header and footer
    // texts are off.
    if (format_.m_bPageNumbering) {
        const std::string number = graphics::FormatPageNumber(n, format_.GetPageNumberFormat(), true, false);
        // The number takes the runs, height and distance of the line it stands in, so it aligns
        // with that line's text.
        if (numberCode <= 2) {
            format_.ParseHeaderText(number, headerRuns);
            DrawHeaderFooterLine(surface, headerRuns, numberCode, metrics_.headerHeight, headerDistance, box);
        } else {
            format_.ParseHeaderText(number, footerRuns);
            DrawHeaderFooterLine(surface, footerRuns, numberCode, metrics_.footerHeight, footerDistance, box);
        }
    }
}

void ReportPage::DrawHeaderFooterLine(graphics::DrawingSurface& surface, const CPrintElementRoot& runs, int code,
                                      int textHeight, double distance, const graphics::Rect& box) const {
    const int width = runs.MeasureLine(surface);
    // A header starts its own height plus the distance above the body; a footer needs just the
    // distance, since its text extends away from the box. yDirection_ makes "above" hold for
    // either direction of the y axis.
    const int y = code <= 2 ? box.top - (MmToLogical(distance) + textHeight) * yDirection_
                            : box.bottom + MmToLogical(distance) * yDirection_;
    int x = box.left;
    if (code == 1 || code == 4) x = box.left + (box.right - box.left - width) / 2;
    if (code == 2 || code == 5) x = box.right - width;
    runs.DrawLine(surface, x, y);
}

}  // namespace report
