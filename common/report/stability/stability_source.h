#pragma once
// What the stability write-ups of both programs ask of a document and its model about the stability
// results of a direct foundation. Each program answers through its own source (the pier over
// CTarvoPCalc, the abutment over CTarvoACalc); the write-ups only look results up, never make them,
// and a pile foundation's results count as none (read through a checked cast).

#include <string>

class CTarvoCalcCaseBase;
class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectInfo;
class CTarvoSafetyFoundResult;
struct StepCorrectionRecord;

namespace report {

class StabilitySource {
public:
    virtual ~StabilitySource() = default;

    // The direct-foundation result of case index `caseIndex` of the direction; null when it is
    // missing or belongs to another foundation type.
    virtual const CTarvoSafetyFoundResult* FindDirectResult(int direction, int caseIndex) const = 0;
    // The load case a result names (its stored case index); null when missing.
    virtual const CTarvoCalcCaseBase* FindCalcCase(int direction, int loadCaseIndex) const = 0;
    virtual const CTarvoSafetyDirectInfo& DirectInfo() const = 0;
    // The direction's stability summary (B, L across, step height).
    virtual const CTarvoSafetyBasicInfo& BasicInfo(int direction) const = 0;
    virtual int StepDirection() const = 0;
    // -1.0 or 1.0: the sign a moment takes when it acts towards the step.
    virtual double StepSign(int direction) const = 0;
    // The horizontal faces of the stepped underside: their number, and with face >= 0 its start and
    // width from the low end.
    virtual int HorizontalFace(int face, double* start, double* width) const = 0;
    // 1 when the effective quantities take the subscript e (the H14 bearing formula).
    virtual int UsesH14Formula() const = 0;
    // 0 not printed, 1 summary, 2 detailed (2 in the result pane for every computed result).
    virtual int PrintState(int direction, int caseIndex) const = 0;
    // The first result of the direction that prints (0 in the result pane).
    virtual int FirstPrintedResult(int direction) const = 0;
    // Whether the correction across the step rounds the dead load's edge pressures along the step
    // to the force decimals before their mean (the abutment does, the pier does not).
    virtual bool RoundsPressuresAlongStep() const = 0;
    // Whether the rows of the case's force table are one line pitch high (else 1.2 T).
    virtual bool CaseForceRowsAtLinePitch() const { return false; }

    // The number of the direction's direct-foundation results (0 for a pile foundation's).
    virtual int DirectResultCount(int direction) const = 0;
    // The footing's length B in the direction.
    virtual double FootingLength(int direction) const = 0;
    // 1 when the bearing capacity of the result was taken for a footing on a slope (q_f, q_bo).
    virtual int IsSlopeBearingCase(int direction, int caseIndex) const = 0;
    // Whether the bearing block writes the effective quantities with "@RD[][e]" for the method
    // (the horizontal-ground or on-slope method code of the block).
    virtual int BearingUsesH14(int method) const { (void)method; return UsesH14Formula(); }
    // The highest bearing-capacity method code the program knows (a higher one prints no block).
    virtual int LastBearingMethod() const = 0;
};

namespace stability {

// "name  [慣性力:mark][浮力word]" of a result's load case; "" for a missing result.
std::string FormatCaseTitle(const StabilitySource& source, int direction, int caseIndex);
// 1 when the direction is not the step direction or the case's moment acts against the step
// (M × step sign < 0): the step then plays no part in the case's sliding and ground reaction.
int SkipsStepCorrection(const StabilitySource& source, int direction, const CTarvoSafetyFoundResult& result);
// The correction of the ground reaction across the step run again from the stored forces on a copy
// of the result's check record, into `record`: the stored result stays as it is and no message is
// shown. 1, or 0 when the case's reaction was not computed or the correction cannot be made.
int ComputeStepCorrection(const StabilitySource& source, int direction, const CTarvoSafetyFoundResult& result,
                          StepCorrectionRecord& record);

// The ground reaction on one horizontal face of the stepped base (distance d from the toe, width w)
// under a reaction over X with the edge intensities q_max, q_min on a base B long: nothing when
// d ≥ X; else l = w limited to X − d, q1 and q2 the intensities at both ends of l, rounded to the
// force decimals, and v = l (q1 + q2) / 2 rounded alike (per metre across).
struct FaceReaction {
    double q1 = 0.0;
    double q2 = 0.0;
    double l = 0.0;
    double v = 0.0;
};
FaceReaction ComputeFaceReaction(double x, double qMax, double qMin, double b, double distance, double width);
// Whether the stepped rock faces are checked in the direction: the switch is on, it is the step
// direction and its first result holds at least one stepped face.
bool HasStepFaceCheck(const StabilitySource& source, int direction);
// 0 without results; else whether one of the direction's results prints (print state not 0).
bool AnyResultPrinted(const StabilitySource& source, int direction);

// e = |M| / V, the eccentricity of the resultant; 0 without a vertical force.
double Eccentricity(double moment, double vertical);
// Whether a vertical force leaves nothing to divide by.
bool IsWithoutVertical(double vertical);

}  // namespace stability
}  // namespace report
