#pragma once
// Questions that the input-data sections of the members and the foundation ask of the pier model:
// which bearing lines of the cap beam carry bearings, and how many cases a pile-reaction listing has
// at a level.

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// The cap-beam bearing lines that have bearings: first the lower such line (-1 when none has),
// second the other such line, else equal to first.
void GetUsedBearingLines(const CTarvoPCalc& model, int& first, int& second);

// Cases of the direction whose pile reactions the report lists: level 1 the stability results,
// level 2 (level1 = 0) the level-2 seismic cases. 0 for another direction.
int GetPileReactionCaseCount(const CTarvoPCalc& model, int direction, int level1);

}  // namespace pier::calc
