#pragma once
// The checks of a direct foundation for every stability result of both directions: eccentricity of
// the resultant, ground reaction intensity (trapezoid or triangle, optionally corrected across the
// step by the dead-load distribution along it), sliding, ultimate bearing capacity and, in the step
// direction, the stepped (cut) rock faces of the underside. Counts the failed checks per direction,
// stores every value in the result and sets the stability bits 0x400 and 0x800.

#include "common/calc/bearing/ground_reaction.h"
#include "common/calc/stability/direct_reaction.h"

#include <string>

// Shared with the abutment program.
class CTarvoSafetyDirectInfo;
class CTarvoSafetyBasicInfo;
class CTarvoSafetyFoundResult;
struct DirectCheckRecord;
struct SafetyCaseRecord;

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// The ultimate bearing capacity Qu of one result into its check record (the footing checks' share
// of the calculations provides it): 1, or 0 after its own message.
class BearingCapacityCalculator {
public:
    virtual ~BearingCapacityCalculator() = default;
    virtual int Calculate(CTarvoPCalc& model, int direction, int resultIndex, CTarvoSafetyBasicInfo& summary,
                          CTarvoSafetyFoundResult& result) = 0;
};

// All checks; 1, or 0 when a result or its load case is missing (after a message naming the
// direction and the case, ShowStabilityCaseFailure) or the bearing capacity fails. A result whose
// ground reaction could not be computed fails its ground-reaction check and is counted so. Without
// a calculator the bearing capacity is not checked and the summaries count it -1.
int CheckDirectFoundation(CTarvoPCalc& model, BearingCapacityCalculator* bearing = nullptr);
// "<direction> ｹｰｽ <name>" (the case's number from 1 when the case does not exist), a line break and
// the reason, with the program's title and the warning icon.
void ShowStabilityCaseFailure(const CTarvoPCalc& model, int direction, int caseIndex, const std::string& reason);
inline constexpr const char* kMissingStabilityResult = "安定計算の結果がありません";
inline constexpr const char* kMissingLoadCase = "荷重ｹｰｽがありません";
// Eccentricity, effective widths, ground reaction and sliding of one result.
void CheckDirectFoundationCase(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                               const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result);
// Ground reaction and sliding for the forces (V, M about the centre) into check; returns Fs.
double CalcGroundReactionAndSliding(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                                    const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                    DirectCheckRecord& check, double v, double m);
// The correction across the step and its write-up record (shared with the abutment).
using ::StepCorrectionRecord;
// The ground reaction across the step corrected by the dead-load distribution along it; 0 (with a
// message when a dead-load eccentricity is too large) when it cannot be computed. With `record`
// the intermediate values go there too.
int CalcCrossStepGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                DirectCheckRecord& check, double v, double m, StepCorrectionRecord* record = nullptr);
// Both summaries back to "not calculated".
void ResetSafetyBasicInfos(CTarvoPCalc& model);
// The summary of a direction before its checks.
void InitSafetyBasicInfo(CTarvoPCalc& model, int direction);
// |M/V| of the other direction's dead load, rounded; 1e10 without V.
double OtherDirectionDeadLoadEccentricity(const SafetyCaseRecord& caseRecord);

// The horizontal faces of the stepped underside from the toe end: the lowest face, the first tread
// and, with two steps, the second tread. Returns their number; with face 0..2 also its start and
// width.
int GetHorizontalFace(const CTarvoPCalc& model, int face, double* start = nullptr, double* width = nullptr);
// The ground pressure at p from the toe and the force on one face (shared with the abutment).
using ::GroundPressureAt;
using ::GroundReactionOnFace;
// The vertical force carried by the horizontal faces.
double CalcHorizontalFaceForce(const CTarvoPCalc& model, const DirectCheckRecord& check, double b0, double across);
// 1 when the cut faces of the step direction hold.
int CheckCutRockFaces(CTarvoPCalc& model, const CTarvoSafetyDirectInfo& direct, const CTarvoSafetyBasicInfo& summary,
                      double fc, int direction, CTarvoSafetyFoundResult& result);
// The step sign in the step direction; across it -1 when the slope lies right of the toe.
double GetSlopeSideSign(const CTarvoPCalc& model, int direction);
// 1 when the slope bearing values apply to the direction.
int IsSlopeBearingDirection(const CTarvoPCalc& model, int direction);

}  // namespace pier::calc
