#pragma once
// The level-2 footing cases of each direction, one for every combination of inertia-force
// direction, soil-constant reduction and buoyancy the options ask for; the stability case table
// (which combinations of direction, seismic situation and buoyancy the stability results hold); and
// the pile-reaction options of the footing checks with the row and pile counting they imply; the
// forces the level-1 checks of a pile foundation need; and the tables of the cases that carry the
// earth pressure behind the step, which the report and the forms ask.

#include <cstdint>

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Range of inertia-force directions (0 towards the start or left side, 1 towards the end or right
// side) the level-2 checks of a section consider, by the footing option "計算対象とする慣性力方向":
// 1 the section's own side only (1 for sections 1 and 3, 0 for 0 and 2); 2 the directions of the
// level-1 cases of the section's direction (a case of inertia 1 or 2 allows 0, of 1 or 3 allows 1;
// none: the own side); otherwise both.
void GetEqInertiaDirectionRange(const CTarvoPCalc& model, int section, int& first, int& last);

// Rebuilds the level-2 case lists of both directions; returns 1. The buoyancy mode of the lists
// follows the seismic water level and the option "部材計算での浮力による作用力". A pile foundation
// lets the case lists build themselves from their rules and the pile arrangement. A direct
// foundation gets (inertia × soil × buoyancy) cases per direction, in that order (inertia
// outermost), reusing the cases it has and deleting surplus ones from the end. A soil-constant rule
// outside 0..2 is reset to 0.
int BuildLevel2Cases(CTarvoPCalc& model);

// Pile foundation: fits the pile-reaction table of every stability result of the direction to the
// arrangement's rows; 1 when done, 0 for a direct foundation.
int FitPileReactions(CTarvoPCalc& model, int direction);

// 1 when the level-1 shear results are done and an enabled position of an enabled level-1 shear
// list takes its bars from a level-2 bending position (so that level-2 changes invalidate it).
int HasDependentShearPosition(const CTarvoPCalc& model);

// The stability case table: cleared, then one mark per stability result at [direction][seismic]
// [buoyancy] (seismic: the result has an inertia force).
void RebuildStabilityCaseTable(CTarvoPCalc& model);
void ClearStabilityCaseTable(CTarvoPCalc& model);
// 1 when any entry of the stability case table in the ranges is marked (-1 for both values of an
// index).
int AnyFlagInTable(const CTarvoPCalc& model, int i, int j, int k);
// A stability case of the direction with buoyancy exists.
int HasBuoyancyCases(const CTarvoPCalc& model, int direction);

// The pile-reaction options: level 1 from the footing options ("杭頭作用力の取扱",
// "同一列の杭反力の取扱"), level 2 from the level-2 case lists.
std::int32_t UsesStabilityPileReactions(const CTarvoPCalc& model, int level1);
std::int32_t ReactionsByPileRow(const CTarvoPCalc& model, int level1);
// Entries of a pile-reaction table: the rows of the direction when reactions are given by row, else
// every pile of the arrangement.
int GetReactionEntryCount(const CTarvoPCalc& model, int direction, int level1);
// With reactions per pile, turns the pile indices first and last (counted through the rows of the
// direction) into (row, index in row); by row both in-row values are 0 and the indices stay.
void MapPileRange(const CTarvoPCalc& model, int direction, int& first, int& firstInRow, int& last, int& lastInRow,
                  int level1);


// The stability forces of both directions (a failure shows "%sの作用力計算に失敗しました" with the
// direction's full name), then the pile-reaction tables fitted to the arrangement; sets 0x400.
// 0 on a failure or for a direct foundation (whose forms never ask for it).
int PrepareFootingForces(CTarvoPCalc& model);

// After loading a direct-foundation document whose ground reaction acts on the footing: the level-2
// foundation forces of every level-2 case of each direction in which a level-2 bending list is on.
void RecomputeLevel2FoundationResults(CTarvoPCalc& model);

// The step earth-pressure tables, rebuilt after loading. The first, [earth-pressure side][seismic]
// [buoyancy], over the stability results whose step earth pressure acts (buoyancy counted 0 when the
// footing's earth-pressure data let no water act on that kind of case); a missing result or load
// case clears it and ends the rebuild. The second, [inertia side][buoyancy][0], over the results of
// the level-2 lists on the step's side holding a step earth-pressure force: the bending lists that
// are on, then the shear lists; a position without results ends the rebuild.
void RebuildEarthPressureTables(CTarvoPCalc& model);
void ClearEarthPressureTable(CTarvoPCalc& model);
void ClearEqEarthPressureTable(CTarvoPCalc& model);
// 1 when the footing's step earth pressure is to be considered for any entry in the ranges (-1
// both): level 1 from the first table; level 2 (with "土圧による作用力の取扱" and "全鉛直力計算時の土圧"
// on) from the second, whose index j is the buoyancy and k unused.
int HasStepEarthPressCases(const CTarvoPCalc& model, int i, int j, int k, int level1);
// 1 when no entry of the member's table before (i, j, k), in i, j, k order, is set: the report
// prints a heading once. The footing (member 3) reads the first table, the column (member 1) its
// own table of the cases that carried the step earth pressure (group, inertia, buoyancy). Indices
// outside 0..1 place (i, j, k) after every entry.
int IsFirstVariant(const CTarvoPCalc& model, int i, int j, int k, int member = 3);

}  // namespace pier::calc
