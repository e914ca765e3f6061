/*
 * Measures a window's font on a client DC of that window and converts the pixels to millimetres by
 * the DC's resolution.
 */
#include "common/graphics/wx/window_font.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <cstdlib>

namespace graphics {

double GetWindowFontHeight(const wxWindow& window, Font* font) {
    wxFont windowFont = window.GetFont();
    if (!windowFont.IsOk()) windowFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxClientDC dc(const_cast<wxWindow*>(&window));
    dc.SetFont(windowFont);
    const int pixels = std::abs(dc.GetCharHeight());
    // 96 stands in when the DC reports no resolution; 16 pixels at 96 per inch are 16 * 25.4 / 96
    // = 4.23 mm.
    const int pixelsPerInch = dc.GetPPI().y > 0 ? dc.GetPPI().y : 96;
    if (font) {
        font->face = windowFont.GetFaceName().utf8_string();
        font->height = pixels;
        font->weight = windowFont.GetNumericWeight();
        font->italic = windowFont.GetStyle() != wxFONTSTYLE_NORMAL;
        font->underline = windowFont.GetUnderlined();
    }
    return pixels * 25.4 / pixelsPerInch;
}

}  // namespace graphics
