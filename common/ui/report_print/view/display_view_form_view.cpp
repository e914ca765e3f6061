/*
 * Shows the preview in a child window with its own scroll bars and turns wheel, scroll bar, size
 * and paint events into calls on it. The horizontal position is held in pixels and the vertical
 * one in the preview's scroll units. Wheel and scroll bar moves go through ScrollTo, which leaves
 * the limits to UpdateScrollBars. OnInitialUpdate must lay the preview out first; until then the
 * area is painted plain grey.
 */
#include "common/ui/report_print/view/display_view_form_view.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "common/graphics/wx/wx_drawing_surface.h"

namespace report_print {

namespace {
// Lines scrolled by one notch of the mouse wheel.
constexpr int kWheelLines = 3;
}  // namespace

DisplayViewFormView::DisplayViewFormView(wxWindow* parent, CDisplayViewForm& preview)
    : FormView(parent, preview), m_preview(preview) {
    m_area = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxVSCROLL | wxHSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
    // The toolkit then does not erase the background, which avoids flicker but means that OnPaint
    // has to cover the whole area.
    m_area->SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_area, 1, wxEXPAND);
    SetSizer(sizer);

    m_area->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    // Skipping the event lets the default size handling run too. A new size changes the thumbs and
    // the furthest positions.
    m_area->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        UpdateScrollBars();
    });
    m_area->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        // A positive rotation turns the wheel away from the user and moves up, hence the
        // subtraction. One notch with a line of 28 units moves 84.
        const int notches = event.GetWheelRotation() / std::max(event.GetWheelDelta(), 1);
        ScrollTo(m_scrollX, m_scrollY - notches * kWheelLines * std::max(m_preview.Scroll().line.height, 1));
    });
    for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        m_area->Bind(type, &DisplayViewFormView::OnScroll, this);
}

void DisplayViewFormView::OnInitialUpdate() {
    FormView::OnInitialUpdate();
    // The sizer runs first so that the area has its size when the scroll bars are computed.
    Layout();
    wxClientDC dc(m_area);
    graphics::WxDrawingSurface surface(dc);
    m_preview.Layout(surface, Paper(), Driver());
    m_scrollX = m_scrollY = 0;
    UpdateScrollBars();
    m_area->Refresh();
}

// The furthest position is the total less the thumb, or 0 when everything fits. With a total of
// 16867, a factor of 2 and a client height of 600 the thumb is 300 and the last position 16567,
// which puts the column's end at the bottom of the window.
void DisplayViewFormView::UpdateScrollBars() {
    if (!m_preview.IsReady()) return;
    const DisplayScrollSizes& sizes = m_preview.Scroll();
    const wxSize client = m_area->GetClientSize();
    const int thumbX = std::min(client.x, sizes.total.width);
    const int thumbY = std::min(m_preview.VerticalPage(client.y), sizes.total.height);
    m_scrollX = std::clamp(m_scrollX, 0, std::max(sizes.total.width - thumbX, 0));
    m_scrollY = std::clamp(m_scrollY, 0, std::max(sizes.total.height - thumbY, 0));
    m_area->SetScrollbar(wxHORIZONTAL, m_scrollX, thumbX, sizes.total.width);
    m_area->SetScrollbar(wxVERTICAL, m_scrollY, thumbY, sizes.total.height);
}

void DisplayViewFormView::ScrollTo(int x, int y) {
    m_scrollX = x;
    m_scrollY = y;
    UpdateScrollBars();
    m_area->Refresh();
}

// Bottom asks for the full total, and line or page steps may overshoot; ScrollTo brings both back
// into range. Steps are at least 1, so that a size divided down to 0 still moves the view.
void DisplayViewFormView::OnScroll(wxScrollWinEvent& event) {
    const bool vertical = event.GetOrientation() == wxVERTICAL;
    const DisplayScrollSizes& sizes = m_preview.Scroll();
    int position = vertical ? m_scrollY : m_scrollX;
    const int line = std::max(vertical ? sizes.line.height : sizes.line.width, 1);
    const int page = std::max(vertical ? sizes.page.height : sizes.page.width, 1);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_TOP) position = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM) position = vertical ? sizes.total.height : sizes.total.width;
    else if (type == wxEVT_SCROLLWIN_LINEUP) position -= line;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) position += line;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) position -= page;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) position += page;
    else position = event.GetPosition();
    if (vertical) ScrollTo(m_scrollX, position);
    else ScrollTo(position, m_scrollY);
}

void DisplayViewFormView::OnPaint() {
    // Created before the ready test because a paint handler must always make a wxPaintDC, even
    // when it draws little.
    wxPaintDC dc(m_area);
    if (!m_preview.IsReady()) {
        const graphics::Colour grey = CDisplayViewForm::kOutsideColour;
        dc.SetBackground(wxBrush(wxColour(grey.red, grey.green, grey.blue)));
        dc.Clear();
        return;
    }
    graphics::WxDrawingSurface surface(dc);
    const wxSize client = m_area->GetClientSize();
    // The vertical position is handed over in scroll units; Draw multiplies it by the factor
    // itself.
    m_preview.Draw(surface, {m_scrollX, m_scrollY}, {client.x, client.y}, Driver());
}

}  // namespace report_print
