#pragma once
// What the page-format sheet ("ﾍﾟｰｼﾞの設定", width 600, OK and Cancel centred) decides beyond its
// pages (page_format_pages.h): the minimum top and bottom margins that the margin page holds its
// margins to, and the page geometry that the cover layout editor is given.
//
// Minimum margins (message 1031 of the margin page; sizes in tenths of a point, 1/10 pt =
// 0.035277… mm): the header is present when either header text is not empty or page numbers are
// printed at a top position (0..2); its room is then the header font size × 0.035277… + the header
// distance, else 0; the minimum top margin is that room + the printer's unprintable top margin. The
// footer likewise with the footer texts, positions 3..5, the footer font and distance and the bottom.
//
// The abutment's sheet (its page format has no header or footer fonts nor distances) is given the
// line metrics of its report instead (report::HeaderFooterLines): the room above the body is then
// the height of a header line + 1 mm when the header is present, else 0, plus the base room above
// the body; the footer likewise with the base room below. Its pages carry the abutment's ids.
//
// Opener contract (the main window's page-setup command): CopyIn(the document's page format, the
// default printer's paper, the cover's title: the document's title, or the program's when it has
// none); run; on OK CopyBack into the document's page format (contents levels replaced in order),
// mark the document modified and have the report laid out again. Cancel changes nothing.

#include "common/report/layout/header_footer_lines.h"
#include "common/ui/page_format/page_format_pages.h"

#include <optional>

// The report's line metrics the abutment's page-setup command gives its sheet (mm): the line height
// of report::HeaderFooterLines and the printer's unprintable edges.
struct HeaderLineMetrics {
    double lineHeight = 0.0;  // a header or footer line
    double baseTop = 0.0;     // the room above the body that every page keeps
    double baseBottom = 0.0;  // and below it
};

class PageFormatSheetPresenter {
public:
    static constexpr const char* kCaption = "ﾍﾟｰｼﾞの設定";
    static constexpr int kWidth = 600;
    static constexpr double kMillimetresPerTenthPoint = 0.035277777777777776;
    static constexpr std::array<const char*, 6> kTabs{"ﾍﾟｰｼﾞ番号", "ﾏｰｼﾞﾝ", "ﾍｯﾀﾞ/ﾌｯﾀ", "枠線", "ﾌｫﾝﾄ", "表紙/目次"};

    static constexpr double kHeaderLineGap = report::HeaderFooterLines::kGap;  // mm, line to body

    explicit PageFormatSheetPresenter(const PageFormatIds& ids = kPierPageFormatIds);
    PageFormatSheetPresenter(const PageFormatSheetPresenter&) = delete;
    PageFormatSheetPresenter& operator=(const PageFormatSheetPresenter&) = delete;

    PageNumberPage& PageNumbers() { return pageNumbers_; }
    MarginPage& Margins() { return margins_; }
    HeaderFooterPage& HeaderFooter() { return headerFooter_; }
    FramePage& Frame() { return frame_; }
    FontPage& Fonts() { return fonts_; }
    CoverContentsPage& CoverContents() { return coverContents_; }
    // The pages in tab order.
    PageFormatPage& Page(int tab);
    fields::EditSheet& Sheet() { return sheet_; }

    void CopyIn(const CPrintFormInfo& format, const PaperMetrics& paper, const std::string& coverTitle);
    void CopyBack(CPrintFormInfo& format) const;

    // The abutment's rule of the header and footer room (none set: the pier's, from the fonts and
    // distances of the header/footer page).
    void SetHeaderLineMetrics(const HeaderLineMetrics& metrics) { lineMetrics_ = metrics; }
    const std::optional<HeaderLineMetrics>& LineMetrics() const { return lineMetrics_; }

    // Message 1031: the margin page's minima from the header/footer and page-number pages.
    void RecomputeMinimumMargins();
    // Message 1032: the frame style and the four margins as they stand, to the cover/contents page.
    void PassPageGeometry();

private:
    PageNumberPage pageNumbers_;
    MarginPage margins_;
    HeaderFooterPage headerFooter_;
    FramePage frame_;
    FontPage fonts_;
    CoverContentsPage coverContents_;
    fields::EditSheet sheet_;
    std::optional<HeaderLineMetrics> lineMetrics_;
};
