#pragma once
// The force elements of a stability result as both design programs make and sum them: a force term
// (a force list) turned into the element of its load kind at the centre of the footing's underside,
// and the sums of a result's elements from which its moments follow.
//
// Signs: s the step sign of the direction (lever arms in the step direction run from the footing's
// low end), t the inertia sign (+1, -1, 0 none). The kinds each program passes: the pier body,
// surcharge soil, buoyancy, step earth pressure, superstructure and arbitrary loads; the abutment
// also backfill, the overload behind it and the earth pressure on its back.

#include <memory>

class CForceList;
class CForceTableElement;
class CForceTableRoot;

namespace stability_elements {

// Whether the term has forces: |V| + |H| + |Mv| + |Mh| above 0.00001.
bool HasForces(const CForceList& term);

// The element of a kind, or null when the term adds none:
//   superstructure (0)         V, H, Mv, Mh as they stand;
//   body, backfill, surcharge  V, -s·Mv, with t·H and t·Mh only when not deadLoadMode and the
//   (1, 2, 3)                  result has an inertia index (else not counted); none for V < 0.00001;
//   overload (4)               V, -s·Mv (H, Mh not counted); none unless |V| or |Mv| ≥ 0.0001;
//   earth pressures (7, 9, 10) V, s·H, -s·Mv, s·Mh (zeros without a term);
//   buoyancy (11)              -V, s·Mv (H, Mh not counted); none unless |V| or |Mv| ≥ 0.0001;
//   arbitrary loads (16)       V, H, -Mv, Mh.
// Any other kind makes none. Every kind but the earth pressures needs a term.
std::unique_ptr<CForceTableElement> MakeElement(int kind, const CForceList* term, double s, double t,
                                                int deadLoadMode, int inertiaIndex);
// Puts MakeElement's element into the table (an element of that kind is overwritten); nothing for a
// term without forces. Always 1.
int AddElement(CForceTableRoot& table, int kind, const CForceList* term, double s, double t, int deadLoadMode,
               int inertiaIndex);

// Sums of the counted components.
struct ElementSums {
    double v = 0.0;
    double h = 0.0;
    double mv = 0.0;
    double mh = 0.0;
};
// Over every element of the table, the hidden ones too, whose kind admit answers true; with
// superstructureDead given the superstructure's V and Mv are taken from it (V, then Mv) instead.
template <class Admit>
ElementSums SumElements(const CForceTableRoot& table, Admit admit, const double* superstructureDead = nullptr);

// The moment about the centre of the underside: in the step direction raw + s·B·V/2 rounded to
// force digits (the levers run from the low end there), else raw.
double CentreMoment(double raw, bool stepDirection, double s, double length, double v);

}  // namespace stability_elements

#include "common/calc/stability/stability_elements_sum.h"
