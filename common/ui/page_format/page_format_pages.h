#pragma once
// What the six pages of the page-format sheet ("ﾍﾟｰｼﾞの設定") hold and check: plain copies of the
// page-format fields each edits (the page-setup command copies them in before the sheet runs and
// back after OK; the pages never touch the document's page format), their number fields with the
// ranges and messages of each, their enable rules and pictures, and the margin page's refusals on OK.
//
// Number fields (their controls belong to the pages' windows):
//   page numbers 1941, 1947   first page and chapter number, -10 ≤ v < 10000, "%5.0f", " から "
//   margins 1954 1957 1959 1962  top, bottom, left, right (mm), the printer's unprintable margin of
//                              that side ≤ v < 1000.0, "%10.1f", " から "
//   header/footer 2193 2196    distances (mm), 0.0 ≤ v ≤ 100.0, "%10.1f", checked before stored
//                              ("0.0以上100.0以下の範囲で入力してください"; the old value shows again)
//   fonts 1710                 line pitch (points), 3.0 ≤ v ≤ 30.0, as the distances
// A refused value brings its page to the front (page numbers 0, margins 1, header/footer 2, fonts 4).
// Every page reads and checks its pending field on OK, whatever has the focus (the header/footer
// page included: a distance typed and confirmed with OK at once is checked too).
//
// Cancel asks nothing on the edit pages; the cover/contents page asks "変更を無効にしてよろしいですか"
// once the cover layout or the contents levels came back changed.

#include "common/report/cover/text_element_root.h"
#include "common/report/fonts/use_font_info.h"
#include "common/report/format/contents_level_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/report_print/printer_paper.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

// The printer's paper as the sheet is given it: width, height and the margins rounded to 0.1 mm;
// without a printer PaperMetrics' own values.
PaperMetrics ToPageFormatPaper(const std::optional<report_print::PrinterPaper>& printer);

// What the cover layout editor ("CCoverPageDlg", dialog 253) works on: a copy of the page's cover
// elements, and the frame style and the four margins (mm) as they stand on the frame and margin
// pages. The editor answers true when it ended with OK, the elements then holding the new layout.
struct CoverEditorBlock {
    CTextElementRoot elements;
    std::int32_t frameStyle = 0;
    double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0;
};
using CoverEditor = std::function<bool(CoverEditorBlock& block)>;
// The contents-level dialog (706) on the page's working list; true on OK (the list then changed in
// place).
using ContentsLevelEditor = std::function<bool(std::vector<CContentsLevelInfo>& levels)>;

class PageFormatSheetPresenter;

// The ids of the pages' controls and pictures in a program's templates: the pier's below (the
// constants of the page classes), the abutment's with its page-setup command. The pier's
// header/footer page with its fonts and distances is the pier's alone.
struct PageFormatIds {
    // "ﾍﾟｰｼﾞ番号"
    int oddEven = 1937, pageNumbering = 1939, position = 1940, firstPage = 1941, firstPageSpin = 1942,
        pagePattern = 1943, chapterNumbering = 1944, firstChapter = 1947, firstChapterSpin = 1949,
        chapterPattern = 1945;
    // "ﾏｰｼﾞﾝ": the edits, the statics with the printer's minimum and the pictures, each top, bottom,
    // left, right.
    std::array<int, 4> margins{1954, 1957, 1959, 1962};
    std::array<int, 4> marginHints{2061, 2063, 2065, 2067};
    std::array<int, 4> marginPictures{439, 442, 440, 441};
    // "ﾍｯﾀﾞ/ﾌｯﾀ": the position combos; the texts header odd, footer odd, header even, footer even.
    int headerPosition = 1952, footerPosition = 1955;
    std::array<int, 4> headerFooterTexts{1946, 1948, 1950, 1951};
    // "枠線": the radios none, lines, box; the width and its spin; the pictures of each style. With
    // frameWidthTyped the width is typed into its edit and checked (0 to 100, " から "); else the
    // edit shows what the spin sets.
    std::array<int, 3> frameStyles{1192, 1219, 1252};
    int frameWidth = 1704, frameWidthSpin = 1707;
    std::array<int, 3> framePictures{449, 447, 445};
    bool frameWidthTyped = false;
    // The note under the width (its unit and what 0 means); none when null.
    const char* frameWidthNote = nullptr;
    // "ﾌｫﾝﾄ"
    int linePitch = 1710;
};

inline constexpr PageFormatIds kPierPageFormatIds{};

// A page of the sheet: its own tab index, its program's ids and its fields.
class PageFormatPage : public fields::PageLogic {
public:
    PageFormatPage(int ownIndex, const PageFormatIds& ids) : ownIndex_(ownIndex), ids_(ids) {}
    fields::FieldEditor& Fields() override { return fields_; }
    int OwnIndex() const { return ownIndex_; }
    const PageFormatIds& Ids() const { return ids_; }
    // A page's Cancel asks nothing (the cover/contents page overrides it).
    bool OnQueryCancel() override { return true; }

protected:
    fields::FieldEditor fields_;

private:
    int ownIndex_;
    PageFormatIds ids_;
};

