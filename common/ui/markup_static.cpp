#include "common/ui/markup_static.h"

#include "common/graphics/markup/markup_text.h"
#include "common/graphics/wx/window_font.h"
#include "common/graphics/wx/wx_drawing_surface.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <map>
#include <tuple>

CMarkupStatic::CMarkupStatic(wxWindow* parent, wxWindowID id, const wxString& markup)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_markup(markup) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint fills the background itself
    SetCanFocus(false);                    // no Tab stop
    Bind(wxEVT_PAINT, &CMarkupStatic::OnPaint, this);
    SetInitialSize();
}

void CMarkupStatic::SetLabel(const wxString& markup) {
    m_markup = markup;
    InvalidateBestSize();
    SetInitialSize();
    Refresh();
}

wxString CMarkupStatic::GetPlainText() const {
    graphics::CMarkupText text;
    text.Parse(m_markup.utf8_string());
    return wxString::FromUTF8(text.PlainText());
}

void CMarkupStatic::SetFace(const std::string& face) {
    m_face = face;
    InvalidateBestSize();
    Refresh();
}

void CMarkupStatic::SetTextHeight(double millimetres) {
    m_heightMm = millimetres;
    InvalidateBestSize();
    SetInitialSize();
    Refresh();
}

void CMarkupStatic::TakeFontOf(const wxWindow& window) {
    graphics::Font font;
    const double height = graphics::GetWindowFontHeight(window, &font);
    m_face = font.face;
    SetTextHeight(height);
}

wxVisualAttributes CMarkupStatic::GetDefaultAttributes() const {
    // Every caption is the same kind of widget, so the toolkit's style of one is the style of all;
    // asked of each, it costs a style lookup at every device context made on a caption (three at
    // each measure or paint: its font, its ink and its background).
    static const wxVisualAttributes attributes = wxControl::GetDefaultAttributes();
    return attributes;
}

wxSize CMarkupStatic::DoGetBestClientSize() const {
    // A caption is measured as it is made, as it takes the font of its form and as it takes its
    // text; a form has dozens of them, most with the same few units. The size follows from the
    // markup, the face and the height alone: each is measured on a device context once.
    static std::map<std::tuple<wxString, std::string, double>, wxSize> measured;
    const auto key = std::make_tuple(m_markup, m_face, m_heightMm);
    if (const auto found = measured.find(key); found != measured.end()) return found->second;
    return measured.emplace(key, MeasureOnScreen()).first->second;
}

wxSize CMarkupStatic::MeasureOnScreen() const {
    wxClientDC dc(const_cast<CMarkupStatic*>(this));
    graphics::WxDrawingSurface surface(dc);
    graphics::CMarkupText text;
    text.SetHeight(m_heightMm);
    text.SetFace(m_face);
    if (!text.Parse(m_markup.utf8_string())) return wxSize(1, 1);
    const graphics::Size size = text.Measure(surface);
    return wxSize(std::max(size.width, 1), std::max(size.height, 1));
}

void CMarkupStatic::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    graphics::WxDrawingSurface surface(dc);
    const wxSize client = GetClientSize();
    const graphics::Rect area{0, 0, client.x, client.y};
    surface.SetClipRect(area);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    surface.FillRectangle({-1, -1, client.x + 1, client.y + 1}, graphics::Colour{face.Red(), face.Green(), face.Blue()});
    graphics::CMarkupText text;
    text.SetHeight(m_heightMm);
    text.SetFace(m_face);
    if (text.Parse(m_markup.utf8_string())) {
        const wxColour ink = GetForegroundColour();
        surface.SetTextColour(graphics::Colour{ink.Red(), ink.Green(), ink.Blue()});
        surface.SetTextBackground(std::nullopt);
        text.Draw(surface, area, 0, 0);
    }
    surface.ResetClip();
}
