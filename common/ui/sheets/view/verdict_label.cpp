/*
 * Draws a short text as a control of its own: a new text drops the cached best size and requests a
 * repaint, and the paint event hands a buffered context to Draw.
 */
#include "common/ui/sheets/view/verdict_label.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

VerdictLabel::VerdictLabel(wxWindow* parent, wxWindowID id, const wxString& text, int align)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_text(text), m_align(align) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint fills the background itself
    Bind(wxEVT_PAINT, &VerdictLabel::OnPaint, this);
    SetInitialSize();
}

void VerdictLabel::SetLabel(const wxString& text) {
    if (text == m_text) return;
    m_text = text;
    // The control keeps its present size; the new best size counts from the parent's next layout.
    InvalidateBestSize();
    Refresh();
}

wxSize VerdictLabel::DoGetBestClientSize() const {
    // An empty label still reserves room for "OUT"; a 30 x 16 text asks for 38 x 20.
    wxSize size = GetTextExtent(m_text.empty() ? wxString("OUT") : m_text);
    size.x += 8;
    size.y += 4;
    return size;
}

void VerdictLabel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void VerdictLabel::Draw(wxDC& dc) const {
    const wxColour face = GetParent() != nullptr ? GetParent()->GetBackgroundColour()
                                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBackground(wxBrush(IsOnRed() ? wxColour(255, 0, 0) : face));
    dc.Clear();
    dc.SetFont(GetFont());
    // Disabling greys only the text; a red background stays red.
    dc.SetTextForeground(IsEnabled() ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    const wxRect area = wxRect(GetClientSize()).Deflate(2, 0);
    dc.DrawLabel(m_text, area, m_align | wxALIGN_CENTRE_VERTICAL);
}
