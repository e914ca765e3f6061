#pragma once
// The drawing surface of the tests: it draws nothing, keeps every call in order, and measures texts
// from fixed font metrics, so that a figure or a report page can be laid out and checked headless
// to the logical unit.
//
// Measures: a half-width character (ASCII and half-width katakana) is `halfWidth` units wide, any
// other character twice that, as Japanese fonts set them; a text's extent is the sum of its
// characters by the height of the metrics. Fonts do not change the measures.

#include "common/graphics/drawing_surface.h"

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
        GetTextExtent,
        GetFontMetrics,
        DrawText,
        DrawLine,
        DrawPolyline,
        DrawPolygon,
        DrawRectangle,
        DrawEllipse,
        SetClipRect,
        ResetClip,
        PlayMetafile,
    };

    // One call with what it was given; fields that the call does not use keep their defaults.
    struct Call {
        CallKind kind{};
        std::string text;           // measured or drawn text
        std::vector<Point> points;  // text position, line ends, polygon corners
        Rect rect;                  // rectangle, ellipse bounds, clip, metafile frame
        Pen pen;
        Brush brush;
        Font font;
        Colour colour;
        const Metafile* metafile = nullptr;
    };

    // 10-point type on a 96-dpi screen: 16 units high with 3 of external leading, 7 per half-width
    // character.
    static constexpr FontMetrics kDefaultMetrics{16, 13, 3, 2, 3, 7};

    explicit RecordingSurface(MapMode mode = MapMode::Text, int pixelsPerInch = 96,
                              FontMetrics metrics = kDefaultMetrics, int halfWidth = 7);

    // Without metrics GetFontMetrics answers empty, as a device that cannot tell.
    void SetMetricsAvailable(bool available) { metricsAvailable_ = available; }

    const std::vector<Call>& Calls() const { return calls_; }
    // The calls of one kind, in order.
    std::vector<Call> CallsOf(CallKind kind) const;
    void Clear() { calls_.clear(); }

    // Width of a text by the fixed measures.
    int MeasureWidth(std::string_view text) const;

    MapMode GetMapMode() const override { return mode_; }
    int GetPixelsPerInch() const override { return pixelsPerInch_; }
    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void SetTextColour(Colour colour) override;
    Size GetTextExtent(std::string_view text) const override;
    std::optional<FontMetrics> GetFontMetrics() const override;
    void DrawText(std::string_view text, Point topLeft) override;
    void DrawLine(Point from, Point to) override;
    void DrawPolyline(std::span<const Point> points) override;
    void DrawPolygon(std::span<const Point> points) override;
    void DrawRectangle(const Rect& rect) override;
    void DrawEllipse(const Rect& bounds) override;
    void SetClipRect(const Rect& rect) override;
    void ResetClip() override;
    void PlayMetafile(const Metafile& metafile, const Rect& frame) override;

private:
    Call& Record(CallKind kind) const;

    MapMode mode_;
    int pixelsPerInch_;
    FontMetrics metrics_;
    int halfWidth_;
    bool metricsAvailable_ = true;
    // Measuring is const on the surface but still a call the tests may want to see.
    mutable std::vector<Call> calls_;
};

}  // namespace graphics
