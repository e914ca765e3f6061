#pragma once
// The drawing surface on a wxDC: a window's paint or client DC, a memory DC on a bitmap, a printer
// or preview DC. The surface maps logical units onto device pixels itself (the DC's own mapping is
// left as the identity): the mapping mode's unit at the resolution given (the DC's own by default),
// y upward in every mode but Text, the logical origin at the device origin. Font faces map to the
// installed faces (MapFontFace), colours come as they are kept.

#include "common/graphics/surface/drawing_surface.h"

#include <memory>
#include <vector>

class wxDC;
class wxPoint;

namespace graphics {

class WxDrawingSurface : public DrawingSurface {
public:
    // pixelsPerInch 0: the DC's vertical resolution.
    explicit WxDrawingSurface(wxDC& dc, MapMode mode = MapMode::Text, int pixelsPerInch = 0);
    ~WxDrawingSurface() override;

    MapMode GetMapMode() const override { return mode_; }
    void SetMapMode(MapMode mode) override;
    Point GetDeviceOrigin() const override { return origin_; }
    void SetDeviceOrigin(Point devicePixels) override { origin_ = devicePixels; }
    int GetPixelsPerInch() const override { return pixelsPerInch_; }

    Size GetTextExtent(std::string_view text) const override;
    std::optional<FontMetrics> GetFontMetrics() const override;
    void DrawText(std::string_view text, Point topLeft) override;
    void DrawLine(Point from, Point to) override;
    void DrawPolyline(std::span<const Point> points) override;
    void DrawPolygon(std::span<const Point> points) override;
    void DrawRectangle(const Rect& rect) override;
    void DrawEllipse(const Rect& bounds) override;
    void DrawArc(const Rect& bounds, Point start, Point end) override;
    void DrawChord(const Rect& bounds, Point start, Point end) override;
    void FillRectangle(const Rect& rect, Colour colour) override;
    void DrawBitmap(const Image& image, const Rect& target) override;
    void SetClipRect(const Rect& rect) override;
    void ResetClip() override;

    // Logical ↔ device pixels under the present mapping.
    Point ToDevice(Point logical) const;
    Point ToLogical(Point device) const;
    Rect ToDevice(const Rect& logical) const;  // normalised: left < right, top < bottom

protected:
    void ApplyPen(const Pen& pen) override;
    void ApplyBrush(const Brush& brush) override;
    void ApplyFont(const Font& font) override;
    void ApplyTextColour(Colour colour) override;
    void ApplyTextBackground(std::optional<Colour> colour) override;

private:
    double Scale() const { return scale_; }
    int ToLogicalLength(int devicePixels) const;
    std::vector<wxPoint> ToWxDevice(std::span<const Point> points) const;

    wxDC& dc_;
    MapMode mode_;
    int pixelsPerInch_;
    double scale_ = 1.0;  // device pixels per logical unit
    Point origin_;
    struct Saved;
    std::unique_ptr<Saved> saved_;  // the DC's objects before, put back at the end
    struct DeviceFonts;
    std::unique_ptr<DeviceFonts> fonts_;  // the device fonts made on this surface, by font and cell
};

}  // namespace graphics
