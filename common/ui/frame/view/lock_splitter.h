#pragma once
// CLockSplitterWnd: the splitter of the main window's panes. It behaves as the toolkit's splitter
// and, after every release of the left mouse button over it (whether or not the bar moved), tells
// the parent of its parent window with a SplitterReleasedEvent, once the splitter has settled. For
// the inner splitter of the right-hand column that is the main frame, which stores the new division.
//
// A pane is never taken away: dragging the bar to the edge leaves the pane 1 pixel high (the
// smallest height the splitter keeps) instead of unsplitting.

#include <wx/event.h>
#include <wx/splitter.h>

namespace mainframe {

wxDECLARE_EVENT(EVT_SPLITTER_RELEASED, wxCommandEvent);

class CLockSplitterWnd : public wxSplitterWindow {
public:
    CLockSplitterWnd(wxWindow* parent, wxWindowID id, long style);

    // The smallest height (width) a pane keeps; a pane at it counts as collapsed.
    static constexpr int kMinimumPane = 1;

private:
    void OnLeftUp(wxMouseEvent& event);
};

}  // namespace mainframe
