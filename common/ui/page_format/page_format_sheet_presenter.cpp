/*
 * Owns the six pages and moves the page format between them and the document's record. CopyIn
 * fills the pages before the sheet runs, the user edits those copies, and CopyBack writes them to
 * a record. In between, the sheet links pages that do not know each other: the margin page's OK
 * check calls RecomputeMinimumMargins, which reads the page-number and header/footer pages, and
 * the cover page calls PassPageGeometry to receive the frame style and margins. A field added to
 * the format needs its line in both copy methods, or an edit to it is lost.
 */
#include "common/ui/page_format/page_format_sheet_presenter.h"

#include "common/report/format/print_form_info.h"
#include "common/report/layout/header_footer_lines.h"

// The margin and cover pages get *this while the sheet is still being built. Their constructors
// merely keep the reference; calling the sheet from there would reach pages not yet constructed.
PageFormatSheetPresenter::PageFormatSheetPresenter(const PageFormatIds& ids)
    : pageNumbers_(ids), margins_(*this, ids), headerFooter_(ids), frame_(ids), fonts_(ids), coverContents_(*this, ids) {
    // Pages are added in tab order, so the index used here has to agree with Page and with the own
    // index each page passes to its base.
    for (int tab = 0; tab < static_cast<int>(kTabs.size()); ++tab) sheet_.AddPage(Page(tab));
}

PageFormatPage& PageFormatSheetPresenter::Page(int tab) {
    switch (tab) {
    case 0: return pageNumbers_;
    case 1: return margins_;
    case 2: return headerFooter_;
    case 3: return frame_;
    case 4: return fonts_;
    default: return coverContents_;
    }
}

void PageFormatSheetPresenter::CopyIn(const CPrintFormInfo& format, const PaperMetrics& paper,
                                      const std::string& coverTitle) {
    PageNumberPage& numbers = pageNumbers_;
    numbers.oddEven = format.m_bOddEven;
    numbers.pageNumbering = format.m_bPageNumbering;
    numbers.pageNumberPosition = format.m_nPageNumberPosition;
    numbers.firstPageNumber = format.m_nFirstPageNumber;
    numbers.pageNumberPattern = format.GetPageNumberFormat();
    numbers.chapterNumbering = format.m_bChapterNumbering;
    numbers.firstChapterNumber = format.m_nFirstChapterNumber;
    numbers.chapterNumberPattern = format.GetChapterNumberFormat();

    // Sets the lower bounds of the margin fields for this paper. The margins that follow are taken
    // as stored, without a check, even if they lie below those bounds.
    margins_.SetPaper(paper);
    margins_.top = format.m_dTopMargin;
    margins_.bottom = format.m_dBottomMargin;
    margins_.left = format.m_dLeftMargin;
    margins_.right = format.m_dRightMargin;
    // Each run starts with the top margin's picture, whichever margin had the focus last time.
    margins_.lastFocused = margins_.Ids().margins[0];

    HeaderFooterPage& texts = headerFooter_;
    texts.headerPosition = format.m_nHeaderPosition;
    texts.footerPosition = format.m_nFooterPosition;
    texts.headerFont.Copy(format.m_headerFont);
    texts.footerFont.Copy(format.m_footerFont);
    texts.headerDistance = format.m_dHeaderDistance;
    texts.footerDistance = format.m_dFooterDistance;
    texts.headerOdd = format.GetOddHeaderText();
    texts.footerOdd = format.GetOddFooterText();
    texts.headerEven = format.GetEvenHeaderText();
    texts.footerEven = format.GetEvenFooterText();

    frame_.frameStyle = format.m_nFrameStyle;
    frame_.frameWidth = format.m_nFrameWidth;

    for (std::size_t i = 0; i < fonts_.headingFonts.size(); ++i) fonts_.headingFonts[i].Copy(format.m_headingFonts[i]);
    fonts_.bodyFont.Copy(format.m_bodyFont);
    fonts_.linePitch = format.m_dLinePitch;

    CoverContentsPage& cover = coverContents_;
    cover.coverPage = format.m_bCoverPage;
    cover.contentsPages = format.m_bContentsPages;
    cover.cover.Copy(format.m_coverElements);
    // Set after the Copy, so that the title given by the caller stands and not one from the stored
    // elements.
    cover.cover.m_strTitleText = coverTitle;
    cover.contentsLevels = format.GetContentsLevels();
}

