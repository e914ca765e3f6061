#pragma once
// CBodyStructView: the structure overview in the upper right pane of the main window, a scrollable
// drawing of the whole pier (pier/figures/structure/structure_figure.h) from the document's model.
// It draws in 0.1 mm with y upward (MM_LOMETRIC) into a back bitmap of its client size, which one
// copy puts on the screen, with the 28-unit font "ＭＳ ゴシック"; the bitmap is made again after a
// resize. Every update of the document's views repaints it.
//
// Its extent (what the figure is fitted to) follows StructureViewState: 1500 × 1500 after the
// initial update of a new or opened document, unchanged by a form swap, and changed by the
// document's zoom request (CVelquinDoc::m_nStructViewRequest: 1 fit, 2 enlarge, 3 reduce), which the
// next drawing applies and clears. The zoom commands set the request and update the views.

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "pier/ui/frame/structure_view_state.h"
#include "pier/ui/frame/view/pane_view.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

class CBodyStructView : public wxScrolledWindow, public PaneView {
public:
    explicit CBodyStructView(wxWindow* parent);

    // The document drawn; null while there is none (the pane stays white).
    void SetDocument(CVelquinDoc* document);

    // The extent is reset unless the document's swap flag is set; then the view is repainted.
    void OnInitialUpdate() override;
    void OnUpdate(PaneView* sender) override;

    // The extent of the last drawing, 0.1 mm.
    StructExtent Extent() const { return m_state.Extent(); }
    // What the last paint copied to the screen.
    const wxBitmap& BackBuffer() const { return m_back; }
    // The view's resolution, pixels per inch.
    int PixelsPerInch() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // A white bitmap of the client size, made again only after a resize.
    void PrepareBackBuffer();
    // The structure into the back bitmap at the present extent and scroll position.
    void DrawStructure();
    // The scrollable size of the extent.
    void SetScrollSizes(StructExtent extent);

    CVelquinDoc* m_doc = nullptr;
    StructureViewState m_state;
    wxBitmap m_back;
    bool m_bufferReady = false;
};

}  // namespace pier::ui
