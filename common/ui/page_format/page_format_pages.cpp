/*
 * Gives the pages of the page-format sheet their number fields, checks and pictures. Each
 * constructor registers the page's fields under the control ids of the running program, and the
 * field editor then applies the ranges to what is typed. The margin page goes further on OK: it
 * checks the printable area, has the sheet work out the minimum margins from the other pages, and
 * compares its own values with them. The cover page likewise asks the sheet for the current frame
 * and margins before its editor runs, so both depend on the sheet calling back into them.
 */
#include "common/ui/page_format/page_format_pages.h"

#include "common/model/text/design_rounding.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/page_format/page_format_sheet_presenter.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

PaperMetrics ToPageFormatPaper(const std::optional<report_print::PrinterPaper>& printer) {
    if (!printer) return {};
    auto mm = [](double value) { return RoundDesignValue(value, 1); };
    // The braces fill PaperMetrics by position, so the order has to stay width, height, top,
    // bottom, left, right.
    return {mm(printer->width), mm(printer->height), mm(printer->top),
            mm(printer->bottom), mm(printer->left), mm(printer->right)};
}

namespace {

fields::FieldSpec FieldOf(int id, fields::Range range, fields::RangeFamily family, const char* format) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = range;
    setup.family = family;
    setup.format = format;
    return setup;
}

constexpr int kFromToFlags = fields::kLowerClosed | fields::kUpperOpen;

// A margin check that failed: its message, as the margin page words it, and the refusal.
bool Refuse(const char* what, double current, double minimum) {
    // For a printable width of 135 the text reads 135.0mm as the current value and 140.0mm as the
    // minimum. The result is always false, so that OnApply can return the refusal directly.
    const std::string text = std::string(what) + "\n現在値:" + fields::NumberText(MarginPage::kFormat, current) +
                             "mm\n最小値:" + fields::NumberText(MarginPage::kFormat, minimum) + "mm(以上)";
    platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
    return false;
}

}  // namespace

PageNumberPage::PageNumberPage(const PageFormatIds& ids) : PageFormatPage(0, ids) {
    for (auto [id, member] : {std::pair{ids.firstPage, &firstPageNumber}, std::pair{ids.firstChapter, &firstChapterNumber}}) {
        fields_.AddField(FieldOf(id, {-10.0, 10000.0, kFromToFlags}, fields::RangeFamily::B, kFormat), *member);
    }
}

void PageNumberPage::SetPageNumbering(bool on) {
    pageNumbering = on ? 1 : 0;
    UpdateFieldsInUse();
}

void PageNumberPage::SetChapterNumbering(bool on) {
    chapterNumbering = on ? 1 : 0;
    UpdateFieldsInUse();
}

// Follows the two check flags as they stand. Code that assigns the flags directly, as the sheet's
// CopyIn does, has to call this afterwards, since only the two setters do it themselves.
void PageNumberPage::UpdateFieldsInUse() {
    fields_.SetFieldInUse(Ids().firstPage, PageNumberControlsEnabled());
    fields_.SetFieldInUse(Ids().firstChapter, ChapterControlsEnabled());
}

std::int32_t PageNumberPage::Spun(std::int32_t shown, int step) {
    // The sum is formed in long long so that a shown number near the int32 limits cannot overflow
    // before it is clamped: 10000 and +1 stay at 10000, -10 and -1 stay at -10.
    const long long spun = static_cast<long long>(shown) + step;
    return static_cast<std::int32_t>(std::clamp<long long>(spun, kSpinLower, kSpinUpper));
}

MarginPage::MarginPage(PageFormatSheetPresenter& sheet, const PageFormatIds& ids)
    : PageFormatPage(1, ids), lastFocused(ids.margins[0]), sheet_(sheet) {
    for (auto [id, member] : {std::pair{ids.margins[0], &top}, std::pair{ids.margins[1], &bottom},
                              std::pair{ids.margins[2], &left}, std::pair{ids.margins[3], &right}}) {
        fields_.AddField(FieldOf(id, {-1.0, 1000.0, kFromToFlags}, fields::RangeFamily::B, kFormat), *member);
    }
    // SetPaper addresses the fields by id, so it runs after they were added; it replaces the -1.0
    // lower bound given above with that of the current paper.
    SetPaper(paper);
}