void PageFormatSheetPresenter::CopyBack(CPrintFormInfo& format) const {
    const PageNumberPage& numbers = pageNumbers_;
    format.m_bOddEven = numbers.oddEven;
    format.m_bPageNumbering = numbers.pageNumbering;
    format.m_nPageNumberPosition = numbers.pageNumberPosition;
    format.m_nFirstPageNumber = numbers.firstPageNumber;
    format.SetPageNumberFormat(numbers.pageNumberPattern);
    format.m_bChapterNumbering = numbers.chapterNumbering;
    format.m_nFirstChapterNumber = numbers.firstChapterNumber;
    format.SetChapterFormat(numbers.chapterNumberPattern);

    format.m_dTopMargin = margins_.top;
    format.m_dBottomMargin = margins_.bottom;
    format.m_dLeftMargin = margins_.left;
    format.m_dRightMargin = margins_.right;

    const HeaderFooterPage& texts = headerFooter_;
    format.m_nHeaderPosition = texts.headerPosition;
    format.m_nFooterPosition = texts.footerPosition;
    format.m_headerFont.Copy(texts.headerFont);
    format.m_footerFont.Copy(texts.footerFont);
    format.m_dHeaderDistance = texts.headerDistance;
    format.m_dFooterDistance = texts.footerDistance;
    // The setters are numbered odd header, even header, odd footer, even footer, which is not the
    // order in which CopyIn reads the texts.
    format.SetHeaderFooterText1(texts.headerOdd);
    format.SetHeaderFooterText2(texts.headerEven);
    format.SetHeaderFooterText3(texts.footerOdd);
    format.SetHeaderFooterText4(texts.footerEven);

    format.m_nFrameStyle = frame_.frameStyle;
    format.m_nFrameWidth = frame_.frameWidth;

    for (std::size_t i = 0; i < fonts_.headingFonts.size(); ++i) format.m_headingFonts[i].Copy(fonts_.headingFonts[i]);
    format.m_bodyFont.Copy(fonts_.bodyFont);
    format.m_dLinePitch = fonts_.linePitch;

    const CoverContentsPage& cover = coverContents_;
    format.m_bCoverPage = cover.coverPage;
    format.m_bContentsPages = cover.contentsPages;
    format.m_coverElements.Copy(cover.cover);
    // The record's old levels go first; otherwise the loop would add the working list behind them.
    format.RemoveAllContentsLevels();
    for (const CContentsLevelInfo& level : cover.contentsLevels) format.AddContentsLevel(level);
}

void PageFormatSheetPresenter::RecomputeMinimumMargins() {
    const PageNumberPage& numbers = pageNumbers_;
    const HeaderFooterPage& texts = headerFooter_;
    // Positions 0 to 2 are at the top and 3 to 5 at the bottom, so the page number needs room on
    // one side at most, and on neither when numbering is off.
    const bool numbersOnTop = numbers.pageNumbering != 0 && numbers.pageNumberPosition <= 2;
    const bool numbersAtBottom = numbers.pageNumbering != 0 && numbers.pageNumberPosition >= 3;
    // One text is enough to need the room. The even-page text counts even when oddEven is 0, since
    // that flag is not consulted.
    const bool header = !texts.headerOdd.empty() || !texts.headerEven.empty() || numbersOnTop;
    const bool footer = !texts.footerOdd.empty() || !texts.footerEven.empty() || numbersAtBottom;
    if (lineMetrics_) {
        // The report's own sum (report::HeaderFooterLines), so that a margin accepted here is one
        // the report run does not widen.
        const report::HeaderFooterLines lines{lineMetrics_->lineHeight};
        margins_.minTop = lines.MinimumMargin(header, lineMetrics_->baseTop);
        margins_.minBottom = lines.MinimumMargin(footer, lineMetrics_->baseBottom);
        // With line metrics the header and footer fonts, their distances and the paper's edges
        // play no part in the minima.
        return;
    }
    // One line of the font plus its distance, or nothing without a header. A 10-point font (size
    // 100) is about 3.5 mm high; with a distance of 5.0 and an unprintable edge of 4.0 the top
    // minimum comes to about 12.5 mm.
    const double headerRoom = header ? texts.headerFont.m_nSize * kMillimetresPerTenthPoint + texts.headerDistance : 0.0;
    const double footerRoom = footer ? texts.footerFont.m_nSize * kMillimetresPerTenthPoint + texts.footerDistance : 0.0;
    // Without a header the minimum is the unprintable edge itself. With no printer that is -1.0,
    // so a top margin of 0 passes.
    margins_.minTop = headerRoom + margins_.paper.top;
    margins_.minBottom = footerRoom + margins_.paper.bottom;
}

void PageFormatSheetPresenter::PassPageGeometry() {
    // Takes the values held by the pages now, not those of the document, so the cover editor sees
    // edits that are not yet copied back.
    coverContents_.SetPageGeometry(frame_.frameStyle, margins_.top, margins_.bottom, margins_.left, margins_.right);
}
