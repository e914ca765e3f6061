#pragma once
// The two column sections of the benchmarks, in SI units: a 1500 × 1200 mm rectangle (8 D32 on the
// upper and lower faces, 5 D32 on each side face, all 100 mm deep) and a 2000 mm circle (40 D35 on
// one circle 120 mm deep), of σck = 24 N/mm² concrete and SD345 bars, with D16 ties at 150 mm.
// Each comes as the level-2 section that the moment-curvature routine works on and as the section of
// the working-stress check and the ultimate moments (a rectangle with upper and lower layers; the
// same circle).

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/rc_member.h"

#include <vector>

class CRcCircle;
class CRcRectangleDbl;
class CRcSectionLevel2Rectangle;

namespace zw_bench {

constexpr double kRectangleHeight = 1500.0;
constexpr double kRectangleWidth = 1200.0;
constexpr double kCircleRadius = 1000.0;
constexpr double kRectangleAxialForce = 5000.0;  // kN
constexpr double kCircleAxialForce = 8000.0;     // kN

CRcMember ColumnMember();

// Fill a section of the right outline (kRectangleHeight × kRectangleWidth, radius kCircleRadius)
// with the column's bars.
void AddRectangleColumnBars(CRcSectionLevel2Rectangle& section);
void AddRectangleColumnBars(CRcRectangleDbl& section);
void AddCircleColumnBars(CRcCircle& section);

// The ties of the confined concrete law; tieLength is the tied core's depth.
void SetColumnTies(CRcShearConfinedArrInfo& ties, double tieLength);

// Steel at one depth from the compression edge (mm) with its area (mm²).
struct SteelAtDepth {
    double depth = 0.0;
    double area = 0.0;
};

// The steel terms of the level-2 bar-by-bar law, the lower face in compression: the rectangle's
// upper and lower faces one term a face (a face's layer at its cover), its side faces one term a
// bar; the circle one term a bar.
std::vector<SteelAtDepth> RectangleColumnSteel();
std::vector<SteelAtDepth> CircleColumnSteel();

}  // namespace zw_bench
