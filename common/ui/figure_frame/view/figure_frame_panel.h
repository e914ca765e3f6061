#pragma once
// The window of a figure frame (../figure_frame.h): a black frame on white whose inside is drawn by
// a function of the drawing surface and the inside's size. In the frame's own units (0.1 mm, y up,
// the origin at the inside's bottom-left corner, the figure context begun, the frame font
// selected), or in pixels (y down, the origin at the frame window's top-left corner, the function
// given the window's whole client rectangle as its size) for the figures that lay themselves out in
// pixels. Drawing is clipped to the inside, so that the frame stays visible; every paint draws the
// whole figure again (Refresh() after a change of what it shows).

#include "common/graphics/surface/drawing_surface.h"

#include <functional>

#include <wx/panel.h>

namespace figureframe {

class FigureFramePanel : public wxPanel {
public:
    enum class Units { FrameUnits, Pixels };
    using Draw = std::function<void(graphics::DrawingSurface& surface, int width, int height)>;

    FigureFramePanel(wxWindow* parent, int id, const wxSize& size, Draw draw, Units units = Units::FrameUnits);

    void SetDraw(Draw draw) { draw_ = std::move(draw); }

private:
    void OnPaint(wxPaintEvent& event);

    Draw draw_;
    Units units_;
};

}  // namespace figureframe
