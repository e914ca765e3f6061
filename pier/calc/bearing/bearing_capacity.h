#pragma once
// Ultimate vertical bearing capacity of a direct foundation for one stability result: the overburden
// above the base, the bearing-capacity factors, the shape, embedment, size-effect and stepped-base
// factors, the ultimate bearing stress on level ground (qd), with the load edge at the slope shoulder
// (qbo) and at the actual front margin (qf), and the capacity Ru' that the stability check divides by
// its safety factor. Every value is written into the result's check record, which the report prints.

#include "common/calc/bearing/bearing_formulas.h"

#include <string>

// Shared with the abutment program.
class CTarvoSafetyDirectInfo;
class CTarvoSafetyBasicInfo;
class CTarvoSafetyFoundResult;

namespace pier::calc {

// The digitised factor graphs as the bearing capacity reads them (angles in degrees).
class BearingFactorGraphs {
public:
    virtual ~BearingFactorGraphs() = default;
    // Nc on a slope of angle beta; slopeGraphs 0 the ordinary graphs, 1 the slope graphs. 0 where
    // the graphs give no value.
    virtual double GetNc(double beta, double phi, double tanTheta, int slopeGraphs) = 0;
    // Nγ on level ground.
    virtual double GetNgamma(double phi, double tanTheta) = 0;
    // Nq for the ground's cohesion c and the overburden pressure q.
    virtual double GetNq(double phi, double c, double q, double tanTheta) = 0;
    // Nγ on a slope of angle beta.
    virtual double GetSlopeNgamma(double beta, double phi, double tanTheta) = 0;
    // R: distance from the load edge to the end of the slip surface over the loading width, on
    // level ground.
    virtual double GetSlipRatio(double phi) = 0;
};

// C* (the cohesion ratio of the direct-foundation data) is set before, by
// CTarvoSafetyDirectInfo::PrepareForCheck.
//
// The bearing capacity of one result of direction 0 or 1 (any other value is the perpendicular
// direction). frontMargin is the distance b from the footing edge to the slope shoulder; slopeCase
// is the stability check's decision that the case stands on a slope. Unless the factors are
// entered (factor input 1), they are read from graphs. 1 when done; 0 after the message
// "%s %d ｹｰｽ : Nqの計算に失敗しました" when Nq cannot be computed (negative, not a number, or no
// vertical load to incline).
int CalcBearingCapacity(const CTarvoSafetyDirectInfo& info, int direction, const CTarvoSafetyBasicInfo& basic,
                        CTarvoSafetyFoundResult& result, double frontMargin, int slopeCase,
                        BearingFactorGraphs& graphs);

// 1 when flag is 0 and the edition index is 4 or more (shared with the abutment).
using ::UsesH14BearingFormula;

// A size-effect exponent as the forms and the report print it: "%10.3f" without its leading blanks
// when the exponents are entered, else "-1/3".
std::string FormatScaleExponent(double value, int exponentsEntered);

}  // namespace pier::calc
