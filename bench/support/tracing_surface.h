#pragma once
// A drawing surface that draws on another one and keeps what it drew, in that surface's device
// pixels: the texts with their font, the lines, polylines, polygons and other shapes with their pen
// and brush, the pictures. A benchmark's yardstick draws the same list again by a bare loop of the
// device's own calls (the figure files come in as the lines and texts their records draw).

#include "common/graphics/surface/drawing_surface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zw_bench {

struct DevicePoint {
    double x = 0.0;
    double y = 0.0;
};

enum class DrawnKind { Text, Line, Polyline, Polygon, Ellipse, FillRect, Picture, Clip, ResetClip };

struct Drawn {
    DrawnKind kind{};
    std::vector<DevicePoint> points;  // ends, corners; two corners of an ellipse, fill, picture or clip box
    std::string text;
    std::string family;     // the installed face of a text's font
    double cell = 0.0;      // a text's cell height in device pixels
    int weight = 400;
    int angle = 0;          // tenths of a degree, counter-clockwise on the device
    graphics::Pen pen;      // width in device pixels
    graphics::Brush brush;
    graphics::Colour colour;  // text colour, fill colour
    int pictureIndex = -1;    // into Pictures()
};

// How many of each kind a list holds.
struct DrawnCounts {
    std::size_t texts = 0;
    std::size_t lines = 0;    // lines and polylines
    std::size_t polygons = 0; // polygons, rectangles, chords and ellipses
    std::size_t fills = 0;
    std::size_t pictures = 0;
};
DrawnCounts CountDrawn(const std::vector<Drawn>& drawn);

class TracingSurface : public graphics::DrawingSurface {
public:
    explicit TracingSurface(graphics::DrawingSurface& target);

    const std::vector<Drawn>& Drawing() const { return drawn_; }
    const std::vector<graphics::Image>& Pictures() const { return pictures_; }

    graphics::MapMode GetMapMode() const override { return target_.GetMapMode(); }
    void SetMapMode(graphics::MapMode mode) override { target_.SetMapMode(mode); }
    graphics::Point GetDeviceOrigin() const override { return target_.GetDeviceOrigin(); }
    void SetDeviceOrigin(graphics::Point devicePixels) override { target_.SetDeviceOrigin(devicePixels); }
    int GetPixelsPerInch() const override { return target_.GetPixelsPerInch(); }
    graphics::Size GetTextExtent(std::string_view text) const override { return target_.GetTextExtent(text); }
    std::optional<graphics::FontMetrics> GetFontMetrics() const override { return target_.GetFontMetrics(); }

    void DrawText(std::string_view text, graphics::Point topLeft) override;
    void DrawLine(graphics::Point from, graphics::Point to) override;
    void DrawPolyline(std::span<const graphics::Point> points) override;
    void DrawPolygon(std::span<const graphics::Point> points) override;
    void DrawRectangle(const graphics::Rect& rect) override;
    void DrawEllipse(const graphics::Rect& bounds) override;
    void DrawArc(const graphics::Rect& bounds, graphics::Point start, graphics::Point end) override;
    void DrawChord(const graphics::Rect& bounds, graphics::Point start, graphics::Point end) override;
    void FillRectangle(const graphics::Rect& rect, graphics::Colour colour) override;
    void DrawBitmap(const graphics::Image& image, const graphics::Rect& target) override;
    void SetClipRect(const graphics::Rect& rect) override;
    void ResetClip() override;

protected:
    void ApplyPen(const graphics::Pen& pen) override { target_.SetPen(pen); }
    void ApplyBrush(const graphics::Brush& brush) override { target_.SetBrush(brush); }
    void ApplyFont(const graphics::Font& font) override { target_.SetFont(font); }
    void ApplyTextColour(graphics::Colour colour) override { target_.SetTextColour(colour); }
    void ApplyTextBackground(std::optional<graphics::Colour> colour) override { target_.SetTextBackground(colour); }
    void ApplyFillMode(graphics::FillMode mode) override { target_.SetFillMode(mode); }

private:
    double Scale() const;
    DevicePoint ToDevice(graphics::Point logical) const;
    Drawn& Add(DrawnKind kind, std::span<const graphics::Point> points);
    Drawn& AddArc(DrawnKind kind, const graphics::Rect& bounds, graphics::Point start, graphics::Point end);

    graphics::DrawingSurface& target_;
    std::vector<Drawn> drawn_;
    std::vector<graphics::Image> pictures_;
};

}  // namespace zw_bench
