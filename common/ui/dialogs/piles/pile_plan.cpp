/*
 * Scales a pile layout onto a canvas, places its rows there and turns clicks back into crossings.
 * Fit settles the scale, canvas size, origin and scroll ranges together, and the drawing and
 * hit-test methods read them, so Fit must run again after the canvas, the line height or the
 * layout's size changes. A click passes through ToCanvas, which adds the scroll positions, before
 * HitTest compares it with the rows.
 */
#include "common/ui/dialogs/piles/pile_plan.h"

#include "common/graphics/surface/coordinates.h"
#include "common/ui/dialogs/piles/pile_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace piles {

using graphics::SaturateCoordinate;
using graphics::ToCoordinate;

// Below a range of 100 the division gives 0, which would leave the bar stuck; a range of 3200
// steps by 32.
int ScrollBar::LineStep() const { return std::max(1, range / 100); }

// Never negative, so it can serve as the upper bound of a clamp that starts at 0.
int ScrollBar::MaxPosition() const { return std::max(0, range - page); }

void PilePlan::SetCanvas(int width, int height) {
    canvas_[0] = std::clamp(width, 0, kMaxCanvas);
    canvas_[1] = std::clamp(height, 0, kMaxCanvas);
}

void PilePlan::Fit(const PileLayout& layout) {
    const double diameter = layout.Diameter();
    // A 1 m pile gives 30 units per metre; -1 marks that there is no preferred scale and makes
    // both directions fill the canvas.
    const double preferred = diameter > 0.0 ? kPileWidth / diameter : -1.0;
    allAtPreferred_ = true;
    std::array<double, 2> chosen{};
    for (int direction = 0; direction < 2; ++direction) {
        const double extent = layout.Extent(direction);
        double lo = -extent / 2.0;
        double hi = extent / 2.0;
        const int rows = layout.RowCount(direction);
        // Rows outside the base widen the span. Only the first and last are read, which relies on
        // coordinates ascending with the row index.
        if (rows > 0) {
            lo = std::min(lo, layout.RowCoordinate(direction, 0));
            hi = std::max(hi, layout.RowCoordinate(direction, rows - 1));
        }
        const double span = hi - lo;
        const int margins = direction == 0 ? LeftMargin() + RightMargin() : TopMargin() + BottomMargin();
        const double available = canvas_[direction] - margins;
        const double fit = span > 0.0 ? available / span : 0.0;
        const std::int64_t atPreferred = preferred > 0.0 ? std::int64_t{ToCoordinate(span * preferred)} + margins : 0;
        // The preferred scale acts as a floor: where filling the canvas would draw piles narrower,
        // the canvas grows instead. With a 1 m pile, a 10 m span and margins of 60, a canvas of
        // 260 would fit at 20, so it becomes 360 at scale 30.
        if (preferred > 0.0 && fit < preferred && atPreferred <= kMaxCanvas) {
            chosen[direction] = preferred;
            canvas_[direction] = static_cast<int>(atPreferred);
        } else {
            chosen[direction] = fit;
            allAtPreferred_ = false;
        }
    }
    // One scale serves both directions, keeping the plan's proportions; the larger would overrun
    // the other direction.
    scale_ = std::min(chosen[0], chosen[1]);
    // The base's top-left corner at the margins.
    origin_.x = ToCoordinate(LeftMargin() + layout.Extent(0) * scale_ / 2.0);
    origin_.y = ToCoordinate(canvas_[1] - layout.Extent(1) * scale_ / 2.0 - TopMargin());
    // The scroll positions keep their share of the new canvas.
    for (int bar = 0; bar < 2; ++bar) {
        ScrollBar& b = bars_[bar];
        // Needs the old range, so it precedes the assignment below: position 100 of 300 becomes
        // 200 of 600. The first fit has no old range to divide by.
        if (b.range > 0) b.position = static_cast<int>(std::int64_t{b.position} * canvas_[bar] / b.range);
        b.range = canvas_[bar];
    }
    RenewBars();
}

void PilePlan::ZoomOut(const PileLayout& layout) {
    // Fit may enlarge the reduced canvas again to keep the preferred scale.
    SetCanvas(canvas_[0] * 2 / 3, canvas_[1] * 2 / 3);
    Fit(layout);
}

void PilePlan::ZoomIn(const PileLayout& layout) {
    const auto grow = [](int size) { return static_cast<int>(std::min<std::int64_t>(std::int64_t{size} * 3 / 2, kMaxCanvas)); };
    SetCanvas(grow(canvas_[0]), grow(canvas_[1]));
    Fit(layout);
}

