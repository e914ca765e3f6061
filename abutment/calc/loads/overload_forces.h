#pragma once
// The overload (過載荷重) as single force terms: the part behind the abutment that loads the
// footing's heel (its stability term, load kind 4) and the part on the parapet top that the wall
// design takes. Each term keeps what the report prints of it: the intensity, the loaded length
// and width, the force, its lever and its moment.

#include "common/model/forces/force_list.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

struct OverloadForceRecord {
    double q = 0.0;       // intensity of the situation (ordinary or seismic)
    double length = 0.0;  // loaded length along the bridge axis, m
    double width = 0.0;   // loaded width across it, m
    double v = 0.0;
    double m = 0.0;
    double lever = 0.0;   // m
};

// The overload on the heel behind the wall: loaded length = the footing beyond the wall's back face
// (less the back overhang of a varying wall, plus the parapet width when the parapet top is
// loaded), never negative; width the entered one or the wall's across; V = length·q·width and M =
// V times the lever about the footing's underside centre (across: the entered start less the wall
// offset across; along: the middle of the loaded length), in the step direction about the low end.
// direction 0 the bridge axis, any other across; seismic nonzero takes the seismic intensity.
void CalcBackOverload(const CTarvoACalc& model, int direction, int seismic, OverloadForceRecord& out);
// The overload on the parapet top, for the wall design: empty unless the parapet top is loaded
// ("ﾊﾟﾗﾍﾟｯﾄ部への載荷") and the wall design takes it ("ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重の取扱"); lever from the
// wall centre to the middle of the parapet.
void CalcParapetTopOverload(const CTarvoACalc& model, int seismic, OverloadForceRecord& out);
// Either record for the report: behind the abutment when behindAbutment is nonzero, else the
// parapet top.
void CalcOverloadRecord(const CTarvoACalc& model, int direction, int seismic, OverloadForceRecord& out,
                        int behindAbutment);
// The stability term: V and the moment of V (m_dMx) of the overload behind the abutment; the other
// summable values 0.
void CalcOverloadForce(const CTarvoACalc& model, int direction, int seismic, CForceList& out);

}  // namespace abutment::calc
