#pragma once
// The forces on the footing overhang beyond a check section: its own weight, the soil on it, the
// buoyancy, the step earth pressure on the step's toe side and the ground reaction of a direct
// foundation. Check sections 0 and 1 lie along the bridge axis (0 on the start side), 2 and 3
// across it (2 on the side the column offset across points to). All forces are vertical forces V
// with their moment Mx about the section, the lever counted from the section outward.

#include "common/model/forces/force_list.h"

class CWaterLevelInfo;

class CTarvoSafetyBase;

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

struct SectionOverhang {
    double length = 0.0;    // beyond the section, rounded to 3 decimals
    int direction = 0;      // 0 for sections 0 and 1, else 1
    int fromHeel = 0;       // the overhang is measured from the heel end of the footing
    bool inStepDirection = false;
};

// The overhang beyond a section at offset from the column centre line (below -0.0001: from the
// column face).
SectionOverhang GetSectionOverhang(const CTarvoPCalc& model, int section, double offset);
// The section's distance from the column centre line: the offset, or for an offset below -0.0001
// half the column's check width of the section's direction (the column face).
double SectionDistance(const CTarvoPCalc& model, int section, double offset);
// Footing body between level 0 and min(top, its top profile raised by raise) over the overhang,
// summed with gamma; the void under the bottom step below voidHeight likewise.
void CalcOverhangFootingForces(CTarvoPCalc& model, int section, double offset, double gamma, double kh,
                               CForceList& out, double top = -1.0, double raise = 0.0);
void CalcOverhangVoidForces(CTarvoPCalc& model, int section, double offset, double gamma, double kh, CForceList& out,
                            double voidHeight = -1.0);
// Footing less void with the footing concrete, kept only when the footing part weighs something.
void CalcOverhangNetForces(CTarvoPCalc& model, int section, double offset, CForceList& out);
// Soil on the overhang: its block less the footing inside it, each part not below 0; nothing
// without soil or when withSoil is 0.
// The soil block on the overhang below level (-1: its whole height), and the footing inside that
// block, each summed with gamma; both leave their solids as the model's solid table. Nothing without
// soil.
void CalcOverhangSoilBlock(CTarvoPCalc& model, int section, double offset, double gamma, double level, CForceList& out);
void CalcOverhangSoilFooting(CTarvoPCalc& model, int section, double offset, double gamma, double level,
                             CForceList& out);
void CalcOverhangSoilForces(CTarvoPCalc& model, int section, int withSoil, double offset, CForceList& out,
                            double gamma, double level);
// The water displaced below the water level on the overhang: footing less void, plus the weight
// the soil loses there.
void CalcOverhangBuoyancyForces(CTarvoPCalc& model, int section, int withSoil, double offset,
                                const CWaterLevelInfo& water, CForceList& out);
// 1 for the section on the step's toe side (the one that carries the step earth pressure).
int IsStepPressureSection(const CTarvoPCalc& model, int section);
// The values of a spread step earth pressure on the part beyond a section: the vertical component
// Pv, the intensities q1 at the column face and q2 at the section's end of the part (force per
// length), the lever Lx of the part and its force S and moment M.
struct StepPressureAtSection {
    double pv = 0.0, q1 = 0.0, q2 = 0.0, lever = 0.0, s = 0.0, m = 0.0;
};
// A vertical step earth pressure p spread linearly over the overhang from the column face (2p/e
// there, 0 at the edge), its part beyond the section; a negative (passive) p only when the footing
// options keep the passive pressure. With `values` the figures of the spread too (left at 0 when
// nothing acts).
void SpreadStepPressure(CTarvoPCalc& model, int section, double offset, double p, CForceList& out,
                        StepPressureAtSection* values = nullptr);
// The step earth pressure of a level-1 stability result on the part beyond the section at offset:
// false when the section does not carry it or the result has none.
bool CalcStepEarthPressureAtSection(CTarvoPCalc& model, int section, double offset, const CTarvoSafetyBase& result,
                                    StepPressureAtSection& values);
// The vertical step earth pressure of the result spread over the overhang from the column face.
void CalcOverhangStepPressureForces(CTarvoPCalc& model, int section, double offset, const CTarvoSafetyBase& result,
                                    CForceList& out);
// What a linear pressure leaves on the overhang: q1 at the loaded end nearer the section, q2 at the
// far end, the loaded length and the lever of its resultant from the section (all 0 when nothing
// acts).
struct OverhangPressure {
    double q1 = 0.0, q2 = 0.0, length = 0.0, lever = 0.0;
};
// The ground reaction of a direct foundation's result on the overhang over the width across
// (negative: the footing's whole width across the section's direction); nothing when the ground
// reaction does not act or was not computed.
void CalcOverhangGroundForces(CTarvoPCalc& model, int section, double offset, const CTarvoSafetyBase& result,
                              CForceList& out, double across = -1.0, OverhangPressure* values = nullptr);
// V and Mx about the section of a linear pressure p0 at the edge of the section's side to p1 at
// the far edge over the footing length b, times the width across, within the overhang of length lo.
void LinearPressureOnOverhang(double p0, double p1, double b, double across, double lo, CForceList& out,
                              OverhangPressure* values = nullptr);

}  // namespace pier::calc
