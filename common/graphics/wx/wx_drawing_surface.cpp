/*
 * Draws logical shapes, texts and pictures on a wxDC. Coordinates pass through ToDevice, which
 * applies the origin, the map mode's scale and y direction, and the rounding to pixels; measured
 * text sizes come back through ToLogicalLength. The Apply methods leave the wx form of a pen,
 * brush, font or colour on the DC, where later drawing finds it. Pen and font depend on the scale,
 * so a new map mode applies both again. The DC's former settings are saved at construction and put
 * back by the destructor, so the DC must outlive the surface.
 */
#include "common/graphics/wx/wx_drawing_surface.h"

#include "common/graphics/surface/arc_geometry.h"
#include "common/graphics/surface/font_faces.h"
#include "common/graphics/surface/text_decoration.h"
#include "platform/core/checked_integer.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/bitmap.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace graphics {

namespace {

// Device pixels beyond this are off every page; the drawing libraries below take no more.
constexpr double kDeviceLimit = 1 << 22;
// A picture stretched beyond this many device pixels is not drawn.
constexpr double kMaxBitmapPixels = 64.0 * 1024 * 1024;

int ClampDevice(double v) {
    // NaN compares false with both limits and would pass through std::clamp, so it is caught
    // first.
    if (std::isnan(v)) return 0;
    return platform::RoundToInteger<int>(std::clamp(v, -kDeviceLimit, kDeviceLimit));
}

wxColour ToWx(Colour c) { return wxColour(c.red, c.green, c.blue); }

// The points on the device.
std::vector<wxPoint> ToWxPoints(std::span<const PointF> points) {
    std::vector<wxPoint> device;
    device.reserve(points.size());
    for (const PointF& p : points) device.emplace_back(ClampDevice(p.x), ClampDevice(p.y));
    return device;
}

wxString ToWxText(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// DashDotDot has no wx style of its own: the user dash draws the pattern that ApplyPen adds to the
// pen.
wxPenStyle ToWxStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Dash: return wxPENSTYLE_SHORT_DASH;
    case LineStyle::Dot: return wxPENSTYLE_DOT;
    case LineStyle::DashDot: return wxPENSTYLE_DOT_DASH;
    case LineStyle::DashDotDot: return wxPENSTYLE_USER_DASH;
    case LineStyle::None: return wxPENSTYLE_TRANSPARENT;
    default: return wxPENSTYLE_SOLID;
    }
}

// The device font whose cell (ascent + descent) is `cell` pixels high: asked once at that pixel size,
// then once more corrected by what the DC reports.
wxFont MakeDeviceFont(wxDC& dc, const Font& font, int cell) {
    cell = std::max(cell, 1);
    const wxString face = ToWxText(MapFontFace(font.face.empty() ? std::string("ＭＳ ゴシック") : font.face));
    const auto make = [&](int pixels) {
        wxFontInfo info(wxSize(0, pixels));
        info.FaceName(face).Italic(font.italic).Underlined(font.underline).Strikethrough(font.strikeOut);
        wxFont made(info);
        // A weight of 0 or less counts as not given and becomes 400; the rest is held to the range
        // 1 to 1000 that wx takes.
        made.SetNumericWeight(std::clamp(font.weight <= 0 ? 400 : font.weight, 1, 1000));
        return made;
    };
    wxFont made = make(cell);
    const wxFont previous = dc.GetFont();
    // The height can be measured only with the font on the DC; the former font goes back below.
    dc.SetFont(made);
    const int reported = dc.GetCharHeight();
    if (reported > 0 && reported != cell) {
        // A font asked for at 20 pixels that reports 25 is made again at 20 * 20 / 25 = 16. The
        // second result is not measured again.
        const int corrected = std::max(1, platform::RoundToInteger<int>(double(cell) * cell / reported));
        made = make(corrected);
    }
    if (previous.IsOk()) dc.SetFont(previous);
    return made;
}

}  // namespace

// A figure turns its dimension texts and sets them upright again, font after font: each device font
// is made (and measured on the DC) once per surface.
struct WxDrawingSurface::DeviceFonts {
    struct Made {
        Font font;  // as made: angle 0, underline and strike-out as the device draws them
        int cell = 0;
        wxFont device;
    };
    // One entry for each distinct font and cell height, kept as long as the surface lives.
    std::vector<Made> made;

    // The reference points into `made`, and a later miss can move the entries, so it must be used
    // at once, as ApplyFont does by handing it to the DC.
    const wxFont& Find(wxDC& dc, Font font, int cell) {
        font.angle = 0;  // the DC turns the text, not the font
        for (const Made& m : made)
            if (m.cell == cell && m.font == font) return m.device;
        made.push_back({font, cell, MakeDeviceFont(dc, font, cell)});
        return made.back().device;
    }
};

