/*
 * Paints a white panel and hands the injected draw function a logical surface whose origin is the
 * bottom-left corner of the inset area. The size is worked out at each paint, so the drawing
 * follows the panel's current client area.
 */
#include "common/ui/dialogs/rebar_detail/view/lometric_picture.h"

#include "common/graphics/wx/wx_drawing_surface.h"

#include <wx/dcclient.h>

namespace rebardetail {

LoMetricPicture::LoMetricPicture(wxWindow* parent, int id, const wxSize& size, Draw draw, int inset)
    : wxPanel(parent, id, wxDefaultPosition, size, wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE),
      draw_(std::move(draw)),
      inset_(inset) {
    SetMinSize(size);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LoMetricPicture::OnPaint, this);
}

void LoMetricPicture::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize client = GetClientSize();
    const int width = client.x - 2 * inset_;
    const int height = client.y - 2 * inset_;
    // A panel no larger than its two insets stays white.
    if (width <= 0 || height <= 0 || !draw_) return;
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric);
    surface.SetDeviceOrigin({inset_, inset_ + height});
    // The device origin has to be set before this conversion, which turns the area's top-right
    // pixel into its width and height in logical units.
    const graphics::Point corner = surface.ToLogical(graphics::Point{inset_ + width, inset_});
    draw_(surface, corner.x, corner.y);
}

}  // namespace rebardetail
