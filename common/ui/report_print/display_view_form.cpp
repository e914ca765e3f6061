/*
 * Turns paper sizes into a column of pages in pixels, derives the scroll sizes from it and paints
 * the part in view. Layout must finish before Draw does anything; it leaves its results in m_info
 * and m_scroll, which Draw reads. The driver shares m_info: it reports the page count and flags
 * there during layout, and finds each page's origin there while drawing.
 */
#include "common/ui/report_print/display_view_form.h"

#include <algorithm>
#include <cstdint>

#include "common/graphics/surface/map_mode.h"
#include "common/model/text/design_rounding.h"
#include "common/ui/report_print/display_page_driver.h"
#include "platform/core/checked_integer.h"

namespace report_print {

namespace {
// A4 and its printable area when there is no printer, mm.
constexpr double kA4Width = 210.0, kA4Height = 297.0;
// The printable area is the sheet less the offset on both sides: 210 - 2 x 20 = 170 and 297 - 2 x
// 20 = 257.
constexpr double kA4PrintableWidth = 170.0, kA4PrintableHeight = 257.0, kA4Offset = 20.0;
// The resolution laid out with when the screen reports none.
constexpr int kFallbackPixelsPerInch = 96;

int Truncate(double value) { return platform::TruncateToInteger<int>(value); }
int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }
}  // namespace

void CDisplayViewForm::Layout(graphics::DrawingSurface& surface, const std::optional<PrinterPaper>& printer,
                              DisplayPageDriver* driver) {
    // A long layout lets the toolkit paint meanwhile: the pane shows nothing until it is done.
    m_ready = false;
    // Clears the answers of an earlier layout, so that without a driver, or with one that refuses
    // and sets nothing, the item counts as having no pages.
    m_info.pageCount = 1;
    m_info.hasPages = 0;
    m_info.nothingToPrint = 0;
    m_info.note.clear();
    surface.SetMapMode(graphics::MapMode::Text);
    double mmPerPixel = graphics::GetMillimetresPerLogicalUnit(graphics::MapMode::Text, surface.GetPixelsPerInch());
    // Kept as a flag because mmPerPixel is replaced just below, and the choice of branch still has
    // to know that the screen gave no resolution.
    const bool resolved = mmPerPixel > 0.0;
    if (!resolved)
        mmPerPixel = graphics::GetMillimetresPerLogicalUnit(graphics::MapMode::Text, kFallbackPixelsPerInch);
    const double p = 1.0 / mmPerPixel;

    if (printer && resolved) {
        auto mm = [](double value) { return RoundDesignValue(value, 1); };
        m_info.paperWidth = mm(printer->width);
        m_info.paperHeight = mm(printer->height);
        m_info.printableWidth = mm(printer->printableWidth);
        m_info.printableHeight = mm(printer->printableHeight);
        m_info.leftOffset = mm(printer->left);
        m_info.topOffset = mm(printer->top);
        // The pixel size comes from the rounded millimetres, the same figures the driver gets, and
        // is set before the driver is called with the record.
        m_info.pageWidth = Truncate(m_info.paperWidth * p);
        m_info.pageHeight = Truncate(m_info.paperHeight * p);
        if (driver != nullptr) driver->LayoutDisplayItem(surface, m_info);
    } else {
        m_info.paperWidth = kA4Width;
        m_info.paperHeight = kA4Height;
        m_info.printableWidth = kA4PrintableWidth;
        m_info.printableHeight = kA4PrintableHeight;
        m_info.leftOffset = kA4Offset;
        m_info.topOffset = kA4Offset;
        m_info.pageWidth = Truncate(kA4Width * p);
        m_info.pageHeight = Truncate(kA4Height * p);
    }
    // A driver that found no pages leaves none to scroll through.
    const int pageCount = std::max(m_info.pageCount, 0);

    const int margin = Truncate(kMarginMm * p);
    m_info.columnLeft = margin;
    m_info.columnTop = margin;
    m_info.columnRight = margin + m_info.pageWidth;
    // The product is formed in 64 bits because a long report could overflow an int. Capping the
    // edge at half the int range leaves room for adding offsets later.
    const std::int64_t columnHeight = std::int64_t{m_info.pageHeight} * pageCount;
    m_info.columnBottom = static_cast<int>(std::min<std::int64_t>(margin + columnHeight, INT32_MAX / 2));

    const int width = m_info.pageWidth + 2 * margin;
    const std::int64_t height = std::min<std::int64_t>(columnHeight + 2 * margin, INT32_MAX / 2);
    // At 96 pixels per inch, 29 A4 pages make 29 x 1122 + 74 = 32612 pixels and scroll pixel by
    // pixel; 30 pages make 33734 and need a factor.
    if (height < kScrollLimit) {
        m_scroll.factor = 1;
        m_scroll.total = {width, static_cast<int>(height)};
        // The framework's defaults: a page is a tenth of the total, a line a tenth of a page.
        m_scroll.page = {width / 10, static_cast<int>(height / 10)};
        m_scroll.line = {m_scroll.page.width / 10, m_scroll.page.height / 10};
    } else {
        const int g = static_cast<int>(height / (kScrollLimit - 1) + 1);
        const int line = m_info.pageHeight / (g * 20);
        m_scroll.factor = g;
        m_scroll.total = {width, static_cast<int>(height / g)};
        m_scroll.page = {width / 10 * 10, line * 10};
        m_scroll.line = {width / 10, line};
    }
    m_ready = true;
}

