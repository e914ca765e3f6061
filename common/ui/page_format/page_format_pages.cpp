#include "common/ui/page_format/page_format_pages.h"

#include "common/ui/fields/field_text.h"
#include "common/ui/page_format/page_format_sheet_presenter.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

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
    const std::string text = std::string(what) + "\n現在値:" + fields::NumberText(MarginPage::kFormat, current) +
                             "mm\n最小値:" + fields::NumberText(MarginPage::kFormat, minimum) + "mm(以上)";
    platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
    return false;
}

}  // namespace

PageNumberPage::PageNumberPage() : PageFormatPage(0) {
    for (auto [id, member] : {std::pair{kIdFirstPage, &firstPageNumber}, std::pair{kIdFirstChapter, &firstChapterNumber}}) {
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

void PageNumberPage::UpdateFieldsInUse() {
    fields_.SetFieldInUse(kIdFirstPage, PageNumberControlsEnabled());
    fields_.SetFieldInUse(kIdFirstChapter, ChapterControlsEnabled());
}

std::int32_t PageNumberPage::Spun(std::int32_t shown, int step) {
    const long long spun = static_cast<long long>(shown) + step;
    return static_cast<std::int32_t>(std::clamp<long long>(spun, kSpinLower, kSpinUpper));
}

MarginPage::MarginPage(PageFormatSheetPresenter& sheet) : PageFormatPage(1), sheet_(sheet) {
    for (auto [id, member] : {std::pair{kIdTop, &top}, std::pair{kIdBottom, &bottom}, std::pair{kIdLeft, &left},
                              std::pair{kIdRight, &right}}) {
        fields_.AddField(FieldOf(id, {-1.0, 1000.0, kFromToFlags}, fields::RangeFamily::B, kFormat), *member);
    }
    SetPaper(paper);
}

void MarginPage::SetPaper(const PaperMetrics& metrics) {
    paper = metrics;
    for (auto [id, lower] : {std::pair{kIdTop, paper.top}, std::pair{kIdBottom, paper.bottom},
                             std::pair{kIdLeft, paper.left}, std::pair{kIdRight, paper.right}}) {
        fields_.SetFieldRange(id, {lower, 1000.0, kFromToFlags});
    }
}

bool MarginPage::OnApply() {
    if (!fields_.OnApply()) return false;
    const double width = paper.width - left - right;
    if (width < kMinPrintableWidth) return Refuse("横方向の印刷可能範囲が小さすぎます", width, kMinPrintableWidth);
    const double height = paper.height - top - bottom;
    if (height < kMinPrintableHeight) return Refuse("縦方向の印刷可能範囲が小さすぎます", height, kMinPrintableHeight);
    sheet_.RecomputeMinimumMargins();
    if (top < minTop) return Refuse("ﾍﾟｰｼﾞ番号/ﾍｯﾀﾞを考慮した上ﾏｰｼﾞﾝが小さすぎます", top, minTop);
    if (bottom < minBottom) return Refuse("ﾍﾟｰｼﾞ番号/ﾌｯﾀを考慮した下ﾏｰｼﾞﾝが小さすぎます", bottom, minBottom);
    return true;
}

std::string MarginPage::HintText(int marginId) const {
    const double edge = marginId == kIdBottom ? paper.bottom
                        : marginId == kIdLeft ? paper.left
                        : marginId == kIdRight ? paper.right
                                               : paper.top;
    return "(≧" + fields::NumberText(kFormat, edge) + ")";
}

void MarginPage::OnMarginFocused(int marginId) {
    if (std::find(kMarginIds.begin(), kMarginIds.end(), marginId) != kMarginIds.end()) lastFocused = marginId;
}

int MarginPage::PictureId() const {
    switch (lastFocused) {
    case kIdBottom: return 442;
    case kIdLeft: return 440;
    case kIdRight: return 441;
    default: return 439;
    }
}

const char* MarginPage::PictureFile(int bitmapId) {
    switch (bitmapId) {
    case 439: return "bitmaps/page_format_439.png";
    case 440: return "bitmaps/page_format_440.png";
    case 441: return "bitmaps/page_format_441.png";
    case 442: return "bitmaps/page_format_442.png";
    default: return "";
    }
}

HeaderFooterPage::HeaderFooterPage() : PageFormatPage(2) {
    for (auto [id, member] : {std::pair{kIdHeaderDistance, &headerDistance}, std::pair{kIdFooterDistance, &footerDistance}}) {
        fields_.AddField(FieldOf(id, {0.0, 100.0, fields::kBothClosed}, fields::RangeFamily::Held, kFormat), *member);
    }
}

void FramePage::ChooseStyle(int style) { frameStyle = std::clamp(style, 0, 2); }

void FramePage::SetWidth(int width) { frameWidth = std::clamp(width, kWidthLower, kWidthUpper); }

int FramePage::PictureId() const { return frameStyle == 0 ? 449 : frameStyle == 1 ? 447 : 445; }

const char* FramePage::PictureFile(int bitmapId) {
    switch (bitmapId) {
    case 445: return "bitmaps/page_format_445.png";
    case 447: return "bitmaps/page_format_447.png";
    case 449: return "bitmaps/page_format_449.png";
    default: return "";
    }
}

FontPage::FontPage() : PageFormatPage(4) {
    fields_.AddField(FieldOf(kIdLinePitch, {3.0, 30.0, fields::kBothClosed}, fields::RangeFamily::Held, kFormat), linePitch);
}

CUseFontInfo& FontPage::FontOf(int row) {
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
    if (!editor) return false;
    sheet_.PassPageGeometry();
    CoverEditorBlock block;
    block.elements.Copy(cover);
    block.frameStyle = frameStyle;
    block.top = top;
    block.bottom = bottom;
    block.left = left;
    block.right = right;
    if (!editor(block)) return false;
    cover.Copy(block.elements);
    SetChanged();
    return true;
}

bool CoverContentsPage::EditContentsLevels(const ContentsLevelEditor& editor) {
    if (!editor || !editor(contentsLevels)) return false;
    SetChanged();
    return true;
}
