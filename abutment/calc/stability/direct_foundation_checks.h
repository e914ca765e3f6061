#pragma once
// The stability checks of the abutment on a direct foundation, for every stability result of both
// directions after the action forces have been computed: eccentricity of the resultant, ground
// reaction (trapezoid or triangle at the centre of the underside, across the step optionally
// corrected by the dead load's distribution along it), sliding, the ultimate bearing capacity and,
// in the step direction, the stepped rock face. Every value goes into the result's check record,
// the failures are counted in the direction's stability summary, and the run sets the stability
// bits 0x200 and, when every case had a valid ground reaction, 0x400.
//
// A case's forces (SafetyCaseRecord): V, H, M at the centre of the underside; the second set V2, M2
// (m_dSlidingV, m_dSlidingM) of the sliding and overturning checks; the dead load of the direction
// Vd, Md (m_dPermanentV, m_dPermanentM) and of the other direction Vdp, Mdp; θ = atan|H/V| in the
// check record.

#include "common/calc/stability/direct_reaction.h"

#include <string>

class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectInfo;
class CTarvoSafetyFoundResult;
struct DirectCheckRecord;
struct SafetyCaseRecord;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// All checks of both directions. 1 when every case was checked; 0 when a stability result (or one
// of another foundation) or its load case is missing, or Nq cannot be computed (after the case's
// message). A case whose reaction cannot be found (no contact, a dead-load eccentricity too large
// for the correction across the step, nothing pressing on the ground) fails its ground reaction
// and keeps 0x400 clear; the run goes on.
// Whether the slope values of the bearing capacity apply to a result is the earth-pressure
// selection's `SlopeAppliesToResult` (by the sign of the result's horizontal force).
int CheckDirectFoundation(CTarvoACalc& model);

// φ above 45 held at 45; γ1, γ1' from the surcharge soil's and γ2, γ2' from the bearing ground's
// unit weights of the model; c* = c/Co to 3 decimals within 1 to 10, or 1.0 under "1.0に固定"
// unless the H14 formula applies.
void PrepareDirectSettings(const CTarvoACalc& model, CTarvoSafetyDirectInfo& settings);
void CopyGroundUnitWeights(const CTarvoACalc& model, CTarvoSafetyDirectInfo& settings);

// The summary of a direction before its checks: result count, failure counts 0 (the stepped face
// -1 while its check is off), base shape, widths (SetSummaryWidths).
void InitSafetySummary(const CTarvoACalc& model, const CTarvoSafetyDirectInfo& settings, int direction,
                       CTarvoSafetyBasicInfo& summary);
// Both summaries back to "not calculated" (-1 counts).
void ResetSafetySummaries(CTarvoACalc& model);

// Eccentricity (the larger of the two force sets), L', ground reaction and sliding of one case;
// the second force set, when it differs and presses on the ground, takes over the sliding values
// when its safety factor is smaller.
void CheckFoundationCase(const CTarvoACalc& model, int direction, const CTarvoSafetyDirectInfo& settings,
                         const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result);
// B', the sliding width w', A', X, q1, q2 and their validity, Vs, Hu and Fs = |Hu/H| (100000 without
// H) for the forces V, M into check; returns Fs.
double CalcGroundReactionAndSliding(const CTarvoACalc& model, int direction, const CTarvoSafetyDirectInfo& settings,
                                    const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                    DirectCheckRecord& check, double v, double m);
// The reaction across the step corrected by the dead load along it (the abutment rounds that dead
// load's edge pressures to the force decimals): 1, or 0 after the message of the dead-load
// eccentricity too large along the step or in the direction, or without one when the case has no
// contact.
int CalcBiaxialGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                              DirectCheckRecord& check, double v, double m, StepCorrectionRecord* record = nullptr);

// The vertical reaction per metre across on the horizontal faces of the underside (from the edge of
// q1, which lies at the low end), and on one stretch of it, to the force decimals.
double SumReactionOnHorizontalFaces(const CTarvoACalc& model, double x, double q1, double q2, double b0);
double IntegrateReactionSegment(double x, double q1, double q2, double b0, double start, double width);
// Start and width of horizontal face 0, 1 or 2 of the underside; returns the number of faces.
int GetBaseFaceSegment(const CTarvoACalc& model, int index, double* start, double* width);

// "<direction> ｹｰｽ <case name>" (the direction's short name; alone when the case does not exist)
// with the reason on the next line, in a warning box with the program title.
void ShowCaseFailure(const CTarvoACalc& model, int direction, int caseIndex, const std::string& text);

// 1 when the slope method is not 0, the direction is the step direction or a slope lies across the
// step, and the direction's β exceeds 0.00001.
int UsesSlopeBearing(const CTarvoACalc& model, int direction);
}  // namespace abutment::calc
