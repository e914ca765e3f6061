/*
 * Turns a plain window into a drawing surface in 0.1-millimetre units and passes paints, clicks
 * and size changes to handlers set by the owner; an event whose handler is unset is still
 * processed, without the call. Painting measures y upward from the bottom edge, while clicks are
 * reported downward from the top, so an owner comparing the two must convert with the visible
 * height.
 */
#include "common/ui/dialogs/piles/view/pile_plan_area.h"

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/dialogs/piles/pile_plan_drawing.h"

#include <cmath>

#include <wx/dcclient.h>
#include "platform/core/checked_integer.h"

namespace piles {

PilePlanArea::PilePlanArea(wxWindow* parent, int id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE) {
    SetMinSize(size);
    // With this style the background is not erased beforehand, so OnPaint has to cover the whole
    // client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PilePlanArea::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &PilePlanArea::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &PilePlanArea::OnMouse, this);
    Bind(wxEVT_SIZE, &PilePlanArea::OnSize, this);
}

// Gives the scale from the vertical resolution, for both axes. At 96 pixels per inch a unit is
// 96/254, about 0.378 pixel, so 100 pixels come to about 265 units. The fallbacks keep ToUnits
// from dividing by zero.
double PilePlanArea::PixelsPerUnit() const {
    wxClientDC dc(const_cast<PilePlanArea*>(this));
    int ppi = dc.GetPPI().y;
    if (ppi <= 0) ppi = 96;
    const double perUnit = graphics::GetDevicePixelsPerLogicalUnit(graphics::MapMode::LoMetric, ppi);
    return perUnit > 0.0 ? perUnit : 1.0;
}

int PilePlanArea::ToUnits(int pixels) const { return platform::RoundToInteger<int>(pixels / PixelsPerUnit()); }

graphics::Size PilePlanArea::VisibleExtent() const {
    const wxSize client = GetClientSize();
    return {ToUnits(client.x), ToUnits(client.y)};
}

int PilePlanArea::MeasureLineHeight() {
    wxClientDC dc(this);
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric);
    return MeasurePlanLineHeight(surface);
}

void PilePlanArea::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::LoMetric);
    // Moves the origin from the top-left to the bottom-left corner; with y upward, the visible
    // part then has positive coordinates.
    surface.SetDeviceOrigin({0, client.y});
    const graphics::Point bottomLeft = surface.ToLogical({1, client.y - 1});
    const graphics::Point topRight = surface.ToLogical({client.x - 1, 1});
    // With y upward the top edge has the larger y, so it is taken from topRight and the bottom
    // from bottomLeft.
    const graphics::Rect clip{bottomLeft.x, topRight.y, topRight.x, bottomLeft.y};
    surface.FillRectangle({0, surface.ToLogical({0, 0}).y, surface.ToLogical({client.x, 0}).x, 0}, {255, 255, 255});
    if (painter_) painter_(surface, clip);
}

void PilePlanArea::OnMouse(wxMouseEvent& event) {
    event.Skip();
    // A double click arrives as a left-down first and then as a double click, so the handler runs
    // for both, with false and then true.
    if (clicked_) clicked_(ToUnits(event.GetX()), ToUnits(event.GetY()), event.GetEventType() == wxEVT_LEFT_DCLICK);
}

void PilePlanArea::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (resized_) {
        const graphics::Size extent = VisibleExtent();
        resized_(extent.width, extent.height);
    }
    Refresh();
}

}  // namespace piles