struct WxDrawingSurface::Saved {
    wxPen pen;
    wxBrush brush;
    wxFont font;
    wxColour textForeground;
    wxColour textBackground;
    int backgroundMode;
};

WxDrawingSurface::WxDrawingSurface(wxDC& dc, MapMode mode, int pixelsPerInch)
    : dc_(dc), mode_(mode), pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : dc.GetPPI().y) {
    // The resolution must be settled before SetMapMode, which derives the scale from it.
    if (pixelsPerInch_ <= 0) pixelsPerInch_ = 96;
    // Taken before SetMapMode, which already puts the surface's own pen and font on the DC.
    saved_ = std::make_unique<Saved>(Saved{dc.GetPen(), dc.GetBrush(), dc.GetFont(), dc.GetTextForeground(),
                                           dc.GetTextBackground(), dc.GetBackgroundMode()});
    SetMapMode(mode);
    // The surface's defaults on the device: a black pen one pixel wide, no fill, black text on no
    // background, the default font.
    ApplyPen(GetPen());
    ApplyBrush(GetBrush());
    ApplyFont(GetFont());
    ApplyTextColour(GetTextColour());
    ApplyTextBackground(GetTextBackground());
}

WxDrawingSurface::~WxDrawingSurface() {
    dc_.SetPen(saved_->pen);
    dc_.SetBrush(saved_->brush);
    // A DC that came without a valid font keeps the last one set here.
    if (saved_->font.IsOk()) dc_.SetFont(saved_->font);
    dc_.SetTextForeground(saved_->textForeground);
    dc_.SetTextBackground(saved_->textBackground);
    dc_.SetBackgroundMode(saved_->backgroundMode);
}

void WxDrawingSurface::SetMapMode(MapMode mode) {
    mode_ = mode;
    scale_ = GetDevicePixelsPerLogicalUnit(mode, pixelsPerInch_);
    // The negated test catches NaN as well as 0 and negative values. ToLogical and ToLogicalLength
    // divide by scale_, so it must stay above 0.
    if (!(scale_ > 0.0)) scale_ = 1.0;
    // Pen width and font height are in logical units, so their pixel sizes change with the scale;
    // brush and colours do not.
    ApplyPen(GetPen());
    ApplyFont(GetFont());
}

// The origin is in device pixels and is added after scaling. With origin (0, 0), scale 0.5 and y
// upward, (100, 40) becomes (50, -20).
Point WxDrawingSurface::ToDevice(Point logical) const {
    const double ySign = IsYUp(mode_) ? -1.0 : 1.0;
    return {ClampDevice(origin_.x + logical.x * scale_), ClampDevice(origin_.y + ySign * logical.y * scale_)};
}

// Undoes ToDevice up to rounding and clamping; the sign is 1 or -1 and so is its own inverse.
Point WxDrawingSurface::ToLogical(Point device) const {
    const double ySign = IsYUp(mode_) ? -1.0 : 1.0;
    return {platform::RoundToInteger<int>((device.x - origin_.x) / scale_),
            platform::RoundToInteger<int>(ySign * (device.y - origin_.y) / scale_)};
}

