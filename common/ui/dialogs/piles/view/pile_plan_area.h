#pragma once
// The drawing area of the pile arrangement dialog: a window drawn in 0.1-millimetre units (the
// LoMetric mapping, y upward, the origin at its bottom-left corner) through the drawing surface,
// which tells its clicks and its size in those units, measured from its top-left corner.

#include "common/graphics/surface/drawing_surface.h"

#include <functional>

#include <wx/window.h>

namespace piles {

class PilePlanArea : public wxWindow {
public:
    // The painting in the area's units, clipped to `clip` (the area inset by a pixel).
    using Painter = std::function<void(graphics::DrawingSurface& surface, const graphics::Rect& clip)>;

    PilePlanArea(wxWindow* parent, int id, const wxSize& size);

    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    // A click (twice: the second click of a double click) at a point in the area's units.
    void SetClickHandler(std::function<void(int x, int yFromTop, bool twice)> handler) { clicked_ = std::move(handler); }
    // The area's visible extent changed (units).
    void SetResizeHandler(std::function<void(int width, int height)> handler) { resized_ = std::move(handler); }

    // Pixels as the area's units.
    int ToUnits(int pixels) const;
    graphics::Size VisibleExtent() const;
    // The drawing font's line height in the area's units.
    int MeasureLineHeight();

    // The plan takes no focus: a click leaves the focus where it was.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    double PixelsPerUnit() const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    Painter painter_;
    std::function<void(int, int, bool)> clicked_;
    std::function<void(int, int)> resized_;
};

}  // namespace piles
