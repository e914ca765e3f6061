#pragma once
// What the six pages of the page-format sheet ("ﾍﾟｰｼﾞの設定") hold and check: plain copies of the
// page-format fields each edits (the page-setup command copies them in before the sheet runs and
// back after OK; the pages never touch the document's page format), their number fields with the
// ranges and messages of each, and the margin page's refusals on OK.
//
// Number fields (their controls belong to the pages' windows):
//   page numbers 1941, 1947   first page and chapter number, -10 ≤ v < 10000, "%5.0f", " から "
//   margins 1954 1957 1959 1962  top, bottom, left, right (mm), the printer's unprintable margin of
//                              that side ≤ v < 1000.0, "%10.1f", " から "
//   header/footer 2193 2196    distances (mm), 0.0 ≤ v ≤ 100.0, "%10.1f", checked before stored
//                              ("0.0以上100.0以下の範囲で入力してください"; the old value shows again)
//   fonts 1710                 line pitch (points), 3.0 ≤ v ≤ 30.0, as the distances
// A refused value brings its page to the front (page numbers 0, margins 1, header/footer 2, fonts 4).

#include "common/report/cover/text_element_root.h"
#include "common/report/fonts/use_font_info.h"
#include "common/report/format/contents_level_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CPrintFormInfo;

// The default printer's paper as the main window reads it (mm, rounded to 0.1); without a printer the
// paper is 10000.0 × 10000.0 and every unprintable margin -1.0.
struct PaperMetrics {
    double width = 10000.0;
    double height = 10000.0;
    double top = -1.0;
    double bottom = -1.0;
    double left = -1.0;
    double right = -1.0;
};

class PageFormatSheetPresenter;

// A page of the sheet: its own tab index and its fields.
class PageFormatPage : public fields::PageLogic {
public:
    explicit PageFormatPage(int ownIndex) : ownIndex_(ownIndex) {}
    fields::FieldEditor& Fields() override { return fields_; }
    int OwnIndex() const { return ownIndex_; }

protected:
    fields::FieldEditor fields_;

private:
    int ownIndex_;
};

// "ﾍﾟｰｼﾞ番号" (dialog 411).
class PageNumberPage : public PageFormatPage {
public:
    static constexpr int kIdFirstPage = 1941, kIdFirstChapter = 1947;
    static constexpr const char* kFormat = "%5.0f";
    PageNumberPage();

    std::int32_t oddEven = 0;
    std::int32_t pageNumbering = 0;
    std::int32_t pageNumberPosition = 0;  // 0..2 at the top, 3..5 at the bottom
    std::int32_t firstPageNumber = 1;
    std::string pageNumberPattern;
    std::int32_t chapterNumbering = 0;
    std::int32_t firstChapterNumber = 1;
    std::string chapterNumberPattern;
};

// "ﾏｰｼﾞﾝ" (dialog 412).
class MarginPage : public PageFormatPage {
public:
    static constexpr int kIdTop = 1954, kIdBottom = 1957, kIdLeft = 1959, kIdRight = 1962;
    static constexpr const char* kFormat = "%10.1f";
    static constexpr double kMinPrintableWidth = 140.0;
    static constexpr double kMinPrintableHeight = 130.0;

    explicit MarginPage(PageFormatSheetPresenter& sheet);
    // The margins' lower bounds are the printer's unprintable margins.
    void SetPaper(const PaperMetrics& paper);
    // After the pending margin passed: the printable width and height, then (the sheet having
    // worked out the minima, message 1031) the top and bottom margins against them; each refusal
    // shows its message and keeps the sheet open.
    bool OnApply() override;

    double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0;
    PaperMetrics paper;
    double minTop = 0.0, minBottom = 0.0;  // written by the sheet
    int lastFocused = kIdTop;              // the margin whose picture shows

private:
    PageFormatSheetPresenter& sheet_;
};

// "ﾍｯﾀﾞ/ﾌｯﾀ" (dialog 413), own tab index 2.
class HeaderFooterPage : public PageFormatPage {
public:
    static constexpr int kIdHeaderDistance = 2193, kIdFooterDistance = 2196;
    static constexpr const char* kFormat = "%10.1f";
    HeaderFooterPage();

    std::int32_t headerPosition = 0, footerPosition = 0;  // 0 left, 1 centre, 2 right
    CUseFontInfo headerFont, footerFont;
    double headerDistance = 0.0, footerDistance = 0.0;
    std::string headerOdd, footerOdd, headerEven, footerEven;
};

// "枠線" (dialog 450).
class FramePage : public PageFormatPage {
public:
    FramePage() : PageFormatPage(3) {}
    std::int32_t frameStyle = 0;  // 0 "出力しない(&N)", 1 lines above and below, 2 box
    std::int32_t frameWidth = 0;  // 0.1 mm, 0..100
};

// "ﾌｫﾝﾄ" (dialog 647), own tab index 4.
class FontPage : public PageFormatPage {
public:
    static constexpr int kIdLinePitch = 1710;
    static constexpr const char* kFormat = "%10.1f";
    FontPage();

    std::array<CUseFontInfo, 3> headingFonts;
    CUseFontInfo bodyFont;
    double linePitch = 12.0;  // points
};

// "表紙/目次" (dialog 648): asks before Cancel once the cover or the contents levels were edited.
class CoverContentsPage : public PageFormatPage {
public:
    CoverContentsPage() : PageFormatPage(5) {}
    // What the cover layout editor draws the page outline with (the sheet's message 1032).
    void SetPageGeometry(std::int32_t style, double top, double bottom, double left, double right);
    // The cover editor or the contents levels came back with OK.
    void SetChanged() { fields_.SetModified(true); }
    bool IsChanged() const { return fields_.IsModified(); }

    std::int32_t coverPage = 0, contentsPages = 0;
    CTextElementRoot cover;
    std::vector<CContentsLevelInfo> contentsLevels;
    std::int32_t frameStyle = 0;
    double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0;
};
