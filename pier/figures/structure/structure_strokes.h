#pragma once
// Small drawing helpers of the structure figure in figure coordinates: a polyline drawn one segment
// at a time (MoveTo, LineTo), the pens the figure uses, and a chain of dimensions whose links are
// lengths in metres (DrawFigureDimensionValue with heads at both ends, values of 0 or less left out).

#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/drawing_surface.h"

namespace pier::figures {

inline constexpr graphics::Colour kFigureBlack{0, 0, 0};
inline constexpr graphics::Colour kFigureWhite{255, 255, 255};
// Water (0xFF0000 as documents keep colours) and the ground line (128).
inline constexpr graphics::Colour kFigureWaterBlue{0, 0, 255};
inline constexpr graphics::Colour kFigureGroundRed{128, 0, 0};

// The pens of the figure, black unless told: outlines 0.2 mm, one-pixel solid, dotted, dash-dot.
graphics::Pen OutlinePen(graphics::Colour colour = kFigureBlack);
graphics::Pen ThinPen(graphics::Colour colour = kFigureBlack);
graphics::Pen DottedPen();
graphics::Pen CentreLinePen();

// A polyline in figure coordinates, drawn segment by segment with the surface's current pen.
class FigurePath {
public:
    FigurePath(graphics::DrawingSurface& surface, int x, int y) : surface_(surface), x_(x), y_(y) {}
    void MoveTo(int x, int y) { x_ = x, y_ = y; }
    void LineTo(int x, int y);
    int X() const { return x_; }
    int Y() const { return y_; }

private:
    graphics::DrawingSurface& surface_;
    int x_, y_;
};

// A chain of dimension links: each keeps the free room and text side the link before left.
class DimensionChain {
public:
    // The room a chain starts with, and the chain of heights next to the body, which starts tighter.
    static constexpr int kChainStartRoom = graphics::kFigureChainStartRoom;
    static constexpr int kInnerHeightRoom = 1000;

    explicit DimensionChain(graphics::DrawingSurface& surface, int freeRoom = kChainStartRoom, int horizontal = 1)
        : surface_(surface), free_(freeRoom), horizontal_(horizontal) {}
    // The link of the length (metres) from the point, rightward or upward; nothing when length <= 0.
    // Returns whether it was drawn.
    bool Link(int x, int y, double length);

private:
    graphics::DrawingSurface& surface_;
    int free_;
    int side_ = 0;
    int horizontal_;
};

// An extension line at level y from x1 to x2, or at x from y1 to y2, with the current pen.
void ExtensionAcross(graphics::DrawingSurface& surface, int y, int x1, int x2);
void ExtensionUp(graphics::DrawingSurface& surface, int x, int y1, int y2);

}  // namespace pier::figures