void MarginPage::SetPaper(const PaperMetrics& metrics) {
    paper = metrics;
    const std::array<int, 4>& ids = Ids().margins;
    for (auto [id, lower] : {std::pair{ids[0], paper.top}, std::pair{ids[1], paper.bottom},
                             std::pair{ids[2], paper.left}, std::pair{ids[3], paper.right}}) {
        // Only the accepted range changes here. Margins already held are not adjusted to a new
        // paper.
        fields_.SetFieldRange(id, {lower, 1000.0, kFromToFlags});
    }
}

bool MarginPage::OnApply() {
    // The pending field is settled first, because the sums below use the stored margins.
    if (!fields_.OnApply()) return false;
    // On paper 210.0 wide, margins of 40.0 and 35.0 leave 135.0, which is refused; exactly 140.0
    // passes. The default paper of 10000.0 leaves ample room for margins below 1000.0.
    const double width = paper.width - left - right;
    if (width < kMinPrintableWidth) return Refuse("横方向の印刷可能範囲が小さすぎます", width, kMinPrintableWidth);
    const double height = paper.height - top - bottom;
    if (height < kMinPrintableHeight) return Refuse("縦方向の印刷可能範囲が小さすぎます", height, kMinPrintableHeight);
    // Writes minTop and minBottom of this page from what the other pages hold now, so it has to
    // come before the two comparisons.
    sheet_.RecomputeMinimumMargins();
    if (top < minTop) return Refuse("ﾍﾟｰｼﾞ番号/ﾍｯﾀﾞを考慮した上ﾏｰｼﾞﾝが小さすぎます", top, minTop);
    if (bottom < minBottom) return Refuse("ﾍﾟｰｼﾞ番号/ﾌｯﾀを考慮した下ﾏｰｼﾞﾝが小さすぎます", bottom, minBottom);
    return true;
}

std::string MarginPage::HintText(int marginId) const {
    const std::array<int, 4>& ids = Ids().margins;
    // An id that is none of bottom, left or right falls through to the top edge.
    const double edge = marginId == ids[1] ? paper.bottom
                        : marginId == ids[2] ? paper.left
                        : marginId == ids[3] ? paper.right
                                             : paper.top;
    return "(≧" + fields::NumberText(kFormat, edge) + ")";
}

void MarginPage::OnMarginFocused(int marginId) {
    const std::array<int, 4>& ids = Ids().margins;
    // Other ids are ignored, so that the picture stays with the margin that had the focus before.
    if (std::find(ids.begin(), ids.end(), marginId) != ids.end()) lastFocused = marginId;
}

int MarginPage::PictureId() const {
    const std::array<int, 4>& ids = Ids().margins;
    const auto side = std::find(ids.begin(), ids.end(), lastFocused);
    // The pictures are listed in the same order as the margin edits: with the pier's ids, edit
    // 1957 is at index 1 and gives picture 442. An unknown id falls back to the top picture.
    return Ids().marginPictures[side != ids.end() ? static_cast<std::size_t>(side - ids.begin()) : 0];
}

const char* MarginPage::PictureFile(int bitmapId) {
    // The pier's pictures and the abutment's, drawn by tools/draw_page_format_pictures.py.
    static constexpr std::pair<int, const char*> kFiles[] = {
        {439, "bitmaps/page_format_439.png"}, {440, "bitmaps/page_format_440.png"},
        {441, "bitmaps/page_format_441.png"}, {442, "bitmaps/page_format_442.png"},
        {445, "bitmaps/page_format_445.png"}, {447, "bitmaps/page_format_447.png"},
        {449, "bitmaps/page_format_449.png"}, {425, "bitmaps/page_format_425.png"},
        {426, "bitmaps/page_format_426.png"}, {427, "bitmaps/page_format_427.png"},
        {428, "bitmaps/page_format_428.png"}, {436, "bitmaps/page_format_436.png"},
        {437, "bitmaps/page_format_437.png"}, {438, "bitmaps/page_format_438.png"},
    };
    for (const auto& [id, file] : kFiles)
        if (id == bitmapId) return file;
    return "";
}

