#pragma once
// What the stability chapter asks of the document and the model about the stability results of a
// direct foundation. Results are only looked up, never made; a pile foundation's results are not
// direct-foundation results and count as none here.

#include "common/report/stability/stability_source.h"

#include <string>

class CTarvoSafetyFoundResult;
// The write-up record of the correction across the step (common/calc/stability/direct_reaction.h).
struct StepCorrectionRecord;

namespace pier::calc {
using ::StepCorrectionRecord;
}

namespace pier {

class CTarvoPCalc;
class CVelquinDoc;

namespace stability {

// The direct-foundation result of case index `caseIndex` of the direction; null when it is missing
// or is not a direct foundation's result.
const CTarvoSafetyFoundResult* FindDirectResult(const CTarvoPCalc& model, int direction, int caseIndex);
// The number of the direction's stability results when they are a direct foundation's, else 0.
int DirectResultCount(const CTarvoPCalc& model, int direction);
// The load case's name, two blanks, "[慣性力:mark]" when the case has an inertia direction and
// "[浮力word]" with the buoyancy word ("考慮", "無視"). "" for a missing result.
std::string FormatCaseTitle(const CTarvoPCalc& model, int direction, int caseIndex);
// 0 without results; 1 in the result pane; else whether a result of the direction prints at all.
bool IsSafetyDirectionPrinted(const CVelquinDoc& document, int direction);
// The first result of the direction that prints (0 in the result pane); the last index when none.
int FirstPrintedSafetyResult(const CVelquinDoc& document, int direction);
// Whether the stepped rock face check applies: the option is on, the direction is the step
// direction and its first result records step faces.
bool HasRockFaceCheck(const CTarvoPCalc& model, int direction);
// 1 when the direction is not the step direction, or the case's moment acts away from the step
// (M × step sign < 0): the step then plays no part in the case's sliding and ground reaction.
int SkipsStepCorrection(const CTarvoPCalc& model, int direction, int caseIndex);
int SkipsStepCorrection(const CTarvoPCalc& model, int direction, const CTarvoSafetyFoundResult& result);

// The correction of the ground reaction across the step for the case, run again from the stored
// forces into `record` (the stored result is left as it is, no message is shown): 1, or 0 when the
// case's reaction could not be computed.
int ComputeStepCorrection(const CTarvoPCalc& model, int direction, const CTarvoSafetyFoundResult& result,
                          calc::StepCorrectionRecord& record);

// The ground reaction on one horizontal face of the stepped base and e = |M| / V (0 without a
// vertical force): the shared ones.
using report::stability::ComputeFaceReaction;
using report::stability::Eccentricity;
using report::stability::FaceReaction;

}  // namespace stability
}  // namespace pier
