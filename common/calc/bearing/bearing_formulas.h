#pragma once
// The parts of the ultimate bearing capacity of a direct foundation that both programs compute
// alike, on the stability records they share: the overburden above the base, the shape factors of
// the loaded area, the reduction for a stepped base and the choice of the road-bridge formula.

class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectInfo;
struct DirectCheckRecord;
struct SafetyCaseRecord;

// The layers above the base of direction 0 or 1 (any other value is the perpendicular direction)
// from the top, with the embedment into the surcharge soil a and into the bearing ground Df' of the
// direction's slope record, split at the water level when the case has buoyancy and a level of 0 or
// more: (a, γ1), (Df', γ2) without water; (a, γ1), (Df' − hw, γ2), (hw, γ2') for hw <= Df';
// (a + Df' − hw, γ1), (hw − Df', γ1'), (Df', γ2') for Df' < hw < a + Df'; else (a, γ1'), (Df', γ2').
// Stores the layers, their count, the bearing ground's unit weight and q = Σ γ·h to the pressure
// decimals (2 in SI units, 3 otherwise) in the check record; returns q.
double CalcOverburdenLayers(const CTarvoSafetyDirectInfo& info, int direction, const SafetyCaseRecord& caseRecord,
                            DirectCheckRecord& check);

// α and β of the base shape of the summary with r = B'/L' (1 when L' is 0 or B' > L'): strip 1, 1;
// square 1.3, 0.6; rectangle 1 + 0.3·r and 1 − 0.4·r to 3 decimals.
struct BearingShapeFactors {
    double alpha;
    double beta;
};
BearingShapeFactors CalcBearingShapeFactors(const CTarvoSafetyBasicInfo& basic, const DirectCheckRecord& check);

// The reduction f of a stepped base (formula value and value used): 1 unless B' exceeds the lowest
// base width, ω < π/2, the step height reaches 0.00001 and B exceeds 0.00001; 0 for ω below 0.00001; else
// 1 − h/B/tan ω to 4 decimals, raised to (lowest base width)/B' when f·B' falls short of it.
void CalcStepReduction(const CTarvoSafetyBasicInfo& basic, DirectCheckRecord& check);

// 1 when flag is 0 and the edition index is 4 or more: the road-bridge formula then carries the
// size-effect factors Sc, Sq, Sγ. The abutment passes its slope method as the flag.
int UsesH14BearingFormula(int flag);

// The ultimate bearing intensity of a base near a slope, at front margin b from the slope shoulder:
// qu = qu(slope) + (qu(level) − qu(slope))·b / (r·B'), r the slip-surface ratio of level ground at
// the ground's φ. From b ≥ r·B' on the slip surface no longer reaches the slope and qu is
// qu(level): the slope can only lower the capacity, never raise it above that of level ground.
// qu(slope) when B' is 0 (no loaded width), and for a margin below 0 when r is not above 0 (a
// base beyond the shoulder). Unrounded: each program rounds it to its own decimals.
double InterpolateSlopeBearingIntensity(double quLevel, double quSlope, double frontMargin, double widthDash,
                                        double slipRatio);
