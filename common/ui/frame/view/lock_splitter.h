#pragma once
// CLockSplitterWnd: the splitter of the main window's panes. It behaves as the toolkit's splitter
// and, after every release of the left mouse button over it (whether or not the bar moved), tells
// the parent of its parent window with a SplitterReleasedEvent, once the splitter has settled. For
// the inner splitter of the right-hand column that is the main frame, which stores the new division.
//
// A pane is never taken away: dragging the bar to the edge leaves the pane 1 pixel high (the
// smallest height the splitter keeps) instead of unsplitting.
//
// The toolkit's bar costs a theme lookup each time it is drawn, and the splitter drew it at every
// click of the input tree: a paint draws it only when the paint reaches it (the outer splitter is
// painted for the tree's row and the form pane on either side of its bar), and laying out the panes
// again (a form put in the pane) draws it only when its place, length or hover state changed.

#include <wx/event.h>
#include <wx/splitter.h>

namespace mainframe {

wxDECLARE_EVENT(EVT_SPLITTER_RELEASED, wxCommandEvent);

class CLockSplitterWnd : public wxSplitterWindow {
public:
    CLockSplitterWnd(wxWindow* parent, wxWindowID id, long style);

    // The smallest height (width) a pane keeps; a pane at it counts as collapsed.
    static constexpr int kMinimumPane = 1;

protected:
    void DrawSash(wxDC& dc) override;

private:
    void OnLeftUp(wxMouseEvent& event);

    // The bar as last drawn: the same bar drawn again outside a paint changes no pixel.
    struct DrawnSash {
        int position = -1;
        wxSize client;
        bool vertical = false;
        bool hot = false;
        bool operator==(const DrawnSash&) const = default;
    };
    DrawnSash m_drawnSash;
};

}  // namespace mainframe
