#pragma once
// Controls the load dialogs share: a name edit that takes no more than its limit in bytes of the
// Shift-JIS text, and a picture drawn through the drawing surface by the program's own drawings.

#include <cstddef>
#include <functional>
#include <string>

#include <wx/window.h>

class wxTextCtrl;

namespace graphics {
class DrawingSurface;
}

namespace load_dialogs {

// Draws picture `bitmapId` into a surface of `width` × `height` pixels; nothing for a picture it does
// not know. The program hands its drawings to the dialogs (the abutment has pictures of its own).
using PictureDrawer = std::function<void(graphics::DrawingSurface& surface, int bitmapId, int width, int height)>;

// An edit of a name; with a limit it keeps no more than `limitBytes` (a longer text handed in shows
// whole, and OK refuses it).
wxTextCtrl* NewNameEdit(wxWindow* parent, int id, int widthUnits, std::size_t limitBytes);
// Writes the text without the control reporting it as typed.
void SetNameText(wxTextCtrl& edit, const std::string& text);

// A picture of a fixed size drawn on every paint; it takes no focus and tells of a click.
class LoadPicture : public wxWindow {
public:
    LoadPicture(wxWindow* parent, int id, int width, int height, PictureDrawer drawer, int bitmapId = 0);
    void SetBitmapId(int bitmapId);
    int BitmapId() const { return bitmapId_; }
    void SetClickHandler(std::function<void()> handler) { clicked_ = std::move(handler); }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    PictureDrawer drawer_;
    int bitmapId_;
    std::function<void()> clicked_;
};

}  // namespace load_dialogs
