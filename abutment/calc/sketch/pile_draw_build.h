#pragma once
// The model's two pile drawing lists (one per direction) built from the pile arrangement and the
// stepped underside, and the head levels of the pile rows along the step.
//
// Element points are world metres: x the coordinate along the list's direction from the footing
// centre, y downward from the footing's lowest underside level (y = −level), so that the shared
// device mapping (TransformPileDrawElements) serves both programs. A pile is drawn down to the
// inner stub length below the underside.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Builds both lists for a pile foundation, pile diameter D in m (the document's reading and the
// forms pass the pile arrangement's), then writes the head levels; a direct foundation leaves
// the lists and the levels as they are. Rows seen along the step, on a level underside, or with
// the step toward the start or the right side are straight elements (the pile's two edges); the
// other rows cross the stepped underside and become closed polygons whose top follows the
// underside over the pile's circle. 1; 0 when an element cannot be made (that list is emptied).
int BuildPileDrawElements(CTarvoACalc& model, double diameter);

// The head level of every pile row of the step direction: the underside's rise at the row (3
// decimals); 0 for the rows of the other direction; then whether each direction's levels differ.
void UpdatePileHeadLevels(CTarvoACalc& model);

}  // namespace abutment::calc
