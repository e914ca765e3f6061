#pragma once
// The drawing surface of the tests: it draws nothing, keeps every call in order, and measures texts
// from fixed font metrics, so that a figure or a report page can be laid out and checked headless
// to the logical unit.
//
// Measures: a half-width character (ASCII and half-width katakana) is `halfWidth` units wide, any
// other character twice that, as Japanese fonts set them; a text's extent is the sum of its
// characters by the height of the metrics. Fonts do not change the measures, unless the measures
// are told to follow the font (SetMeasuresFollowFont): a font of height h then sets texts h high
// with half-width characters h / 2 wide.
//
// A figure file played on the recorder is kept as a PlayMetafile call with its frame, followed by
// the calls its records make.

#include "common/graphics/surface/drawing_surface.h"

#include <optional>
#include <string>
#include <vector>

namespace graphics {

class RecordingSurface : public DrawingSurface {
public:
    enum class CallKind {
        SetPen,
        SetBrush,
        SetFont,
        SetTextColour,
        SetTextBackground,
        SetFillMode,
        SetMapMode,
        SetDeviceOrigin,
        GetTextExtent,
        GetFontMetrics,
        DrawText,
        DrawLine,
        DrawPolyline,
        DrawPolygon,
        DrawRectangle,
        DrawEllipse,
        DrawArc,
        DrawChord,
        FillRectangle,
        DrawBitmap,
        SetClipRect,
        ResetClip,
        PlayMetafile,
    };

    // One call with what it was given; fields that the call does not use keep their defaults. A
    // drawing call also keeps the state it drew with (pen, brush, font, text colour, fill mode).
    struct Call {
        CallKind kind{};
        std::string text;           // measured or drawn text
        std::vector<Point> points;  // text position, line ends, polygon corners, arc start and end, origin
        Rect rect;                  // rectangle, ellipse and arc bounds, clip, fill, bitmap target, metafile frame
        Pen pen;
        Brush brush;
        Font font;
        Colour colour;                     // text colour, fill colour
        std::optional<Colour> background;  // text background
        FillMode fillMode = FillMode::Alternate;
        MapMode mapMode = MapMode::Text;
        Size imageSize;                    // the bitmap drawn
    };

    // 10-point type on a 96-dpi screen: 16 units high with 3 of external leading, 7 per half-width
    // character.
    static constexpr FontMetrics kDefaultMetrics{16, 13, 3, 2, 3, 7};

    explicit RecordingSurface(MapMode mode = MapMode::Text, int pixelsPerInch = 96,
                              FontMetrics metrics = kDefaultMetrics, int halfWidth = 7);

    // Without metrics GetFontMetrics answers empty, as a device that cannot tell.
    void SetMetricsAvailable(bool available) { metricsAvailable_ = available; }
    void SetMeasuresFollowFont(bool follow) { measuresFollowFont_ = follow; }

    const std::vector<Call>& Calls() const { return calls_; }
    // The calls of one kind, in order.
    std::vector<Call> CallsOf(CallKind kind) const;
    // The drawing calls (DrawText to DrawBitmap), in order.
    std::vector<Call> DrawingCalls() const;
    void Clear() { calls_.clear(); }

    // Width of a text by the measures in force.
    int MeasureWidth(std::string_view text) const;

    MapMode GetMapMode() const override { return mode_; }
    void SetMapMode(MapMode mode) override;
    Point GetDeviceOrigin() const override { return deviceOrigin_; }
    void SetDeviceOrigin(Point devicePixels) override;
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
    void PlayMetafile(const Metafile& metafile, const Rect& frame) override;

protected:
    void ApplyPen(const Pen& pen) override;
    void ApplyBrush(const Brush& brush) override;
    void ApplyFont(const Font& font) override;
    void ApplyTextColour(Colour colour) override;
    void ApplyTextBackground(std::optional<Colour> colour) override;
    void ApplyFillMode(FillMode mode) override;

private:
    Call& Record(CallKind kind) const;
    // A drawing call with the state it draws with.
    Call& RecordDrawing(CallKind kind);
    FontMetrics Metrics() const;

    MapMode mode_;
    int pixelsPerInch_;
    Point deviceOrigin_;
    FontMetrics metrics_;
    int halfWidth_;
    bool metricsAvailable_ = true;
    bool measuresFollowFont_ = false;
    // Measuring is const on the surface but still a call the tests may want to see.
    mutable std::vector<Call> calls_;
};

}  // namespace graphics
