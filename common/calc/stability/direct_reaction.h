#pragma once
// The ground reaction under a direct foundation as both programs compute it for a stability case:
// the eccentricity of a resultant, the trapezoid or triangle of edge pressures, the correction
// across the step by the dead load's distribution along it, and the horizontal faces of a stepped
// underside with the reaction they carry.

#include "common/calc/bearing/ground_reaction.h"

#include <functional>
#include <string>

class CTarvoSafetyBasicInfo;
struct CTarvoFootingShape;
struct DirectCheckRecord;
struct SafetyCaseRecord;

// |M/V| to 3 decimals when V > 0.00001; else 1.0e10 (nothing presses on the ground).
double GetLoadEccentricity(double v, double m);

// The ground reaction of a base: its compressed length x and edge pressures q1 (the larger) and
// q2; not computed (q1 = q2 = 1.0e20) when nothing of the base is compressed.
struct BaseGroundReaction {
    double x = 0.0;
    double q1 = 1.0e20;
    double q2 = 1.0e20;
    bool computed = false;
};

// The edge pressures of V with the moment m about the centre of a base b long (in the direction of
// m) and l wide, compressed over x: the trapezoid V/(b·l) ± 6m/(b²·l) when x > b, the triangle
// 2V/(x·l) and 0 when 0 < x <= b. Unrounded.
BaseGroundReaction EdgePressures(double v, double m, double b, double l, double x);
// The reaction of V and M over the base b × l: X = 3·(b/2 − e) to 3 decimals with e of
// GetLoadEccentricity, the edge pressures of |M| to the force decimals.
BaseGroundReaction CalcBaseGroundReaction(double v, double m, double b, double l);

// What the two programs do differently in the correction across the step: the abutment rounds the
// dead load's edge pressures along the step to the force decimals before their mean, the pier takes
// them as computed; each shows the two eccentricity messages under its own title.
struct CrossStepRules {
    bool roundPressuresAlongStep = false;
    std::function<void(const std::string&)> warn;
};

// The intermediate values of the correction across the step, for the report's write-up: the
// dead load along the step (e_L, X_L, its edge pressures q1, q2 and their mean q_o), the dead load
// in this direction (e_D, X_D, q3, q4), the pairing (1: q1 goes with q3), the corrected dead-load
// pressures q3', q4' (full width) or width X_D' (part width), the corrected lever e_D', the moment
// M_D' = e_D'·V_D, the corrected moment M' = |M − M_D + M_D'| and e' = M'/V.
struct StepCorrectionRecord {
    double eL = 0.0, xL = 0.0, q1 = 0.0, q2 = 0.0, qo = 0.0;
    double eD = 0.0, xD = 0.0, q3 = 0.0, q4 = 0.0;
    int pairing = 1;
    double q3Dash = 0.0, q4Dash = 0.0, xDDash = 0.0;
    double eDDash = 0.0, mDDash = 0.0, mDash = 0.0, eDash = 0.0;
};

// The ground reaction in the direction across the step (B of the summary, L along the step)
// corrected by the dead-load distribution along the step: X, q1, q2 corrected and uncorrected into
// check. 0 when it cannot be computed: a dead-load eccentricity too large (after the rules' message),
// a corrected or plain reaction without contact (no message). With `record` the intermediate
// values go there too.
int CalcCrossStepGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                DirectCheckRecord& check, double v, double m, const CrossStepRules& rules,
                                StepCorrectionRecord* record = nullptr);

// The horizontal faces of the stepped underside from the low end: the lowest face, the first tread
// and, with two steps, the second tread (a one-step footing's second-step values count as 0).
// Returns their number; with face 0..2 also its start and width.
int GetHorizontalFace(const CTarvoFootingShape& shape, bool twoSteps, int face, double* start = nullptr,
                      double* width = nullptr);
// The vertical force on one face (start, width from the edge of q1) of the ground reaction of
// compressed length X (edge pressures q1 and q2 over the footing length b0) over the width across:
// the face cut to X, the pressures at its ends to the force decimals, the area to the force decimals.
double GroundReactionOnFace(double x, double q1, double q2, double b0, double across, double start, double width);

// The widths of a direction's stability summary: in the step direction B = the footing length along
// the step, L = its width across, the total step height (the second step's only with two steps) and
// the base width without the stepped parts (B less the slope and flat widths of the first step when
// it rises, and with two steps of the second whenever the total height is positive); in the other
// direction B = the width across, L = the length, no step height, base width B.
void SetSummaryWidths(CTarvoSafetyBasicInfo& summary, const CTarvoFootingShape& shape, bool twoSteps,
                      bool stepDirection);