void CDisplayViewForm::DrawNothingToPrint(graphics::DrawingSurface& surface, graphics::Point page) const {
    const graphics::SurfaceStateKeeper keep(surface);
    // The line of a form that has nothing to enter, in the forms' face, 10 mm in from the page's corner.
    const int inset = Truncate(kMarginMm * m_info.pageWidth / std::max(m_info.paperWidth, 1.0));
    // Letters are two fifths of the inset high, but at least 13 pixels. An A4 page 793 pixels wide
    // gives an inset of 37 and a height of 14.
    surface.SetFont(graphics::Font{.face = kNothingToPrintFace, .height = std::max(13, inset * 2 / 5)});
    surface.SetTextColour({0, 0, 0});
    surface.SetTextBackground(std::nullopt);
    surface.DrawText(kNothingToPrint, {page.x + inset, page.y + inset});
}

void CDisplayViewForm::DrawNote(graphics::DrawingSurface& surface, graphics::Point page) const {
    const graphics::SurfaceStateKeeper keep(surface);
    // In the face of the line above, one line under another from the same corner.
    const int inset = Truncate(kMarginMm * m_info.pageWidth / std::max(m_info.paperWidth, 1.0));
    const int height = std::max(13, inset * 2 / 5);
    surface.SetFont(graphics::Font{.face = kNothingToPrintFace, .height = height});
    surface.SetTextColour({0, 0, 0});
    surface.SetTextBackground(std::nullopt);
    int y = page.y + inset;
    // A missing line break counts as the end of the text, and stepping past it ends the loop. For
    // "a\nb" the starts are 0 and 2, then 4 exceeds the size of 3. A trailing break yields one
    // more, empty line.
    for (std::size_t from = 0; from <= m_info.note.size();) {
        const std::size_t end = std::min(m_info.note.find('\n', from), m_info.note.size());
        surface.DrawText(m_info.note.substr(from, end - from), {page.x + inset, y});
        y += height * 3 / 2;
        from = end + 1;
    }
}

void CDisplayViewForm::Draw(graphics::DrawingSurface& surface, graphics::Point scroll, graphics::Size client,
                            DisplayPageDriver* driver) {
    if (!m_ready) return;
    surface.SetMapMode(graphics::MapMode::Text);
    const int sx = scroll.x;
    // Only the vertical position is in scroll units: with a factor of 2, position 100 means 200
    // pixels. From here on, a layout coordinate less sx or sy is a client coordinate.
    const int sy = scroll.y * m_scroll.factor;
    const int cw = client.width, ch = client.height;
    const int left = m_info.columnLeft, right = m_info.columnRight;
    const int top = m_info.columnTop, bottom = m_info.columnBottom;

    // The bands are given by their edges and may overlap in the corners, which does not show as
    // they share one colour.
    if (sy < top) surface.FillRectangle({0, 0, cw, top - sy}, kOutsideColour);
    if (sy + ch > bottom) surface.FillRectangle({0, bottom - sy, cw, ch}, kOutsideColour);
    if (sx < left) surface.FillRectangle({0, 0, left - sx, ch}, kOutsideColour);
    if (sx + cw > right) surface.FillRectangle({right - sx, 0, cw, ch}, kOutsideColour);

    // Clamping makes two opposite edges meet when the column is scrolled out of view, and the test
    // below then ends the drawing.
    const graphics::Rect visible{Clamp(left - sx, 0, cw), Clamp(top - sy, 0, ch), Clamp(right - sx, 0, cw),
                                 Clamp(bottom - sy, 0, ch)};
    if (visible.left >= visible.right || visible.top >= visible.bottom) return;

    const int pageHeight = m_info.pageHeight;
    // The height test also protects the divisions by pageHeight further down.
    if (m_info.hasPages == 0 || pageHeight <= 0) {
        surface.FillRectangle(visible, kEmptyPageColour);
        if (m_info.nothingToPrint != 0)
            DrawNothingToPrint(surface, {left - sx, top - sy});
        else if (!m_info.note.empty())
            DrawNote(surface, {left - sx, top - sy});
        return;
    }
    surface.FillRectangle(visible, kPageColour);
    if (driver == nullptr) return;

    // Pages count from 1. With a top of 37, a page height of 1122, sy 1000 and a client height of
    // 600, first is 963 / 1122 + 1 = 1 and last is 1563 / 1122 + 1 = 2. While the top margin is in
    // view the small negative quotient truncates to 0, which still gives page 1.
    const int first = (sy - top) / pageHeight + 1;
    const int last = std::min(m_info.pageCount, (ch + sy - top) / pageHeight + 1);
    for (int page = first; page <= last; ++page) {
        m_info.originX = left - sx;
        // The origin is negative for a page that begins above the view: in the same example page 1
        // starts at -963 and page 2 at 159. It must be set before the driver is called, as the
        // driver places the page by it.
        m_info.originY = (page - 1) * pageHeight + top - sy;
        if (page > 1) surface.DrawLine({visible.left, m_info.originY}, {visible.right, m_info.originY});
        if (driver->DrawDisplayPage(surface, m_info, page) == 0) break;
    }
}

}  // namespace report_print
