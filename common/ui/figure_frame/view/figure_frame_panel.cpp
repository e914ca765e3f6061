/*
 * Paints a bordered white panel by calling a supplied draw function on a clipped surface, in
 * either pixels or 0.1 mm units. Each paint derives the sizes anew from the client area, so a
 * resize needs no stored layout.
 */
#include "common/ui/figure_frame/view/figure_frame_panel.h"

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/figure_frame/figure_frame.h"

#include <wx/dcclient.h>

namespace figureframe {

FigureFramePanel::FigureFramePanel(wxWindow* parent, int id, const wxSize& size, Draw draw, Units units)
    : wxPanel(parent, id, wxDefaultPosition, size, wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE),
      draw_(std::move(draw)),
      units_(units) {
    SetMinSize(size);
    // With this style the toolkit erases nothing beforehand, so OnPaint has to clear the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &FigureFramePanel::OnPaint, this);
}

void FigureFramePanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize client = GetClientSize();
    const int inset = kFrameInsetPixels;
    const int width = client.x - 2 * inset;
    const int height = client.y - 2 * inset;
    // The white background is already there, so a panel too small or without a draw function shows
    // just an empty frame.
    if (width <= 0 || height <= 0 || !draw_) return;
    dc.SetClippingRegion(inset, inset, width, height);
    if (units_ == Units::Pixels) {
        graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text);
        draw_(surface, client.x, client.y);
        return;
    }
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric);
    // Puts the origin on the inside's bottom edge: a client height of 102 gives an inside of 100
    // and a device y of 101.
    surface.SetDeviceOrigin({inset, inset + height});
    const graphics::Size inside = FrameInsideUnits(client.x, client.y, surface.GetPixelsPerInch());
    BeginFrameFigure(surface);
    draw_(surface, inside.width, inside.height);
}

}  // namespace figureframe
