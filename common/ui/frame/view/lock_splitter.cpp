/*
 * Draws the splitter's bar only where needed and reports left-button releases to the window two
 * levels up. DrawSash compares the bar's present state with m_drawnSash, which is updated only
 * after the toolkit has really drawn. OnLeftUp queues its event instead of calling the target, so
 * the handler reads the sash position after the drag has ended.
 */
#include "common/ui/frame/view/lock_splitter.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>

#include "platform/ui/paint_clip.h"

namespace mainframe {

wxDEFINE_EVENT(EVT_SPLITTER_RELEASED, wxCommandEvent);

CLockSplitterWnd::CLockSplitterWnd(wxWindow* parent, wxWindowID id, long style)
    : wxSplitterWindow(parent, id, wxDefaultPosition, wxDefaultSize, style) {
    SetMinimumPaneSize(kMinimumPane);
    SetSashGravity(0.0);
    Bind(wxEVT_LEFT_UP, &CLockSplitterWnd::OnLeftUp, this);
}

void CLockSplitterWnd::DrawSash(wxDC& dc) {
    const bool painting = dynamic_cast<wxPaintDC*>(&dc) != nullptr;
    const DrawnSash now{GetSashPosition(), GetClientSize(), GetSplitMode() == wxSPLIT_VERTICAL, static_cast<bool>(m_isHot)};
    // A paint goes on even with an unchanged bar, because the exposed pixels need drawing again.
    if (!painting && now == m_drawnSash) return;
    if (IsSplit() && GetSashPosition() > 0 && painting) {
        // The bar's rectangle, with a margin: the toolkit may draw its bar a little wider than the
        // splitter's own sash size.
        constexpr int kMargin = 2;
        const int across = std::max(GetSashSize(), wxRendererNative::Get().GetSplitterParams(this).widthSash);
        const wxSize client = GetClientSize();
        const int from = GetSashPosition() - kMargin;
        // With the sash at 200 and a width of 5, a vertical bar is tested from 198, 9 pixels wide.
        const wxRect bar = GetSplitMode() == wxSPLIT_VERTICAL ? wxRect(from, 0, across + 2 * kMargin, client.y)
                                                              : wxRect(0, from, client.x, across + 2 * kMargin);
        if (!platform::PaintClipMeets(dc, bar)) {
            // The toolkit's DrawSash also draws this border, so skipping that call must not lose
            // it.
            if (HasFlag(wxSP_3DBORDER)) wxRendererNative::Get().DrawSplitterBorder(this, dc, GetClientRect());
            return;
        }
    }
    wxSplitterWindow::DrawSash(dc);
    m_drawnSash = now;
}

void CLockSplitterWnd::OnLeftUp(wxMouseEvent& event) {
    event.Skip();  // the splitter ends its drag first
    wxWindow* parent = GetParent();
    wxWindow* target = parent != nullptr ? parent->GetParent() : nullptr;
    if (target == nullptr) return;
    auto* released = new wxCommandEvent(EVT_SPLITTER_RELEASED, GetId());
    released->SetEventObject(this);
    // The queue takes ownership of the event and deletes it after handling.
    wxQueueEvent(target, released);
}

}  // namespace mainframe
