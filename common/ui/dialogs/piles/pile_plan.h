#pragma once
// The plan of the footing's base in the pile arrangement dialog, without a toolkit: the scale that
// fits the base onto the canvas (or keeps a pile 3 mm wide), the canvas size, where each pile row is
// drawn, which crossing a click hits, and the scrolling of a canvas larger than the drawing area.
//
// Units are those of the drawing area: 0.1 mm (the LoMetric mapping), y growing upward. The canvas
// spans 0 .. width by 0 .. height with its top-left corner at (0, height); its margins leave room for
// the dimension lines on the left and on top (30 units plus two lines of the drawing font) and 30
// units on the right and at the bottom. Scroll position 0 shows the canvas's top-left corner.

#include "common/graphics/surface/drawing_surface.h"

#include <array>
#include <optional>

namespace piles {

class PileLayout;

// Row i of direction 0 with row j of direction 1.
struct Crossing {
    int row0 = -1;
    int row1 = -1;
    friend bool operator==(const Crossing&, const Crossing&) = default;
};

// What a scroll bar was asked to do.
enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Top, Bottom, ThumbRelease, ThumbTrack, EndScroll };

// One scroll bar of the drawing area: positions 0 .. range (the canvas), page the visible extent.
struct ScrollBar {
    int range = 0;
    int page = 0;
    int position = 0;
    bool enabled = false;
    int LineStep() const;  // the hundredth part of the range, at least 1
    int PageStep() const { return 5 * LineStep(); }
    int MaxPosition() const;  // the canvas's far edge at the area's far edge
    friend bool operator==(const ScrollBar&, const ScrollBar&) = default;
};

class PilePlan {
public:
    static constexpr int kFontHeight = 28;    // the drawing font, 2.8 mm
    static constexpr int kBaseMargin = 30;
    static constexpr int kMaxCanvas = 32000;  // the largest canvas side the device coordinates take
    static constexpr double kPileWidth = 30.0;  // a pile drawn at the preferred scale is 3 mm wide

    // The drawing font's line height (height plus external leading) sets the margins.
    void SetLineHeight(int lineHeight) { lineHeight_ = lineHeight; }
    int LineHeight() const { return lineHeight_; }
    int LeftMargin() const { return kBaseMargin + 2 * lineHeight_; }
    int TopMargin() const { return kBaseMargin + 2 * lineHeight_; }
    int RightMargin() const { return kBaseMargin; }
    int BottomMargin() const { return kBaseMargin; }

    void SetCanvas(int width, int height);
    int CanvasWidth() const { return canvas_[0]; }
    int CanvasHeight() const { return canvas_[1]; }

    // Chooses the scale: per direction the preferred one (a pile 3 mm wide) when the base does not
    // fill the canvas at it and its canvas stays within kMaxCanvas (the canvas then shrinks to the
    // base at that scale plus the margins), else the one that fills the canvas; the smaller of the
    // two directions' scales is used. Places the base's top-left corner at the margins, renews the
    // scroll bars and whether zooming out can help.
    void Fit(const PileLayout& layout);
    // The canvas to two thirds (zoom out) or three halves, at most kMaxCanvas (zoom in), then Fit.
    void ZoomOut(const PileLayout& layout);
    void ZoomIn(const PileLayout& layout);
    // False once both directions are drawn at the preferred scale: zooming out would not shrink.
    bool CanZoomOut() const { return scale_ > 0.0 && !allAtPreferred_; }

    // Logical units per metre; -1 before the first fit.
    double Scale() const { return scale_; }
    // The centre of the base on the canvas.
    graphics::Point Origin() const { return origin_; }
    // Where a row is drawn: x for direction 0, y for direction 1.
    int RowPosition(const PileLayout& layout, int direction, int row) const;
    // The radius of a pile on the drawing (truncated).
    int PileRadius(const PileLayout& layout) const;

    // The crossing hit by a click at the canvas point: of the rows that bracket the click in each
    // direction, the crossing nearest to it whose centre lies within a pile's radius both across and
    // along; none when there is no such crossing.
    std::optional<Crossing> HitTest(const PileLayout& layout, graphics::Point canvas) const;

    // ---- the drawing area and its scroll bars (0 horizontal, 1 vertical) ----
    // The area shows width × height logical units: the pages follow, and a bar whose page covers the
    // canvas goes back to 0 and is disabled.
    void SetVisibleExtent(int width, int height);
    const ScrollBar& Bar(int bar) const { return bars_[bar != 0 ? 1 : 0]; }
    // Line and page steps, the ends, the thumb released at `thumb`; tracking and the end of a scroll
    // change nothing. The position stays within the range. True when it moved.
    bool Scroll(int bar, ScrollAction action, int thumb = 0);

    // A point of the drawing area, in logical units from its top-left corner, on the canvas.
    graphics::Point ToCanvas(int x, int yFromTop) const;
    // What is added to a canvas point to draw it in the area's own units (origin at the area's
    // bottom-left corner, y upward) with the present scroll positions.
    graphics::Point CanvasOffset() const;

private:
    void RenewBars();

    int lineHeight_ = 0;
    std::array<int, 2> canvas_{};
    double scale_ = -1.0;
    bool allAtPreferred_ = true;
    graphics::Point origin_;
    std::array<ScrollBar, 2> bars_{};
};

}  // namespace piles