HeaderFooterPage::HeaderFooterPage(const PageFormatIds& ids) : PageFormatPage(2, ids) {
    // The ids are the class's own constants, since PageFormatIds has no entry for the two
    // distances.
    for (auto [id, member] : {std::pair{kIdHeaderDistance, &headerDistance}, std::pair{kIdFooterDistance, &footerDistance}}) {
        fields_.AddField(FieldOf(id, {0.0, 100.0, fields::kBothClosed}, fields::RangeFamily::Held, kFormat), *member);
    }
}

FramePage::FramePage(const PageFormatIds& ids) : PageFormatPage(3, ids) {
    // Without a typed width no field is registered, and the width is held to its range by SetWidth
    // alone.
    if (ids.frameWidthTyped)
        fields_.AddField(FieldOf(ids.frameWidth, {static_cast<double>(kWidthLower), static_cast<double>(kWidthUpper),
                                                  fields::kBothClosed},
                                 fields::RangeFamily::B, kWidthFormat),
                         frameWidth);
}

void FramePage::ChooseStyle(int style) { frameStyle = std::clamp(style, 0, 2); }

void FramePage::SetWidth(int width) { frameWidth = std::clamp(width, kWidthLower, kWidthUpper); }

// frameStyle may come unchecked from the document, so a value other than 0 or 1 takes the last
// picture instead of indexing past the array.
int FramePage::PictureId() const { return Ids().framePictures[frameStyle == 0 ? 0 : frameStyle == 1 ? 1 : 2]; }

// Margin and frame pictures share one table, kept by the margin page.
const char* FramePage::PictureFile(int bitmapId) { return MarginPage::PictureFile(bitmapId); }

FontPage::FontPage(const PageFormatIds& ids) : PageFormatPage(4, ids) {
    fields_.AddField(FieldOf(ids.linePitch, {3.0, 30.0, fields::kBothClosed}, fields::RangeFamily::Held, kFormat), linePitch);
}

CUseFontInfo& FontPage::FontOf(int row) {
    // A row outside 0..2 gives the body font. The reference is to the page's own font, so a change
    // through it shows up in CopyBack.
    return row >= 0 && row < 3 ? headingFonts[static_cast<std::size_t>(row)] : bodyFont;
}

void CoverContentsPage::SetPageGeometry(std::int32_t style, double topMargin, double bottomMargin, double leftMargin,
                                        double rightMargin) {
    frameStyle = style;
    top = topMargin;
    bottom = bottomMargin;
    left = leftMargin;
    right = rightMargin;
}

bool CoverContentsPage::EditCover(const CoverEditor& editor) {
    // Calling an empty std::function would throw, so a missing editor counts as a cancel.
    if (!editor) return false;
    // The sheet answers by calling SetPageGeometry on this page; without it the block below would
    // carry the style and margins of an earlier call.
    sheet_.PassPageGeometry();
    CoverEditorBlock block;
    block.elements.Copy(cover);
    block.frameStyle = frameStyle;
    block.top = top;
    block.bottom = bottom;
    block.left = left;
    block.right = right;
    // The editor worked on the block's copy, so returning here leaves the cover and the changed
    // mark as they were.
    if (!editor(block)) return false;
    cover.Copy(block.elements);
    SetChanged();
    return true;
}

bool CoverContentsPage::EditContentsLevels(const ContentsLevelEditor& editor) {
    // Here the editor gets the list itself, not a copy. Nothing is restored on false, so an editor
    // that is cancelled must leave the list untouched.
    if (!editor || !editor(contentsLevels)) return false;
    SetChanged();
    return true;
}
