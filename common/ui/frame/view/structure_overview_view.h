#pragma once
// The structure overview in the upper right pane of either program's main window: a scrollable
// drawing of the whole structure from the document's model. It draws in 0.1 mm with y upward
// (MM_LOMETRIC) into a back bitmap of its client size, which one copy puts on the screen, with the
// 28-unit font "ＭＳ ゴシック"; the bitmap is made again after a resize. Every update of the
// document's views repaints it.
//
// Its extent (what the figure is fitted to) follows StructureViewState: 1500 × 1500 after the
// initial update of a new or opened document, unchanged by a form swap, and changed by the
// document's zoom request (1 fit, 2 enlarge, 3 reduce), which the next drawing applies and clears.
// The program's view derives from it and gives the document's swap flag and zoom request and the
// figure.

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/frame/structure_view_state.h"
#include "common/ui/frame/view/pane_view.h"

namespace graphics {
class WxDrawingSurface;
}  // namespace graphics

namespace mainframe {

class StructureOverviewView : public wxScrolledWindow, public PaneView {
public:
    explicit StructureOverviewView(wxWindow* parent);

    // The extent is reset unless the document's swap flag is set; then the view is repainted. A form
    // swapped in (the flag set) changes nothing the overview shows: unless its extent changed, the
    // drawing stays as it is, and a click in the tree does not draw the structure again.
    void OnInitialUpdate() override;
    void OnUpdate(PaneView* sender) override;

    // The extent of the last drawing, 0.1 mm.
    overview::StructExtent Extent() const { return m_state.Extent(); }
    // What the last paint copied to the screen.
    const wxBitmap& BackBuffer() const { return m_back; }
    // The view's resolution, pixels per inch.
    int PixelsPerInch() const;
    // The scroll bars as the first drawing at the present size will set them (the document's zoom
    // request applied to the extent), called before the window is first shown: set during that
    // drawing, they had the pane laid out and drawn again a display frame later.
    void SetFirstScrollSizes();
    // How many times the structure has been drawn into the back bitmap. A paint draws it only when
    // the last drawing is stale (an update of the document, a resize, a scroll, a zoom asked for);
    // otherwise it copies the back bitmap, as when a form swapped in below exposes the pane.
    long FiguresDrawn() const { return m_figuresDrawn; }

protected:
    // Whether a document is attached; without one the pane stays white and nothing is drawn.
    virtual bool HasDocument() const = 0;
    // The document's form-swap flag (1 while a form is swapped in).
    virtual int SwapFlag() const = 0;
    // The document's zoom request, which the drawing applies and clears.
    virtual int& ZoomRequest() = 0;
    // The structure into `box` (the visible part, shifted by the scroll position) at `size`.
    virtual void DrawFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, graphics::Size size) = 0;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // A white bitmap of the client size, made again only after a resize.
    void PrepareBackBuffer();
    // Whether the back bitmap no longer holds what the view would draw now.
    bool DrawingIsStale();
    // The client area in 0.1 mm on a surface of the back bitmap, y upward from its bottom-left
    // corner (the surface's origin set there).
    graphics::Rect MapClientArea(graphics::WxDrawingSurface& surface) const;
    // The structure into the back bitmap at the present extent and scroll position.
    void DrawStructure();
    // The scrollable size of the extent.
    void SetScrollSizes(overview::StructExtent extent);

    overview::StructureViewState m_state;
    wxBitmap m_back;
    bool m_bufferReady = false;
    // What the back bitmap was last drawn with: cleared by every update and resize.
    bool m_drawingValid = false;
    bool m_drawnWithDocument = false;
    wxPoint m_drawnViewStart;
    long m_figuresDrawn = 0;
};

}  // namespace mainframe
