#pragma once
// CDisplayViewForm: the report pages of the selected result-tree item in the form pane, one below
// the other on a grey background, as they would be printed (the pier's form 446, the abutment's
// 437). The view lays out and scrolls the column of pages; the program's page driver
// (display_page_driver.h) paginates the item and draws each page.
//
// Layout, once, at the initial update: pixels per millimetre p from the screen's resolution; the
// default printer's paper (without a printer A4, 210 x 297 mm, printable 170 x 257 mm, offsets 20
// mm, and no layout: the page area stays empty); the page p x paper, truncated; a margin of 10 mm
// (truncated) around the column. At 96 pixels per inch an A4 page is 793 x 1122 pixels and the
// margin 37. A total height of 32768 pixels or more is scrolled in steps of a factor g = H / 32767 + 1:
// the scroll range is H / g, a line l = page height / (g x 20).
//
// Drawing: dark grey (128) outside the column; the visible part of the column light grey (224) while
// there are no pages, else white with the visible pages drawn by the driver from the first one in
// view, a line between two pages, until the last in view or until the driver answers 0. An item
// whose results are there yet hold no pages (nothing of it to print for the document) shows the light
// grey page of an item not calculated, with the line "※このﾃﾞｰﾀには印刷する内容がありません" 10 mm in
// from its corner.
//
// A screen that reports no resolution would make p infinite and the page height 0 (and the page loop
// divide by it): the view then lays out A4 at 96 pixels per inch without pages, so the page area
// shows light grey.

#include <optional>

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/forms/form_base.h"
#include "common/ui/report_print/display_page_info.h"
#include "common/ui/report_print/printer_paper.h"

namespace report_print {

class DisplayPageDriver;

// The scroll sizes of the view (pixels, or pixels / factor vertically).
struct DisplayScrollSizes {
    int factor = 1;
    graphics::Size total;
    graphics::Size page;  // one page up or down
    graphics::Size line;  // one line up or down
};

class CDisplayViewForm : public forms::CFormBase {
public:
    static constexpr int kMarginMm = 10;
    static constexpr int kScrollLimit = 32768;
    static constexpr graphics::Colour kOutsideColour{128, 128, 128};
    static constexpr graphics::Colour kEmptyPageColour{224, 224, 224};
    static constexpr graphics::Colour kPageColour{255, 255, 255};
    // What the page area says of an item whose results are there but hold nothing to print for the
    // document (a section that none of its cases takes).
    static constexpr const char* kNothingToPrint = "※このﾃﾞｰﾀには印刷する内容がありません";
    static constexpr const char* kNothingToPrintFace = "ＭＳ ゴシック";

    CDisplayViewForm(int formId, forms::FormContextBase& context) : forms::CFormBase(formId, context) {}
    void Display() override {}

    // The initial layout on the screen `surface` (its resolution), with the default printer's paper;
    // the driver (null: none) paginates the selected item.
    void Layout(graphics::DrawingSurface& surface, const std::optional<PrinterPaper>& printer, DisplayPageDriver* driver);
    // Draws the client area of size `client` scrolled to `scroll` (the horizontal position in pixels,
    // the vertical one in scroll units: pixels / factor). Nothing before the layout.
    void Draw(graphics::DrawingSurface& surface, graphics::Point scroll, graphics::Size client,
              DisplayPageDriver* driver);

    bool IsReady() const { return m_ready; }
    const DisplayPageInfo& PageInfo() const { return m_info; }
    const DisplayScrollSizes& Scroll() const { return m_scroll; }
    // The vertical scroll bar's page (its thumb) for a client height: the height in scroll units.
    int VerticalPage(int clientHeight) const { return clientHeight / m_scroll.factor; }

private:
    // The line of an item with nothing to print, on the empty page whose corner lies at `page`.
    void DrawNothingToPrint(graphics::DrawingSurface& surface, graphics::Point page) const;
    // The driver's note of an item without results, line by line from the page's corner.
    void DrawNote(graphics::DrawingSurface& surface, graphics::Point page) const;

    DisplayPageInfo m_info;
    DisplayScrollSizes m_scroll;
    bool m_ready = false;
};

}  // namespace report_print
