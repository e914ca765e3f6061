/*
 * Draws a water-level mark from one size in millimetres: a filled triangle standing on its apex at
 * the given point, with shortening lines and a stem below it. Y grows upward here, so adding goes
 * above the water level and subtracting below.
 */
#include "common/graphics/figure/water_level_mark.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"

namespace graphics {

namespace {

// The triangle is one size high and about 1.155 sizes wide, which makes it practically
// equilateral.
constexpr double kWaterMarkHalfWidth = 0.5773672055427251;  // 0.5 / 0.866, as the mark was always drawn
constexpr Colour kWaterMarkBlue = ColourFromRgbValue(0xFF0000);

}  // namespace

void DrawWaterLevelMark(DrawingSurface& surface, int x, int y, double sizeMm) {
    const FigureContext& c = GetFigureContext();
    // With size 4 and 10 units per millimetre, m is 40: the triangle's half width is 23, and the
    // lines lie 10, 20 and 30 below the apex.
    const double m = sizeMm * c.unitsPerMm;
    const int half = ToCoordinate(sizeMm * kWaterMarkHalfWidth * c.unitsPerMm);
    const int mi = ToCoordinate(m);
    const Point triangle[] = {{x - half, y + mi}, {x + half, y + mi}, {x, y}};
    FillFigurePolygon(surface, triangle, kWaterMarkBlue);
    DrawFigureLine(surface, x - mi, y - ToCoordinate(m / 4.0), x + mi, y - ToCoordinate(m / 4.0));
    DrawFigureLine(surface, x - ToCoordinate(m / 2.0), y - ToCoordinate(m / 2.0), x + ToCoordinate(m / 2.0),
                   y - ToCoordinate(m / 2.0));
    DrawFigureLine(surface, x - ToCoordinate(m / 4.0), y - ToCoordinate(0.75 * m), x + ToCoordinate(m / 4.0),
                   y - ToCoordinate(0.75 * m));
    DrawFigureLine(surface, x, y - mi, x, y - mi - ToCoordinate(m / 2.0));
}

}  // namespace graphics
