#pragma once
// The structure of the abutment as its figures measure it, from the figure model's copies
// (figure_model.h): structure coordinates in metres with the footing centre at x = 0, y = 0 (x along
// the bridge axis, y across it), the wall centre at (x offset, −y offset).

namespace abutment::figures {

struct AbutmentFigureGeometry {
    double xOffset = 0.0, yOffset = 0.0;  // wall centre from the footing centre
    double T = 0.0;                       // "全高"
    double B = 0.0;                       // "全幅", in the step direction
    double LF = 0.0;                      // across the step direction
    double H = 0.0, HP = 0.0, BP = 0.0, BS = 0.0, BW = 0.0, LW = 0.0;
    double H1 = 0.0, H2 = 0.0, taper = 0.0;
    double wallHeight = 0.0;              // the wall alone, from its base to the top
    double wallBase = 0.0;                // the wall base above the footing underside
    bool twoSteps = false;
    bool tapered = false;
    bool stepAcross = false;              // step direction option 1 or 3
    int stepOption = 0;
    int abutmentSide = 0;                 // 0 start side, 1 end side
    double HA[3]{}, BA[3]{}, SA[2]{}, HB[2]{}, BB[2]{}, SB[2]{};

    // Footing extents along x and y.
    double FootingX() const { return stepAcross ? LF : B; }
    double FootingY() const { return stepAcross ? B : LF; }
};

struct FigureExtents {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};

AbutmentFigureGeometry ReadFigureGeometry();
// The wall alone, or the union of the wall and the footing.
FigureExtents MeasureFigureExtents(const AbutmentFigureGeometry& g, bool wallAlone);
// How far the pile drawings reach below the footing underside, metres: twice the pile diameter of
// the first list for a pile foundation, else 0.
double FigurePileDepth();

}  // namespace abutment::figures
