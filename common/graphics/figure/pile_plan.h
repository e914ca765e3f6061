#pragma once
// The footing seen from above with its piles, as both programs' plan figures draw it (bridge axis
// horizontal): the piles as circles with crosses, the chains of equal pile spacings, and the pile
// layout plan with its centre lines, the body's mark (the pier's column or the abutment's wall,
// drawn by the program through a hook), the footing, the piles and the overall dimensions; and the
// check-section marks A to D of the footing plans. Figure coordinates of the figure context (y up).

#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/drawing_surface.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace graphics {

// A pile arrangement as the plans read it: the row coordinates from the footing centre along the
// bridge axis (x, axis 0) and across it (y, axis 1), which crossings carry a pile, the pile diameter
// and the footing lengths the arrangement was laid out for (m).
struct PilePlan {
    std::vector<double> rowsX;
    std::vector<double> rowsY;
    std::vector<std::uint8_t> present;  // rowsX.size() × rowsY.size(), index x row × rowsY.size() + y row
    double diameter = 0.0;
    double spanX = 0.0;
    double spanY = 0.0;

    bool IsPresent(std::size_t xRow, std::size_t yRow) const {
        const std::size_t at = xRow * rowsY.size() + yRow;
        return at < present.size() && present[at] != 0;
    }
};

// Every present pile about the footing centre at the scale: rows along the bridge axis to the right,
// rows across it downward; a 0.2 mm circle of the pile's diameter and a one-pixel cross 0.75 mm to
// each side. The pen is put back.
void DrawPilePlanMarks(DrawingSurface& surface, const PilePlan& piles, int centreX, int centreY, double scale);

// One link of a chain over points along a line: from point `first` over `count` equal spacings.
struct SpacingLink {
    std::size_t first = 0;
    std::size_t count = 1;
    double spacing = 0.0;
    double Length() const { return spacing * static_cast<double>(count); }
};
// The links of a chain over the points in order (the two ends and the rows or bearings between):
// the first and the last spacing each stand alone; between them equal spacings (within 0.0001 m)
// in a row form one link.
std::vector<SpacingLink> GroupSpacings(std::span<const double> points);

// The chain over the points (coordinates from the footing centre, in order, the footing's edges
// first and last): along (horizontal) at level `at`, or across (vertical, the coordinates drawn
// downward) at x `at`; a run of n > 1 equal spacings reads "n @ spacing=length" (mm). An extension
// line at each link's end from 0.8 mm off the footing (`extensionFrom`) to 0.8 mm beyond the chain.
void DrawPileRowChain(DrawingSurface& surface, std::span<const double> points, int centre, int at, int horizontal,
                      int extensionFrom);

// The pile layout plan about the footing centre with the context's scale: dash-dot centre lines with
// "橋軸", the body's mark (dotted, by the hook), the arrangement's extents as the footing (0.2 mm),
// for a pile foundation the piles and the chains of their rows 2 lines off the footing, and always
// the overall dimensions 4.5 lines off it. The vertical centre line, 3 mm beyond the footing's top,
// stops at `topLimit` (the box's top for a figure that fills its box's height). The surface's state
// is put back.
void DrawPilePlan(DrawingSurface& surface, int centreX, int centreY, const PilePlan& piles, int pileFoundation,
                  const std::function<void(DrawingSurface&)>& drawBodyMark, int topLimit = kCoordinateLimit);

// The check-section marks of a footing plan about the body's centre (xc, yc): "Ａ" and "Ｂ" at its
// left and right faces (half widths `halfX` from the centre) as vertical cut lines from yT to yB,
// "Ｃ" and "Ｄ" at its upper and lower faces (`halfY`) from xL to xR, each with a 5 mm arrow at both
// ends pointing away from the body and its letter 1 mm off the line inside both ends. Sections
// 0 to count − 1. Current pen and font.
void DrawPlanSectionMarks(DrawingSurface& surface, int count, int xc, int yc, std::span<const int, 4> halfWidths,
                          int xL, int xR, int yT, int yB);

}  // namespace graphics
