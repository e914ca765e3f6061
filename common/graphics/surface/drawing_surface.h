#pragma once
// The one surface that figures and report writers draw on, whatever lies beneath: a window, a
// printer page, a preview, a bitmap, a PDF page, or the recorder of the tests. Coordinates are
// logical units of the surface's mapping mode; a writer measures its texts on the same surface it
// draws on, so that measuring and drawing cannot disagree.
//
// The surface keeps the drawing state (pen, brush, font, text colour and background, fill mode,
// current position) itself, so that a caller can read what is selected and put it back, as the
// figures do around every pen and font they make. An implementation is told of each change through
// the protected Apply hooks and draws with the state it was last told.
//
// Texts are UTF-8; the surface turns them into the glyphs of its font. Font faces keep the names the
// documents store ("ＭＳ 明朝"); the surface picks the installed face at drawing time
// (`MapFontFace`, font_faces.h).

#include "common/graphics/surface/map_mode.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Left and top inclusive, right and bottom exclusive, as the drawing devices take them. In a mapping
// mode whose y grows upward the top may lie above the bottom in numbers (top > bottom).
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

// The colour values that documents, figure files and the grid keep: 0x00BBGGRR, red in the low
// byte (0x0000FF is red, 0xFF0000 blue). Every such value becomes a colour here, and nowhere else.
constexpr Colour ColourFromRgbValue(std::uint32_t value) {
    return Colour{static_cast<std::uint8_t>(value & 0xFFu), static_cast<std::uint8_t>((value >> 8) & 0xFFu),
                  static_cast<std::uint8_t>((value >> 16) & 0xFFu)};
}
constexpr std::uint32_t ToRgbValue(Colour colour) {
    return static_cast<std::uint32_t>(colour.red) | static_cast<std::uint32_t>(colour.green) << 8 |
           static_cast<std::uint32_t>(colour.blue) << 16;
}

enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

// Lines and outlines. A width of 0 draws one device pixel wide whatever the mapping; broken styles
// are drawn one pixel wide whatever the width.
struct Pen {
    Colour colour;
    int width = 0;  // logical units
    LineStyle style = LineStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class FillStyle { None, Solid };

// The inside of polygons, rectangles, ellipses and chords.
struct Brush {
    Colour colour{255, 255, 255};
    FillStyle style = FillStyle::None;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Which inside a polygon whose edges cross has: alternate (even-odd) or winding (non-zero).
enum class FillMode { Alternate, Winding };

struct Font {
    std::string face;    // "ＭＳ 明朝" and the like, as stored; mapped to an installed face when drawn
    int size = 100;      // tenths of a point; used when height is 0
    int height = 0;      // cell height in logical units (ascent + descent); wins over size when > 0
    int weight = 400;    // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Escapement of the base line in tenths of a degree, as the drawing devices of the documents
    // take it: the base line runs along (cos a, -sin a) in logical units. On a page whose y grows
    // downward (MapMode::Text) 900 writes upward; where y grows upward -900 does.
    int angle = 0;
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

// A picture in memory: width × height pixels, top row first, three bytes (red, green, blue) a pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// A figure file read by the figure-file reader (wmf/metafile.h); playing it issues the surface's own
// drawing calls scaled into a frame.
class Metafile;

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    virtual ~DrawingSurface() = default;

    // ---- the device and its mapping ----
    virtual MapMode GetMapMode() const = 0;
    // Every mode but Text has y growing upward; Isotropic and Anisotropic map as Text (figure files
    // are scaled by their player, not by the device).
    virtual void SetMapMode(MapMode mode) = 0;
    // Where the logical origin lies on the device, in device pixels from its top-left corner.
    virtual Point GetDeviceOrigin() const = 0;
    virtual void SetDeviceOrigin(Point devicePixels) = 0;
    // Vertical resolution of the device the surface measures for.
    virtual int GetPixelsPerInch() const = 0;

