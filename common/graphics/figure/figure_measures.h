#pragma once
// What the result figures of the members (the pier column, the abutment wall) measure on the
// surface they are laid out for: the line height of its font, a few margins in logical units, the
// vertical scale of a member's height in a frame, the horizontal layout of a shear diagram and the
// ticks of its axis.

#include <cstdint>
#include <vector>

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

// The measures of a surface of that scale whose figure font has that line height.
FigureMeasures FigureMeasuresFor(double unitsPerMm, int lineHeight);

// The lowest frame in which LayoutFigureHeight finds a positive scale: the label lines and margins
// above and below the member (2 x (line + 1 mm) + 1.5 lines) and one unit more. A lower frame lays
// out no member, whatever its height.
int LeastFigureFrameHeight(const FigureMeasures& m);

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

// The step of the ticks of a graph's axis for a span of about one step: the first of 1, 2 or 5
// times base, 10 base, 20 base ... whose 1.5, 3.5 or 7.5 fold (by multiplier) covers the span. The
// multiplier chosen (1, 2 or 5) goes to `multiplier` when given. A span or base that is not finite
// and positive (a graph without extent) gives base with the multiplier 1.
double NiceTickStep(double span, double base, int* multiplier = nullptr);

// Where the ticks of an axis lie: from + trunc(k × spacing) for k = 1, 2, … while below limit, and
// at most count of them when count is not negative. None when the spacing is not finite or less than
// one logical unit (a graph of no extent, a frame smaller than its margins, a step of 0), so that the
// walk always ends.
std::vector<int> TickPositions(int from, double spacing, int limit, int count = -1);

}  // namespace graphics
