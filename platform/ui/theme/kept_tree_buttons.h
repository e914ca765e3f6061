#pragma once
// The trees' fold buttons drawn from pictures kept per size and state.

#include <map>
#include <tuple>

#include <wx/bitmap.h>
#include <wx/renderer.h>

namespace platform {

// Draws a tree's fold button from a picture kept for its size and state, and everything else as
// `toolkit` does. GTK draws each button through a style context made for it and loads the arrow's
// icon again (an SVG drawn anew): some 150,000 instructions a button, at every paint of every row of
// a group, where copying a kept picture costs about a tenth of that. Under the default theme the
// picture is made from the theme's arrow kept here in the theme's colour for the state, as the
// toolkit draws it: the first paint of a tree then loads neither the icon theme nor the SVG loader
// (some 5 ms of each program's start). Under another theme `toolkit` draws it once. The pictures are
// drawn on a clear background, so that a selected row's colour shows round the arrow as it did.
class KeptTreeButtons : public wxDelegateRendererNative {
public:
    explicit KeptTreeButtons(wxRendererNative& toolkit);
    void DrawTreeItemButton(wxWindow* window, wxDC& dc, const wxRect& rect, int flags = 0) override;

private:
    using Key = std::tuple<int, int, int>;  // width, height, state flags
    std::map<Key, wxBitmap> pictures_;
};

// Puts KeptTreeButtons before the toolkit's renderer for the program's life (each program's start).
void InstallKeptTreeButtons();

}  // namespace platform
