#pragma once
// A picture frame of a dialog (a black-framed static area) whose contents are drawn by code on the
// drawing surface in MapMode::LoMetric (0.1 mm a unit, y upward) with the origin at the frame's
// bottom-left corner, as the reinforcement dialogs draw their plans and strips. The draw function
// gets the frame's width and height in those units. `inset` pixels are left free on every side.

#include "common/graphics/surface/drawing_surface.h"

#include <functional>

#include <wx/panel.h>

namespace rebardetail {

class LoMetricPicture : public wxPanel {
public:
    using Draw = std::function<void(graphics::DrawingSurface& surface, int width, int height)>;

    LoMetricPicture(wxWindow* parent, int id, const wxSize& size, Draw draw, int inset = 0);

private:
    void OnPaint(wxPaintEvent& event);

    Draw draw_;
    int inset_;
};

}  // namespace rebardetail
