#pragma once
// What the result figures of the members (the pier column, the abutment wall) measure on the
// surface they are laid out for: the line height of its font, a few margins in logical units, the
// vertical scale of a member's height in a frame, the horizontal layout of a shear diagram and the
// ticks of its axis.

#include <cstdint>

namespace graphics {

class DrawingSurface;

struct FigureMeasures {
    double unitsPerMm = 0.0;
    int lineHeight = 0;  // text height plus external leading; 8 points without font metrics
    int m15 = 0;         // label margin, 1.5 lines
    int m25 = 0;         // 2.5 mm
    int m1 = 0;          // 1 mm
};

// false when the surface gives no millimetre scale.
bool MeasureFigure(DrawingSurface& surface, FigureMeasures& m);

// A member of height H drawn between frameTop and frameBottom: the vertical scale (logical units per
// metre) and the y of the member's top and base. false when H or the scale is not positive.
bool LayoutFigureHeight(int frameTop, int frameBottom, const FigureMeasures& m, double H, double& verticalScale,
                        int& yTop, int& yBase);

// A shear diagram of largest value V across a frame: the horizontal scale over ±1.2 V, the left
// edge of the content and the x of the zero axis. false when V or the scale is not positive.
bool LayoutShearDiagram(int frameLeft, int frameRight, const FigureMeasures& m, double V, double& horizontalScale,
                        int& xLeft, int& xAxis);

// The ticks of an axis of length S (1.2 times the largest value): four of 0.5 or five of 0.2 of its
// decade.
void ChooseAxisTicks(double S, int& tickCount, double& tickStep);

}  // namespace graphics
