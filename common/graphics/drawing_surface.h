#pragma once
// The one surface that figures and report writers draw on, whatever lies beneath: a window, a
// printer page, a preview, a bitmap, or the recorder of the tests. Coordinates are logical units
// of the surface's mapping mode; a writer measures its texts on the same surface it draws on, so
// that measuring and drawing cannot disagree.
//
// Texts are UTF-8; the surface turns them into the glyphs of its font. Sizes of fonts are given in
// tenths of a point, as the report's font settings hold them.

#include "common/graphics/map_mode.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace graphics {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left and top inclusive, right and bottom exclusive, as the drawing devices take them.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

// Lines and outlines. A width of 0 draws one device pixel wide whatever the mapping.
struct Pen {
    Colour colour;
    int width = 0;
    LineStyle style = LineStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class FillStyle { None, Solid };

// The inside of polygons, rectangles and ellipses.
struct Brush {
    Colour colour{255, 255, 255};
    FillStyle style = FillStyle::None;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string face;     // "ＭＳ 明朝" and the like; the surface finds the nearest installed face
    int size = 100;       // tenths of a point
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int angle = 0;        // of the base line, tenths of a degree counter-clockwise
    friend bool operator==(const Font&, const Font&) = default;
};

// Measures of the current font in logical units.
struct FontMetrics {
    int height = 0;           // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;  // room for accents inside the height
    int externalLeading = 0;  // extra room the font asks for between lines
    int averageCharWidth = 0;
    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

// A figure file read by the figures' metafile reader; playing it issues the surface's own drawing
// calls scaled into a frame.
class Metafile;

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // ---- the device ----
    virtual MapMode GetMapMode() const = 0;
    // Vertical resolution of the device the surface measures for.
    virtual int GetPixelsPerInch() const = 0;

    // ---- drawing state ----
    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual void SetTextColour(Colour colour) = 0;

    // ---- measuring, with the current font ----
    virtual Size GetTextExtent(std::string_view text) const = 0;
    // Empty when the device cannot tell (a caller then falls back to a size of its own).
    virtual std::optional<FontMetrics> GetFontMetrics() const = 0;

    // ---- drawing ----
    // The text with its top left corner at the point.
    virtual void DrawText(std::string_view text, Point topLeft) = 0;
    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawPolyline(std::span<const Point> points) = 0;
    // Closed, outlined with the pen and filled with the brush; likewise rectangles and ellipses.
    virtual void DrawPolygon(std::span<const Point> points) = 0;
    virtual void DrawRectangle(const Rect& rect) = 0;
    virtual void DrawEllipse(const Rect& bounds) = 0;

    // ---- clipping ----
    virtual void SetClipRect(const Rect& rect) = 0;
    virtual void ResetClip() = 0;

    // ---- figure files ----
    virtual void PlayMetafile(const Metafile& metafile, const Rect& frame) = 0;
};

}  // namespace graphics
