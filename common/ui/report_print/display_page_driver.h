#pragma once
// What the report preview pane (CDisplayViewForm) asks of a program's report driver: the layout of
// the current result item in result display mode and the drawing of one of its pages. Each program
// answers it from its tab frame; without a driver the pane shows an empty page area.

namespace graphics {
class DrawingSurface;
}

namespace report_print {

struct DisplayPageInfo;

class DisplayPageDriver {
public:
    virtual ~DisplayPageDriver() = default;

    // Lays the current result item out on the paper of the page info and sets its has-pages flag and
    // page count. 0 when not in result display mode or when the print metrics cannot be set up.
    virtual int LayoutDisplayItem(graphics::DrawingSurface& surface, DisplayPageInfo& info) = 0;
    // Draws page `page` (from 1) of the current result item at the page info's origin; 0 stops the
    // caller's page loop.
    virtual int DrawDisplayPage(graphics::DrawingSurface& surface, DisplayPageInfo& info, int page) = 0;
};

}  // namespace report_print
