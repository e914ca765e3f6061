#pragma once
// The footing's check as a slab ("版としての照査"), level 2, pile foundations: which of the four
// sides (numbered like the check sections) need it, with the geometry each side's slab record
// keeps; a change of that geometry drops the side's stored results.

#include <cstddef>
#include <cstdint>

class CRcBase;
class CRcPosition;

namespace pier {
class CFootingSlabRoot;
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// Prepares the four slab records: geometry, the needed flag, the faces' data from the level-2 lower
// shear positions at the pile rows; results of a side whose geometry changed or that needs no
// check are deleted, and the slab status 0x200 is cleared when no side keeps results. Returns 1.
//
// A side needs the check when no pile stands near the column but outside its footprint (within
// half the face thickness beyond the face, across within the column width spread by half the
// adjacent thicknesses), the slab reaches over half the adjacent thicknesses, the side's level-2
// lower shear list has a pile-row position at least half the thickness beyond the face, and each of
// the side's three faces has a pile-row position in its section's level-2 lower shear list.
int CalcFootingSlab(CTarvoPCalc& model);

// Average footing thickness between profile coordinates a (below 0 taken as 0) and b (beyond the
// footing taken at its end), 3 decimals; centroid (when given) the height of the section's
// centroid there above the lowest underside, or half the average when the section has no area.
double GetAverageThickness(const CTarvoPCalc& model, double a, double b, double* centroid);

// Piles of row `row` of the side's direction (one pile, or all of them for pileIndex -1) standing
// outside the band in front of the column: beyond half the column width plus half the face value
// of the first adjacent face on one side, or of the second on the other.
int CountPilesInSlabZone(const CTarvoPCalc& model, int side, int row, int pileIndex);

// The section of the first position of the lower level-2 bending list of the section that face
// `face` of the side refers to, with that position; null when the list is off or empty.
CRcBase* GetSlabMomentPosition(const CTarvoPCalc& model, int side, int face, CRcPosition** position);

std::int32_t IsSlabCheckEnabled(const CTarvoPCalc& model, int side);
std::size_t GetSlabResultCount(const CTarvoPCalc& model, int side);

}  // namespace pier::calc
