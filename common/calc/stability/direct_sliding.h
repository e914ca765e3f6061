#pragma once
// The eccentricity, effective widths, ground reaction and sliding of one stability result of a
// direct foundation, as both programs check them; what each program does its own way (the step
// sign and direction of its model, the force on the horizontal faces of a stepped underside, the
// rules of the correction across the step) comes in a small record.

#include "common/calc/stability/direct_reaction.h"

#include <functional>

class CTarvoSafetyDirectInfo;
class CTarvoSafetyBasicInfo;
struct DirectCheckRecord;
struct SafetyCaseRecord;

// The Fs of a result without horizontal force.
constexpr double kSlidingFactorWithoutH = 100000.0;

struct DirectSlidingRules {
    // The model's step sign in the direction checked, and whether it is the step direction.
    double stepSign = 1.0;
    bool stepDirection = false;
    // The vertical force the horizontal faces carry of the reaction in check (footing length b,
    // width across l), to the force decimals.
    std::function<double(const DirectCheckRecord& check, double b, double l)> horizontalFaceForce;
    // The correction of the reaction across the step.
    CrossStepRules crossStep;
};

// The angle ω = π/4 + φ/2 − θ (radians) of the plane drawn down from the step's edge, for the
// ground's φ in degrees and the load inclination θ in radians of the forces checked. The sliding
// width Bs = B − h / tan ω is taken with the θ of the forces that govern sliding, which the write-up
// prints with it.
double SlidingPlaneAngle(double phiDegrees, double theta);

// Ground reaction and sliding for the forces (V, M about the centre) into check; returns Fs. The
// sliding width is never negative; a reaction across the step that cannot be corrected leaves no
// contact (X = 0, q = 1.0e20); an H that is not a number gives an Fs that is not one (which fails).
double CalcDirectReactionAndSliding(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                                    const SafetyCaseRecord& caseRecord, DirectCheckRecord& check, double v, double m,
                                    const DirectSlidingRules& rules);
// Eccentricity, effective widths, ground reaction and sliding of one result: the case forces, and
// the forces of the sliding check where they differ and give the smaller Fs.
void CheckDirectCaseReactionAndSliding(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                                       const SafetyCaseRecord& rec, DirectCheckRecord& check,
                                       const DirectSlidingRules& rules);
