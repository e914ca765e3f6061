#pragma once
// The steps of an earth-pressure diagram that the pier and the abutment compute alike: the resultant
// and level of one trapezoidal part of the diagram, and the limitation of a passive earth pressure
// so that it never turns round the forces it resists.

#include "common/model/forces/force_list.h"

// One part of a pressure diagram from pTop at its top down to pBottom over height, its lower edge
// at bottomLevel: the resultant per unit width (pTop + pBottom)·height/2, rounded as intensities,
// acting at the centroid bottomLevel + height·(pBottom + 2·pTop)/(3·(pTop + pBottom)) rounded to 3
// decimals (a third of the height for a triangle, pTop = 0; the lower edge when the sum is not
// positive).
struct EpTrapezoidPart {
    double force = 0.0;
    double level = 0.0;
};
EpTrapezoidPart CalcEpTrapezoidPart(double pTop, double pBottom, double height, double bottomLevel);

// Where the two programs' limitations differ.
struct PassiveLimitRule {
    // Given V (or H) positive, the pressure counts as turning it round once V + pressure falls
    // below this bound (the pier: -0.0001, the abutment: +0.0001); a negative one always once the
    // sum exceeds +0.0001.
    double positiveBound = -0.0001;
    // What is returned when nothing limits the pressure: the start value 2.0 (the pier) or 1.0.
    bool unlimitedGivesOne = false;
};

// The factor f (from 2.0) by which the passive pressure is scaled: the smallest of |Mg/Me| when the
// moment Mg + Me has turned round from Mg, |V/v| when the given V turns round by the pressure's
// v, and (withH) |H/h| for the horizontal force with h = sign·H of the pressure. With f < 1 the
// pressure's V, Mv, Mh (and with withH its H) are multiplied by f and rounded as forces. A zero
// pressure component never limits.
double LimitPassiveEarthPressure(double sign, double givenMoment, double pressureMoment, CForceList& pressure,
                                 const CForceList& given, int withH, const PassiveLimitRule& rule);
