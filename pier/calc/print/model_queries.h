#pragma once
// Small questions that the report, the result tree and the forms ask of the pier model: load-case
// names and factors, the first stability result to print, whether a stability case of a direct
// foundation is checked on a slope, the cap-beam check switches, and the refresh of the footing
// check positions' section data.

#include <cstdint>
#include <string>

namespace pier {
class CTarvoPCalc;
class CPierBeamInfo;
}  // namespace pier

namespace pier::calc {

// Name of load case index of the direction; "" when there is none.
std::string GetCaseName(const CTarvoPCalc& model, int direction, int index);
// Allowable-stress increase factor of the load case; 1.0 when there is none.
double GetCaseIncreaseFactor(const CTarvoPCalc& model, int direction, int index);
// Index of the direction's first stability result marked for printing; the last index when none
// is (-1 without results).
int GetFirstPrintedSafetyResult(const CTarvoPCalc& model, int direction);

// 1 when stability result index of a direct foundation is checked as standing on a slope: the
// slope method is not 0, the direction is the step direction or a slope position across the step
// is set, the direction's slope angle exceeds 0.0001, and either the ground behind the step counts
// as a slope or the result's moment tips the footing toward the slope (M × sign ≥ 0; sign the step
// sign in the step direction, else -1 for slope position 2 and +1 otherwise). 0 otherwise and for
// a missing result.
int GetDirectCaseFlag(const CTarvoPCalc& model, int direction, int index);

// Check switch of the cap beam's bending or shear root: beam 0 left, 1 right; side 0 vertical,
// 1 horizontal. 0 out of range.
std::int32_t GetBeamMomentCheckFlag(const CTarvoPCalc& model, int beam, int side);
std::int32_t GetBeamShearCheckFlag(const CTarvoPCalc& model, int beam, int side);
// 1 when either side of the beam (of either beam for -1) has its check on.
int HasBeamMomentCheck(const CTarvoPCalc& model, int beam);
int HasBeamShearCheck(const CTarvoPCalc& model, int beam);

// Whether the report has something to show for a part of the model: the result tree marks an item
// as having results only where its pages have content.
// The sections of the chapter "底版中心の作用力" (0 self weight, 1 surcharge soil, 2 buoyancy, 3 step
// earth pressure, 4 superstructure, 5 arbitrary loads, 6 totals): false for a section the model has
// no such load for.
bool HasFootingForceSection(const CTarvoPCalc& model, int section);
// 1 when some position of the footing check list (shear 0 bending, 1 shear; section 0..3; side 0,
// 1, or -1 for either) is on and holds results.
int HasComputedFootingCheck(const CTarvoPCalc& model, int shear, int section, int side, int level1);
// 1 when the pile footing's check as a slab is part of the level-2 footing design (edition index 3
// on) and is on for the slab (0..3).
int HasFootingSlabCheck(const CTarvoPCalc& model, int slab);

// Every position of the 32 footing check roots and the four slab roots takes its section data
// from the model again at its next check.
void ResetPositionPrintFlags(CTarvoPCalc& model);

// The cap-beam and column records take the column's shape and dimensions from the body options
// and the pier dimensions: the beam the shape, half the diameter of a round column (else 0), the
// column width across the bridge axis and the beam's two overhangs; the column the shape and the
// hollow flag.
void SyncMemberDimensions(CTarvoPCalc& model);
// The beam's part of it, into any cap-beam record (the check sheets' copy).
void SyncBeamDimensions(const CTarvoPCalc& model, CPierBeamInfo& beam);

}  // namespace pier::calc