Rect WxDrawingSurface::ToDevice(const Rect& logical) const {
    const Point a = ToDevice(Point{logical.left, logical.top});
    const Point b = ToDevice(Point{logical.right, logical.bottom});
    // Sorts the corners, because an upward y or a mirrored rectangle swaps them: at scale 1 and y
    // upward, top 100 and bottom 0 map to -100 and 0. Width and height taken from the result are
    // never negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A length takes neither origin nor y direction, so text sizes come out positive in every map
// mode.
int WxDrawingSurface::ToLogicalLength(int devicePixels) const {
    return platform::RoundToInteger<int>(devicePixels / scale_);
}

void WxDrawingSurface::ApplyPen(const Pen& pen) {
    // Broken lines are drawn one pixel wide whatever their width; so is a pen of width 0 or one
    // that scales to less than a pixel.
    const bool broken = pen.style != LineStyle::Solid && pen.style != LineStyle::None;
    const int width = broken || pen.width <= 0 ? 1 : std::max(1, ClampDevice(pen.width * scale_));
    wxPen device(ToWx(pen.colour), width, ToWxStyle(pen.style));
    if (pen.style == LineStyle::DashDotDot) {
        // Static because wxPen keeps the pointer and does not copy the dashes: the array must live
        // as long as the pen is in use.
        static const wxDash kDashDotDot[] = {6, 2, 1, 2, 1, 2};
        device.SetDashes(static_cast<int>(std::size(kDashDotDot)), kDashDotDot);
    }
    // The default round cap would carry a wide line past its end points by half its width.
    device.SetCap(wxCAP_BUTT);
    dc_.SetPen(device);
}

void WxDrawingSurface::ApplyBrush(const Brush& brush) {
    dc_.SetBrush(brush.style == FillStyle::Solid ? wxBrush(ToWx(brush.colour)) : *wxTRANSPARENT_BRUSH);
}

void WxDrawingSurface::ApplyFont(const Font& font) {
    // A height is the cell in logical units. Without one the size counts, in tenths of a point:
    // size 90 at 96 pixels per inch gives 90 * 96 / 720 = 12 pixels.
    const double cell = font.height > 0 ? font.height * scale_ : font.size * pixelsPerInch_ / 720.0;
    // Upright text draws its underline and strike-out as bars of its own (DrawText).
    Font device = font;
    // Leaving the flags set would draw the lines twice. Clearing them before the lookup also lets
    // plain and underlined upright text share one device font.
    if (font.angle == 0) device.underline = device.strikeOut = false;
    if (!fonts_) fonts_ = std::make_unique<DeviceFonts>();
    dc_.SetFont(fonts_->Find(dc_, device, ClampDevice(cell)));
}

void WxDrawingSurface::ApplyTextColour(Colour colour) { dc_.SetTextForeground(ToWx(colour)); }

void WxDrawingSurface::ApplyTextBackground(std::optional<Colour> colour) {
    if (colour) {
        dc_.SetTextBackground(ToWx(*colour));
        dc_.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    } else {
        // The DC keeps its old background colour; the mode alone stops it from being painted.
        dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    }
}

Size WxDrawingSurface::GetTextExtent(std::string_view text) const {
    const wxSize extent = dc_.GetTextExtent(ToWxText(text));
    return {ToLogicalLength(extent.x), ToLogicalLength(extent.y)};
}

std::optional<FontMetrics> WxDrawingSurface::GetFontMetrics() const {
    const wxFontMetrics m = dc_.GetFontMetrics();
    if (m.height <= 0) return std::nullopt;
    return FontMetrics{ToLogicalLength(m.height),          ToLogicalLength(m.ascent),
                       ToLogicalLength(m.descent),         ToLogicalLength(m.internalLeading),
                       ToLogicalLength(m.externalLeading), ToLogicalLength(m.averageWidth)};
}

void WxDrawingSurface::DrawText(std::string_view text, Point topLeft) {
    const Point at = ToDevice(topLeft);
    // The escapement runs counter-clockwise on a page whose y grows downward; where y grows upward
    // the same number turns the other way on the page.
    const double degrees = GetFont().angle / 10.0 * (IsYUp(mode_) ? -1.0 : 1.0);
    if (degrees != 0.0) {
        // Turned text gets its underline and strike-out from the device font, where ApplyFont left
        // the flags set.
        dc_.DrawRotatedText(ToWxText(text), at.x, at.y, degrees);
        return;
    }
    const wxString wxText = ToWxText(text);
    dc_.DrawText(wxText, at.x, at.y);
    const Font& font = GetFont();
    if (!font.underline && !font.strikeOut) return;
    wxCoord width = 0, height = 0, descent = 0;
    dc_.GetTextExtent(wxText, &width, &height, &descent);
    // The height less the descent is the ascent, the distance from the text's top to its base
    // line.
    const TextDecorationBars bars = DecorationBarsOf(height, height - descent);
    const wxPen pen = dc_.GetPen();
    const wxBrush brush = dc_.GetBrush();
    // Without a pen the bars get no outline that would thicken them; the brush takes the text's
    // colour.
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(dc_.GetTextForeground()));
    // At least one pixel, so that the bars do not vanish with small fonts.
    const int thickness = std::max(1, platform::RoundToInteger<int>(bars.thickness));
    if (font.underline) dc_.DrawRectangle(at.x, at.y + platform::RoundToInteger<int>(bars.underlineTop), width, thickness);
    if (font.strikeOut) dc_.DrawRectangle(at.x, at.y + platform::RoundToInteger<int>(bars.strikeOutTop), width, thickness);
    dc_.SetPen(pen);
    dc_.SetBrush(brush);
}

void WxDrawingSurface::DrawLine(Point from, Point to) {
    const Point a = ToDevice(from), b = ToDevice(to);
    dc_.DrawLine(a.x, a.y, b.x, b.y);
}

