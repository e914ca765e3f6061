#pragma once
// A picture of a structure dialog: a window of the picture's size in pixels that draws it through the
// drawing surface on every paint, and tells where it was clicked (in its own pixels).

#include <functional>

#include <wx/window.h>

namespace graphics {
class DrawingSurface;
}

namespace structure_dialogs {

class PicturePanel : public wxWindow {
public:
    using Drawing = std::function<void(graphics::DrawingSurface&)>;

    PicturePanel(wxWindow* parent, int id, int width, int height, Drawing drawing);

    // The drawing changes (another variant): the next paint draws it.
    void SetDrawing(Drawing drawing);
    // Told of a left click inside the picture, with its position there (a quick second click too).
    void SetClickHandler(std::function<void(int x, int y)> handler) { clicked_ = std::move(handler); }

    // A picture takes no focus: a click on it leaves the focus where the choice puts it.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    Drawing drawing_;
    std::function<void(int, int)> clicked_;
};

}  // namespace structure_dialogs
