#pragma once
// Formwork areas of the pier body that follow from its dimensions alone (m², each term rounded to
// 0.1 m² as the quantity table lists it): the cap beam with its raised part and the underside left
// uncovered by the column, and the inside of the hollow part of the column.

namespace pier {
class CTarvoBodyOption;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {


// The cap beam: the raised part's sides (with a raised top), the sides over the end height H1, the
// two sloped undersides from L2/2 to the tips, the sloped sides of the taper and the part of the
// full-height underside B2 × L2 that the column leaves uncovered.
double UpperFormwork(const CTarvoStructPier& pier, const CTarvoBodyOption& options);

// The underside B2 × L2 of the beam less the column's section within it (a circle of diameter B3,
// or a rectangle B3 × L3).
double UncoveredBeamUnderside(const CTarvoStructPier& pier, int roundColumn);

// The hollow part of the column: its upper taper with the ceiling, the straight middle, and the
// lower taper with the floor (round hollow for a round column, else rectangular).
double SpecialColumnFormwork(const CTarvoStructPier& pier, int roundColumn);

}  // namespace pier::calc