std::vector<wxPoint> WxDrawingSurface::ToWxDevice(std::span<const Point> points) const {
    std::vector<wxPoint> device;
    device.reserve(points.size());
    for (const Point& p : points) {
        const Point d = ToDevice(p);
        device.emplace_back(d.x, d.y);
    }
    return device;
}

void WxDrawingSurface::DrawPolyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    const auto device = ToWxDevice(points);
    dc_.DrawLines(static_cast<int>(device.size()), device.data());
}

void WxDrawingSurface::DrawPolygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    const auto device = ToWxDevice(points);
    // The fill mode is not a DC setting here: it is read at each polygon, so changing it needs no
    // Apply method.
    dc_.DrawPolygon(static_cast<int>(device.size()), device.data(), 0, 0,
                    GetFillMode() == FillMode::Winding ? wxWINDING_RULE : wxODDEVEN_RULE);
}

void WxDrawingSurface::DrawRectangle(const Rect& rect) {
    const Rect d = ToDevice(rect);
    dc_.DrawRectangle(d.left, d.top, d.right - d.left, d.bottom - d.top);
}

void WxDrawingSurface::DrawEllipse(const Rect& bounds) {
    const Rect d = ToDevice(bounds);
    dc_.DrawEllipse(d.left, d.top, d.right - d.left, d.bottom - d.top);
}

void WxDrawingSurface::DrawArc(const Rect& bounds, Point start, Point end) {
    // The bounds and both points are mapped first and the arc is flattened in device space, so its
    // points are rounded to pixels only once.
    const auto device = ToWxPoints(FlattenArc(ToDevice(bounds), ToDevice(start), ToDevice(end)));
    if (device.size() < 2) return;
    dc_.DrawLines(static_cast<int>(device.size()), device.data());
}

void WxDrawingSurface::DrawChord(const Rect& bounds, Point start, Point end) {
    const auto device = ToWxPoints(FlattenArc(ToDevice(bounds), ToDevice(start), ToDevice(end)));
    if (device.size() < 2) return;
    // DrawPolygon joins the last point to the first, which gives the chord's straight edge, and
    // fills the shape with the current brush.
    dc_.DrawPolygon(static_cast<int>(device.size()), device.data());
}

void WxDrawingSurface::FillRectangle(const Rect& rect, Colour colour) {
    const Rect d = ToDevice(rect);
    // Pen and brush are put back afterwards, because later shapes rely on finding the tools of the
    // last Apply call on the DC.
    const wxPen pen = dc_.GetPen();
    const wxBrush brush = dc_.GetBrush();
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(ToWx(colour)));
    dc_.DrawRectangle(d.left, d.top, d.right - d.left, d.bottom - d.top);
    dc_.SetPen(pen);
    dc_.SetBrush(brush);
}

void WxDrawingSurface::DrawBitmap(const Image& image, const Rect& target) {
    if (image.IsEmpty() || image.rgb.size() < std::size_t(image.width) * image.height * 3) return;
    const Rect d = ToDevice(target);
    const int width = d.right - d.left, height = d.bottom - d.top;
    // The product is taken in double: with coordinates clamped to 4194304 either way, a side can
    // reach 8388608 pixels, and the area would overflow an int. A target of 8192 by 8192 is
    // exactly at the limit and still drawn.
    if (width <= 0 || height <= 0 || double(width) * height > kMaxBitmapPixels) return;
    // wxImage takes its own copy when handed no static data.
    wxImage picture(image.width, image.height, false);
    std::copy(image.rgb.begin(), image.rgb.begin() + std::ptrdiff_t(image.width) * image.height * 3, picture.GetData());
    // Scaling is skipped when the picture already has the target's size in pixels.
    if (picture.GetWidth() != width || picture.GetHeight() != height) picture.Rescale(width, height, wxIMAGE_QUALITY_NORMAL);
    dc_.DrawBitmap(wxBitmap(picture), d.left, d.top, false);
}

void WxDrawingSurface::SetClipRect(const Rect& rect) {
    const Rect d = ToDevice(rect);
    // SetClippingRegion intersects with the region in force, so the old one must go first;
    // otherwise successive clips could only shrink.
    dc_.DestroyClippingRegion();
    dc_.SetClippingRegion(d.left, d.top, d.right - d.left, d.bottom - d.top);
}

// Removes the DC's whole clipping region, including one set before the surface was made.
void WxDrawingSurface::ResetClip() { dc_.DestroyClippingRegion(); }

}  // namespace graphics
