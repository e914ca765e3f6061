#pragma once
// The page the load figures' tests draw on, and what they look for in its calls: a report page in
// MM_TEXT (y downward) at 254 pixels per inch, 10 units to the millimetre, whose fonts set their
// texts as high as the font with half-width characters half as wide (the figures' 8-point font is
// 28 units high: a line height of 28, half-width characters 14 wide, full-width 28). Expected points
// are worked in figure coordinates (y upward from the bottom of the figure's box) and turned into
// the page's by the figure context.

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"

#include <algorithm>
#include <string>
#include <vector>

namespace load_figure_test {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

inline constexpr int kPagePixelsPerInch = 254;
inline constexpr int kFontHeight = 28;

class Page : public RecordingSurface {
public:
    Page() : RecordingSurface(graphics::MapMode::Text, kPagePixelsPerInch) {
        SetMeasuresFollowFont(true);
        graphics::Font font;
        font.face = "ＭＳ ゴシック";
        font.height = kFontHeight;
        SetFont(font);
    }
};

// A figure point on the page.
inline Point At(int x, int y) { return graphics::GetFigureContext().ToSurface(x, y); }

inline bool SameLine(const RecordingSurface::Call& call, Point a, Point b) {
    return (call.points[0] == a && call.points[1] == b) || (call.points[0] == b && call.points[1] == a);
}

// Lines between two figure points (either way round).
inline int CountLines(const RecordingSurface& page, Point a, Point b) {
    const Point pa = At(a.x, a.y), pb = At(b.x, b.y);
    int n = 0;
    for (const auto& call : page.CallsOf(Kind::DrawLine)) n += SameLine(call, pa, pb) ? 1 : 0;
    return n;
}
inline bool HasLine(const RecordingSurface& page, Point a, Point b) { return CountLines(page, a, b) > 0; }

// The pen a line between two figure points was drawn with.
inline graphics::Pen PenOfLine(const RecordingSurface& page, Point a, Point b) {
    const Point pa = At(a.x, a.y), pb = At(b.x, b.y);
    for (const auto& call : page.CallsOf(Kind::DrawLine))
        if (SameLine(call, pa, pb)) return call.pen;
    return {};
}

inline std::vector<RecordingSurface::Call> TextsNamed(const RecordingSurface& page, const std::string& text) {
    std::vector<RecordingSurface::Call> out;
    for (const auto& call : page.CallsOf(Kind::DrawText))
        if (call.text == text) out.push_back(call);
    return out;
}

// Where the one text of that content was drawn (its top-left corner on the page), or (-1, -1).
inline Point TextAt(const RecordingSurface& page, const std::string& text) {
    const auto found = TextsNamed(page, text);
    return found.size() == 1 ? found[0].points[0] : Point{-1, -1};
}

inline std::vector<std::string> AllTexts(const RecordingSurface& page) {
    std::vector<std::string> texts;
    for (const auto& call : page.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    return texts;
}

// The corners of the polygons filled in a colour, on the page.
inline std::vector<std::vector<Point>> PolygonsIn(const RecordingSurface& page, graphics::Colour colour) {
    std::vector<std::vector<Point>> out;
    for (const auto& call : page.CallsOf(Kind::DrawPolygon))
        if (call.brush.style == graphics::FillStyle::Solid && call.brush.colour == colour) out.push_back(call.points);
    return out;
}

inline std::vector<Point> OnPage(std::vector<Point> figurePoints) {
    for (Point& p : figurePoints) p = At(p.x, p.y);
    return figurePoints;
}

}  // namespace load_figure_test
