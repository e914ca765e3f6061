#pragma once
// The bearing lines of the superstructure as the design-conditions report and the cap-beam form
// see them.

#include <array>

namespace pier {
class CShoeLoadPositionArr;
class CTarvoPCalc;
}

namespace pier::calc {

// The bearing lines that hold bearings: first the first such line, second the next one or, with
// one line only, the first again; both -1 when no line holds a bearing. Returns how many lines
// hold bearings (0, 1 or 2).
int GetShoeLineDirections(const CTarvoPCalc& model, int& first, int& second);

// The cap beam's yield-check reactions of each bearing line take one record per bearing of that
// line, each at its bearing's position; reactions already entered stay with their index.
void SyncBeamYieldPositions(CTarvoPCalc& model);

// The bearing positions of line 0 and 1 for the calculations; null for a line without bearings.
std::array<const CShoeLoadPositionArr*, 2> BearingLinesOf(const CTarvoPCalc& model);

}  // namespace pier::calc
