#include "common/ui/frame/view/structure_overview_view.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

#include "common/graphics/wx/wx_drawing_surface.h"
#include "platform/core/checked_integer.h"

namespace mainframe {

namespace {

// Pixels scrolled by a click on a scroll bar's arrow.
constexpr int kScrollLine = 10;
// The view's font: 2.8 mm, as the structure figure's texts and paddings are measured by it.
constexpr int kViewFontHeight = 28;
constexpr const char* kViewFontFace = "ＭＳ ゴシック";
constexpr double kTenthsOfMmPerInch = 254.0;

}  // namespace

StructureOverviewView::StructureOverviewView(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    SetScrollRate(kScrollLine, kScrollLine);
    Bind(wxEVT_PAINT, &StructureOverviewView::OnPaint, this);
    Bind(wxEVT_SIZE, &StructureOverviewView::OnSize, this);
}

int StructureOverviewView::PixelsPerInch() const {
    const int ppi = GetDPI().y;
    return ppi > 0 ? ppi : 96;
}

void StructureOverviewView::OnInitialUpdate() {
    const bool swapping = HasDocument() && SwapFlag() != 0;
    const bool extentChanged = HasDocument() && m_state.OnInitialUpdate(SwapFlag());
    if (extentChanged) SetScrollSizes(m_state.Extent());
    if (swapping && !extentChanged) return;
    OnUpdate(nullptr);
}

void StructureOverviewView::OnUpdate(PaneView* /*sender*/) {
    m_drawingValid = false;
    Refresh();
}

void StructureOverviewView::SetScrollSizes(overview::StructExtent extent) {
    const double pixels = PixelsPerInch() / kTenthsOfMmPerInch;
    const wxSize size(platform::RoundToInteger<int>(extent.width * pixels),
                      platform::RoundToInteger<int>(extent.height * pixels));
    if (GetVirtualSize() != size) SetVirtualSize(size);
}

void StructureOverviewView::OnSize(wxSizeEvent& event) {
    event.Skip();
    m_bufferReady = false;
    Refresh();
}

void StructureOverviewView::PrepareBackBuffer() {
    if (m_bufferReady) return;
    const wxSize client = GetClientSize();
    m_back = wxBitmap(std::max(client.x, 1), std::max(client.y, 1));
    wxMemoryDC memory(m_back);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    m_bufferReady = true;
    m_drawingValid = false;
}

bool StructureOverviewView::DrawingIsStale() {
    if (!m_drawingValid || m_drawnWithDocument != HasDocument()) return true;
    if (!HasDocument()) return false;
    return ZoomRequest() != overview::kStructZoomNone || GetViewStart() != m_drawnViewStart;
}

graphics::Rect StructureOverviewView::MapClientArea(graphics::WxDrawingSurface& surface) const {
    const wxSize client = GetClientSize();
    // 0.1 mm, y upward from the client area's bottom-left corner.
    surface.SetDeviceOrigin({0, client.y});
    const graphics::Point topRight = surface.ToLogical({client.x, 0});
    return {0, topRight.y, topRight.x, 0};
}

void StructureOverviewView::SetFirstScrollSizes() {
    if (!HasDocument()) return;
    PrepareBackBuffer();
    wxMemoryDC memory(m_back);
    graphics::WxDrawingSurface surface(memory, graphics::MapMode::LoMetric, PixelsPerInch());
    const graphics::Rect area = MapClientArea(surface);
    // The extent the first drawing will take at this size, the zoom request left for that drawing
    // to apply and clear: a window given another size before it is drawn is fitted to that one.
    SetScrollSizes(overview::ApplyStructZoom(m_state.Extent(), ZoomRequest(), {area.right, area.top - area.bottom}));
}

void StructureOverviewView::DrawStructure() {
    m_drawingValid = true;
    m_drawnWithDocument = HasDocument();
    wxMemoryDC memory(m_back);
    const int ppi = PixelsPerInch();
    graphics::WxDrawingSurface surface(memory, graphics::MapMode::LoMetric, ppi);
    const graphics::Rect area = MapClientArea(surface);
    surface.FillRectangle(area, {255, 255, 255});
    if (!HasDocument()) return;

    const overview::StructExtent extent = m_state.PrepareDrawing(ZoomRequest(), {area.right, area.top - area.bottom});
    SetScrollSizes(extent);
    // The drawing moves left and up by the scroll position.
    int unitsX = 0, unitsY = 0, lineX = 0, lineY = 0;
    GetViewStart(&unitsX, &unitsY);
    m_drawnViewStart = wxPoint(unitsX, unitsY);
    GetScrollPixelsPerUnit(&lineX, &lineY);
    const double tenths = kTenthsOfMmPerInch / ppi;
    const int shiftX = platform::RoundToInteger<int>(unitsX * lineX * tenths);
    const int shiftY = platform::RoundToInteger<int>(unitsY * lineY * tenths);
    const graphics::Rect shifted{area.left - shiftX, area.top + shiftY, area.right - shiftX, area.bottom + shiftY};

    graphics::Font font;
    font.face = kViewFontFace;
    font.height = kViewFontHeight;
    font.weight = 400;
    surface.SetFont(font);
    DrawFigure(surface, shifted, {extent.width, extent.height});
    ++m_figuresDrawn;
}

void StructureOverviewView::OnPaint(wxPaintEvent& /*event*/) {
    wxPaintDC screen(this);
    PrepareBackBuffer();
    if (DrawingIsStale()) DrawStructure();
    const wxSize client = GetClientSize();
    // The pane collapsed to nothing: a copy of no height would scale the window's drawing by zero.
    if (client.x <= 0 || client.y <= 0) return;
    wxMemoryDC memory(m_back);
    screen.Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}

}  // namespace mainframe