// "ﾍﾟｰｼﾞ番号" (dialog 411).
class PageNumberPage : public PageFormatPage {
public:
    static constexpr int kIdOddEven = 1937, kIdPageNumbering = 1939, kIdPosition = 1940;
    static constexpr int kIdFirstPage = 1941, kIdFirstPageSpin = 1942, kIdPagePattern = 1943;
    static constexpr int kIdChapterNumbering = 1944, kIdFirstChapter = 1947, kIdFirstChapterSpin = 1949;
    static constexpr int kIdChapterPattern = 1945;
    static constexpr const char* kFormat = "%5.0f";
    static constexpr std::array<const char*, 6> kPositions{"上－左端", "上－中央", "上－右端",
                                                           "下－左端", "下－中央", "下－右端"};
    // The patterns take at most 30 bytes of their Shift-JIS text.
    static constexpr std::size_t kPatternLimit = 30;
    // Both spins run from -10 to 10000 (the edit's own check then refuses 10000).
    static constexpr int kSpinLower = -10, kSpinUpper = 10000;

    explicit PageNumberPage(const PageFormatIds& ids = kPierPageFormatIds);

    // The check boxes: each takes its controls out of use (disabled) or back.
    void SetPageNumbering(bool on);
    void SetChapterNumbering(bool on);
    // The position combo, the first page number and the page-number pattern.
    bool PageNumberControlsEnabled() const { return pageNumbering != 0; }
    // The first chapter number and the chapter-number pattern.
    bool ChapterControlsEnabled() const { return chapterNumbering != 0; }
    // Takes the number fields of unchecked boxes out of use (after the page showed its values).
    void UpdateFieldsInUse();
    // What a click on a spin (+1 or -1) makes of the shown number, held within the spin's range.
    static std::int32_t Spun(std::int32_t shown, int step);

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
    // The statics beside them with the printer's unprintable margin of that side.
    static constexpr int kIdTopHint = 2061, kIdBottomHint = 2063, kIdLeftHint = 2065, kIdRightHint = 2067;
    static constexpr std::array<int, 4> kMarginIds{kIdTop, kIdBottom, kIdLeft, kIdRight};
    static constexpr std::array<int, 4> kHintIds{kIdTopHint, kIdBottomHint, kIdLeftHint, kIdRightHint};
    static constexpr const char* kFormat = "%10.1f";
    static constexpr double kMinPrintableWidth = 140.0;
    static constexpr double kMinPrintableHeight = 130.0;
    // The margin pictures: 439 top, 442 bottom, 440 left, 441 right, 128 × 112 pixels.
    static constexpr int kPictureWidth = 128, kPictureHeight = 112;

    explicit MarginPage(PageFormatSheetPresenter& sheet, const PageFormatIds& ids = kPierPageFormatIds);
    // The margins' lower bounds are the printer's unprintable margins.
    void SetPaper(const PaperMetrics& paper);
    // After the pending margin passed: the printable width and height, then (the sheet having
    // worked out the minima, message 1031) the top and bottom margins against them; each refusal
    // shows its message and keeps the sheet open.
    bool OnApply() override;

    // "(≧5.0)": the printer's unprintable margin of the side of margin edit `marginId`.
    std::string HintText(int marginId) const;
    // A margin edit got the focus: its picture shows.
    void OnMarginFocused(int marginId);
    // The bitmap of the margin that had the focus last (the top margin before any had it).
    int PictureId() const;
    // The file of a margin or frame picture of either program's sheet; "" for another id.
    static const char* PictureFile(int bitmapId);

    double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0;
    PaperMetrics paper;
    double minTop = 0.0, minBottom = 0.0;  // written by the sheet
    int lastFocused = kIdTop;              // the margin whose picture shows (its edit's id)

private:
    PageFormatSheetPresenter& sheet_;
};

// "ﾍｯﾀﾞ/ﾌｯﾀ" (dialog 413), own tab index 2.
class HeaderFooterPage : public PageFormatPage {
public:
    static constexpr int kIdHeaderPosition = 1952, kIdFooterPosition = 1955;
    static constexpr int kIdHeaderFontName = 2194, kIdHeaderFontSize = 2199, kIdHeaderFontButton = 2197;
    static constexpr int kIdFooterFontName = 2195, kIdFooterFontSize = 2200, kIdFooterFontButton = 2198;
    static constexpr int kIdHeaderDistance = 2193, kIdFooterDistance = 2196;
    static constexpr int kIdHeaderOdd = 1946, kIdFooterOdd = 1948, kIdHeaderEven = 1950, kIdFooterEven = 1951;
    static constexpr const char* kFormat = "%10.1f";
    static constexpr std::array<const char*, 3> kPositions{"左端", "中央", "右端"};
    // The texts take at most 50 bytes of their Shift-JIS text.
    static constexpr std::size_t kTextLimit = 50;
    explicit HeaderFooterPage(const PageFormatIds& ids = kPierPageFormatIds);

