#pragma once
// The strokes of a pile head's outline under a stepped footing underside, seen across the step: the
// two stub ends with the flat top between them, and arcs of the pile's circle inserted between the
// minus-side and plus-side points of the arc or flat top before. A point of the circle at angle φ
// (0 at the row's centre line, a quarter turn at the pile's far side along the step) lies at
// row ∓ r·cos φ.
// Points are world metres, y downward like the drawing lists (common/model/pile/pile_draw_elements.h).

#include <cstddef>
#include <vector>

class CPileDrawElement;

// Appends (row − r, stubY), then, unless only the stub ends are asked for, (row − r, topY) and
// (row + r, topY), then (row + r, stubY).
void AddPileOutlineFlat(CPileDrawElement& element, double row, double radius, double stubY, double topY,
                        bool stubEndsOnly);

// One point of an arc: its angle and the y drawn there.
struct PileArcPoint {
    double angle = 0.0;
    double y = 0.0;
};

// Inserts an arc before position index: the minus-side points in ascending angle, then the plus-side
// points in descending angle; with quarterY the arc ends in the one point (row, quarterY) between
// the two sides. Returns the position between the two sides, where the arc of the next slope goes;
// −1 when index is not inside the element (nothing is inserted).
std::ptrdiff_t InsertPileOutlineArc(CPileDrawElement& element, std::ptrdiff_t index, double row, double radius,
                                    const std::vector<PileArcPoint>& points, const double* quarterY);
