#pragma once
// What the main window asks of the report driver (the tab frame's print side, which the report
// framework implements): printing and the print preview of the whole report, and, for the report
// preview pane (CDisplayViewForm), the layout of the selected result item in result display mode and
// the drawing of one of its pages. The tab frame holds the driver; without one, nothing is printed and
// the pane shows an empty page area.

namespace graphics {
class DrawingSurface;
}

namespace pier::ui {

struct DisplayPageInfo;

class ReportDriver {
public:
    virtual ~ReportDriver() = default;

    // The print and preview commands; the document's output mode is 1 (print) or 0 (preview)
    // meanwhile.
    virtual void Print() = 0;
    virtual void PrintPreview() = 0;

    // Lays the current result item out on the paper of the page info and sets its has-pages flag and
    // page count. 0 when not in result display mode or when the print metrics cannot be set up.
    virtual int LayoutDisplayItem(graphics::DrawingSurface& surface, DisplayPageInfo& info) = 0;
    // Draws page `page` (from 1) of the current result item at the page info's origin; 0 stops the
    // caller's page loop.
    virtual int DrawDisplayPage(graphics::DrawingSurface& surface, DisplayPageInfo& info, int page) = 0;
};

}  // namespace pier::ui