    std::int32_t headerPosition = 0, footerPosition = 0;  // 0 left, 1 centre, 2 right
    CUseFontInfo headerFont, footerFont;
    double headerDistance = 0.0, footerDistance = 0.0;
    std::string headerOdd, footerOdd, headerEven, footerEven;
};

// "枠線" (dialog 450).
class FramePage : public PageFormatPage {
public:
    static constexpr int kIdNone = 1192, kIdLines = 1219, kIdBox = 1252;
    static constexpr std::array<int, 3> kStyleIds{kIdNone, kIdLines, kIdBox};
    static constexpr std::array<const char*, 3> kStyleCaptions{"出力しない(&N)", "上限線のみ出力(&L)", "四角枠線(&R)"};
    static constexpr int kIdWidth = 1704, kIdWidthSpin = 1707;
    static constexpr int kWidthLower = 0, kWidthUpper = 100;  // 0.1 mm
    // The frame pictures: 449 none, 447 lines above and below, 445 a box, 123 × 135 pixels.
    static constexpr int kPictureWidth = 123, kPictureHeight = 135;

    static constexpr const char* kWidthFormat = "%.0f";
    explicit FramePage(const PageFormatIds& ids = kPierPageFormatIds);
    void ChooseStyle(int style);
    // The spin's position, held within 0..100.
    void SetWidth(int width);
    int PictureId() const;
    static const char* PictureFile(int bitmapId);

    std::int32_t frameStyle = 0;  // 0 "出力しない(&N)", 1 lines above and below, 2 box
    std::int32_t frameWidth = 0;  // 0.1 mm, 0..100
};

// "ﾌｫﾝﾄ" (dialog 647), own tab index 4.
class FontPage : public PageFormatPage {
public:
    static constexpr int kIdLinePitch = 1710;
    static constexpr const char* kFormat = "%10.1f";
    // One row of the page: its caption and the ids of the font's name, size and button.
    struct FontRow {
        const char* caption;
        int nameId, sizeId, buttonId;
    };
    // The heading fonts 1-3, then the body font ("本文", with the line pitch beside it).
    static constexpr std::array<FontRow, 4> kRows{{{"見出し-1", 1264, 1262, 1260},
                                                   {"見出し-2", 1265, 1267, 1266},
                                                   {"見出し-3", 1268, 1270, 1269},
                                                   {"本文", 1263, 1261, 1259}}};
    explicit FontPage(const PageFormatIds& ids = kPierPageFormatIds);
    // Row 0..2 the heading fonts, 3 the body font.
    CUseFontInfo& FontOf(int row);

    std::array<CUseFontInfo, 3> headingFonts;
    CUseFontInfo bodyFont;
    double linePitch = 12.0;  // points
};

// "表紙/目次" (dialog 648): asks before Cancel once the cover or the contents levels were edited.
class CoverContentsPage : public PageFormatPage {
public:
    static constexpr int kIdCover = 1245, kIdCoverButton = 1247, kIdContents = 1249, kIdContentsButton = 2178;
    static constexpr const char* kCoverCaption = "表紙を出力する(&F)";
    static constexpr const char* kContentsCaption = "目次を出力する(&C)";
    static constexpr const char* kDetailCaption = "詳細...";

    explicit CoverContentsPage(PageFormatSheetPresenter& sheet, const PageFormatIds& ids = kPierPageFormatIds)
        : PageFormatPage(5, ids), sheet_(sheet) {}
    // What the cover layout editor draws the page outline with (the sheet's message 1032).
    void SetPageGeometry(std::int32_t style, double top, double bottom, double left, double right);
    // The cover editor or the contents levels came back with OK.
    void SetChanged() { fields_.SetModified(true); }
    bool IsChanged() const { return fields_.IsModified(); }
    bool OnQueryCancel() override { return fields_.OnCancel(); }

    // "詳細..." of the cover only while the cover page is on, that of the contents likewise.
    bool CoverButtonEnabled() const { return coverPage != 0; }
    bool ContentsButtonEnabled() const { return contentsPages != 0; }
    // 1247: the frame style and margins as they stand now, then the editor on a copy of the working
    // cover; OK takes the edited layout back and marks the page changed. False when it was cancelled.
    bool EditCover(const CoverEditor& editor);
    // 2178: the contents-level dialog on the working list; OK marks the page changed.
    bool EditContentsLevels(const ContentsLevelEditor& editor);

    std::int32_t coverPage = 0, contentsPages = 0;
    CTextElementRoot cover;
    std::vector<CContentsLevelInfo> contentsLevels;
    std::int32_t frameStyle = 0;
    double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0;

private:
    PageFormatSheetPresenter& sheet_;
};
