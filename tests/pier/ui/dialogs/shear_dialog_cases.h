#pragma once
// The data blocks that the tests of the pier's shear-bar dialogs open them on, headless and on the
// screen alike (SI units, grade SD345 of the real steel-bar table).

#include "pier/ui/dialogs/column/hoop_tie_data.h"
#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"

namespace pier_dialog_cases {

// A middle range of the hoop and tie editor: from 2.0 m (the range below starts at 1.0 m) to 5.0 m
// (the range after next starts at 7.0 m); four D13 hoops at 150 mm, two D10 ties at 150 mm, 800 mm
// long. The areas handed in are replaced on opening.
inline pier::HoopTieData MiddleRange() {
    pier::HoopTieData d;
    d.grade = "SD345";
    d.lowerLimit = 1.0;
    d.start = 2.0;
    d.end = 5.0;
    d.upperLimit = 7.0;
    d.hoopBar = "D13";
    d.hoopCount = 4;
    d.hoopSpacing = 150.0;
    d.aw = 1.0;
    d.tieBar = "D10";
    d.tieCount = 2;
    d.tieSpacing = 150.0;
    d.tieLength = 800.0;
    return d;
}

// The slab's diagonal tension bars: S 100 kN, σsa 180 N/mm², θ 45°, Af 1.5 m², two D13 (126.7 mm²
// in the table; the area handed in is replaced on opening) at 250 mm.
inline pier::DiagonalBarData SlabBars() {
    pier::DiagonalBarData d;
    d.grade = "SD345";
    d.shear = 100.0;
    d.sigmaSa = 180.0;
    d.af = 1.5;
    d.theta = 45.0;
    d.count = 2.0;
    d.spacing = 250.0;
    d.barName = "D13";
    d.barArea = 1.0;
    return d;
}

}  // namespace pier_dialog_cases