int PilePlan::RowPosition(const PileLayout& layout, int direction, int row) const {
    const int offset = ToCoordinate(scale_ * layout.RowCoordinate(direction, row));
    // Direction 1 counts downward while canvas y grows upward, hence the subtraction.
    return direction == 0 ? SaturateCoordinate(std::int64_t{origin_.x} + offset)
                          : SaturateCoordinate(std::int64_t{origin_.y} - offset);
}

int PilePlan::PileRadius(const PileLayout& layout) const { return ToCoordinate(layout.Diameter() * scale_ / 2.0); }

namespace {

// The rows that bracket a click along one direction: the first row drawn at or beyond it (to the
// right for direction 0, further down the plan for direction 1) and the row before that, or the
// last row alone when no row lies beyond.
std::vector<int> BracketingRows(const PilePlan& plan, const PileLayout& layout, int direction, int click) {
    const int rows = layout.RowCount(direction);
    // With rows at x 100, 200 and 300, a click at 220 yields rows 2 and 1.
    for (int row = 0; row < rows; ++row) {
        const int at = plan.RowPosition(layout, direction, row);
        const bool beyond = direction == 0 ? at >= click : at <= click;
        if (!beyond) continue;
        if (row == 0) return {0};
        return {row, row - 1};
    }
    if (rows == 0) return {};
    return {rows - 1};
}

}  // namespace

std::optional<Crossing> PilePlan::HitTest(const PileLayout& layout, graphics::Point canvas) const {
    // Without a positive scale no row has a meaningful position.
    if (scale_ <= 0.0) return std::nullopt;
    const std::int64_t radius = PileRadius(layout);
    std::optional<Crossing> nearest;
    std::int64_t nearestDistance = 0;
    for (const int i : BracketingRows(*this, layout, 0, canvas.x)) {
        const std::int64_t dx = std::int64_t{RowPosition(layout, 0, i)} - canvas.x;
        for (const int j : BracketingRows(*this, layout, 1, canvas.y)) {
            const std::int64_t dy = std::int64_t{RowPosition(layout, 1, j)} - canvas.y;
            // The test is a square around the centre, so a click just outside the circle near a
            // corner still hits.
            if (dx > radius || dx < -radius || dy > radius || dy < -radius) continue;
            const std::int64_t distance = dx * dx + dy * dy;
            // On a tie the crossing found first stays, which favours the row beyond the click.
            if (!nearest || distance < nearestDistance) {
                nearest = Crossing{i, j};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void PilePlan::SetVisibleExtent(int width, int height) {
    bars_[0].page = std::max(0, width);
    bars_[1].page = std::max(0, height);
    RenewBars();
}

void PilePlan::RenewBars() {
    for (ScrollBar& bar : bars_) {
        bar.enabled = bar.page < bar.range;
        // Runs after each change of range or page, so a position past the new end is pulled back.
        bar.position = bar.enabled ? std::clamp(bar.position, 0, bar.MaxPosition()) : 0;
    }
}

bool PilePlan::Scroll(int bar, ScrollAction action, int thumb) {
    ScrollBar& b = bars_[bar != 0 ? 1 : 0];
    int position = b.position;
    switch (action) {
    case ScrollAction::LineUp: position -= b.LineStep(); break;
    case ScrollAction::LineDown: position += b.LineStep(); break;
    case ScrollAction::PageUp: position -= b.PageStep(); break;
    case ScrollAction::PageDown: position += b.PageStep(); break;
    case ScrollAction::Top: position = 0; break;
    case ScrollAction::Bottom: position = b.MaxPosition(); break;
    case ScrollAction::ThumbRelease: position = thumb; break;
    case ScrollAction::ThumbTrack:
    case ScrollAction::EndScroll: return false;
    }
    // One clamp covers steps, pages and thumb values; where the page covers the range, it holds
    // the position at 0.
    position = std::clamp(position, 0, b.MaxPosition());
    if (position == b.position) return false;
    b.position = position;
    return true;
}

graphics::Point PilePlan::ToCanvas(int x, int yFromTop) const {
    // On a canvas 1000 high scrolled down by 100, a point 50 below the area's top has y 850.
    return {SaturateCoordinate(std::int64_t{bars_[0].position} + x),
            SaturateCoordinate(std::int64_t{canvas_[1]} - bars_[1].position - yFromTop)};
}

graphics::Point PilePlan::CanvasOffset() const {
    // Continuing that case with a page of 400, the y offset is -500, so 850 is drawn at 350, again
    // 50 below the top.
    return {-bars_[0].position, bars_[1].page - canvas_[1] + bars_[1].position};
}

}  // namespace piles
