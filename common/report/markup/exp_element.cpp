/*
 * Measures and draws a single part of a formula line, choosing by its kind. Raised and lowered
 * parts go to the markup run functions with the face and base height; the other kinds use the font
 * already selected in the surface, so the caller must select it first. Drawing returns an extent
 * whose width the line uses to place the next part.
 */
#include "common/report/markup/exp_format.h"
#include "common/graphics/markup/markup_runs.h"
#include "platform/core/checked_integer.h"

#include <cmath>

graphics::Size CExpElement::Measure(graphics::DrawingSurface& surface, std::string_view face, int baseHeight) const {
    switch (m_nKind) {
    case kRaised:
    case kLowered:
        return graphics::MeasureMarkupRun(surface, m_strText, face, baseHeight);
    case kOverlined: {
        graphics::Size size = surface.GetTextExtent(m_strText);
        size.height += 1;
        return size;
    }
    case kCross:
        return surface.GetTextExtent("*");
    default:
        return surface.GetTextExtent(m_strText);
    }
}

graphics::Size CExpElement::Draw(graphics::DrawingSurface& surface, int x, int y, std::string_view face,
                                 int baseHeight) const {
    // A local copy: the run functions and DrawCross move it past what they draw, but the caller
    // sees only the returned size.
    graphics::Point position{x, y};
    switch (m_nKind) {
    case kRaised:
        return graphics::DrawMarkupRun(surface, position, m_strText, face, baseHeight);
    case kLowered:
        return graphics::DrawLoweredMarkupRun(surface, position, m_strText, face, baseHeight);
    case kCross:
        return DrawCross(surface, position, baseHeight);
    case kOverlined: {
        surface.DrawText(m_strText, position);
        const graphics::Size size = surface.GetTextExtent(m_strText);
        // One unit above the top of the text, whichever way y grows: down in the text mapping
        // mode, up in the others.
        const int above = surface.GetMapMode() == graphics::MapMode::Text ? y - 1 : y + 1;
        graphics::SurfaceStateKeeper keep(surface);
        surface.SetPen({{0, 0, 0}, 0, graphics::LineStyle::Solid});
        surface.DrawLine({x, above}, {x + size.width, above});
        return size;
    }
    default:
        if (!m_strText.empty()) surface.DrawText(m_strText, position);
        return surface.GetTextExtent(m_strText);
    }
}

graphics::Size CExpElement::DrawCross(graphics::DrawingSurface& surface, graphics::Point& position,
                                      int baseHeight) const {
    const graphics::Size star = surface.GetTextExtent("*");
    const int w = star.width;
    const double mmPerUnit = graphics::GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
    // Truncated to whole units: at 0.04 mm per unit 3.75 becomes 3, at 0.25 mm per unit 0.6
    // becomes 0.
    const int penWidth = mmPerUnit > 0.0 ? platform::TruncateToInteger<int>(0.15 / mmPerUnit) : 0;
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen({{0, 0, 0}, penWidth, graphics::LineStyle::Solid});
    const int cx = position.x + w / 2;
    const int cy = position.y + baseHeight / 2;
    // With w = 10 the arm is 3 and the centre x + 5, so the cross spans x + 2 to x + 8 and keeps a
    // gap on both sides.
    const int arm = platform::TruncateToInteger<int>(w * 0.35);
    surface.DrawLine({cx - arm, cy - arm}, {cx + arm, cy + arm});
    surface.DrawLine({cx - arm, cy + arm}, {cx + arm, cy - arm});
    position.x += w;
    return star;
}