    // ---- drawing state: kept here, told to the implementation ----
    void SetPen(const Pen& pen);
    void SetBrush(const Brush& brush);
    void SetFont(const Font& font);
    void SetTextColour(Colour colour);
    // Empty: texts are drawn on a transparent background (the default); else their cells are
    // filled with the colour first.
    void SetTextBackground(std::optional<Colour> colour);
    void SetFillMode(FillMode mode);
    const Pen& GetPen() const { return pen_; }
    const Brush& GetBrush() const { return brush_; }
    const Font& GetFont() const { return font_; }
    Colour GetTextColour() const { return textColour_; }
    std::optional<Colour> GetTextBackground() const { return textBackground_; }
    FillMode GetFillMode() const { return fillMode_; }

    // The current position of MoveTo and LineTo (the line drawn with DrawLine).
    void MoveTo(Point point) { position_ = point; }
    void LineTo(Point point);
    Point GetCurrentPosition() const { return position_; }

    // ---- measuring, with the current font, not turned by its angle ----
    virtual Size GetTextExtent(std::string_view text) const = 0;
    // Empty when the device cannot tell (a caller then falls back to a size of its own).
    virtual std::optional<FontMetrics> GetFontMetrics() const = 0;

    // ---- drawing ----
    // The text with the top-left corner of its first cell at the point, turned about that point by
    // the font's angle.
    virtual void DrawText(std::string_view text, Point topLeft) = 0;
    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawPolyline(std::span<const Point> points) = 0;
    // Closed, outlined with the pen and filled with the brush by the fill mode; likewise the
    // rectangles, ellipses and chords.
    virtual void DrawPolygon(std::span<const Point> points) = 0;
    virtual void DrawRectangle(const Rect& rect) = 0;
    virtual void DrawEllipse(const Rect& bounds) = 0;
    // A part of the ellipse in the bounds, from where the ray from its centre through start meets
    // it to where the ray through end does, counter-clockwise as seen on the page (in every mapping
    // mode). The arc is outlined with the pen; the chord also joins its ends and is filled.
    virtual void DrawArc(const Rect& bounds, Point start, Point end) = 0;
    virtual void DrawChord(const Rect& bounds, Point start, Point end) = 0;
    // The rectangle filled with the colour, without an outline; the pen and brush stay.
    virtual void FillRectangle(const Rect& rect, Colour colour) = 0;
    // The picture stretched onto the rectangle, each target pixel taking the nearest source pixel.
    virtual void DrawBitmap(const Image& image, const Rect& target) = 0;

    // ---- clipping ----
    virtual void SetClipRect(const Rect& rect) = 0;
    virtual void ResetClip() = 0;

    // ---- figure files ----
    // Plays the figure's records scaled into the frame (wmf/metafile_player.h). Drawing state is put
    // back afterwards. The recorder keeps the call, then the calls of the records.
    virtual void PlayMetafile(const Metafile& metafile, const Rect& frame);

protected:
    // Told of every change of the state, after it is kept.
    virtual void ApplyPen(const Pen&) {}
    virtual void ApplyBrush(const Brush&) {}
    virtual void ApplyFont(const Font&) {}
    virtual void ApplyTextColour(Colour) {}
    virtual void ApplyTextBackground(std::optional<Colour>) {}
    virtual void ApplyFillMode(FillMode) {}

private:
    Pen pen_;
    Brush brush_;
    Font font_;
    Colour textColour_;
    std::optional<Colour> textBackground_;
    FillMode fillMode_ = FillMode::Alternate;
    Point position_;
};

// Puts the surface's pen, brush, font, text colour and background and fill mode back as they were
// when it was made, when it goes out of scope: the figures' "select the previous objects again".
class SurfaceStateKeeper {
public:
    explicit SurfaceStateKeeper(DrawingSurface& surface);
    ~SurfaceStateKeeper();
    SurfaceStateKeeper(const SurfaceStateKeeper&) = delete;
    SurfaceStateKeeper& operator=(const SurfaceStateKeeper&) = delete;

private:
    DrawingSurface& surface_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Colour textColour_;
    std::optional<Colour> textBackground_;
    FillMode fillMode_;
};

// Millimetres per logical unit of the surface (GetMillimetresPerLogicalUnit of its mode and
// resolution); 0.0 when it reports no resolution in a pixel mode.
double GetMillimetresPerUnit(const DrawingSurface& surface);

}  // namespace graphics
