#pragma once
// The action forces of the footing as a slab on one side for every level-2 case of the side's
// direction: the self weight of the slab strip beyond the column face, the soil on it, its
// buoyancy, the step earth pressure (recorded only), the reactions of the piles standing outside
// the band in front of the column, and the arbitrary loads of the level-1 case that the level-2
// data name. V and the moment about the column face, per case.

#include <cstddef>

namespace pier {
class CFootingSlabRoot;
class CTarvoPCalc;
}  // namespace pier

class CForceList;
class CForceListRoot;

namespace pier::calc {

// Empties the record's results and the lists, then one result and one list per level-2 case of the
// side's direction, the result keeping the case's moment and |V| as its shear. 0 when a case fails.
int CalcSlabForces(CTarvoPCalc& model, int side, CFootingSlabRoot& root, CForceListRoot& lists);

// The forces of one level-2 case on the slab strip of the side into forces (V cleared at the end,
// its total kept in the result as its shear) and the result's force table. 0 when the case is
// missing or its arbitrary loads cannot be read.
int CalcSlabCaseForces(CTarvoPCalc& model, int side, int caseIndex, CForceList& forces, CFootingSlabRoot& root,
                       std::ptrdiff_t resultIndex);

// The vertical reactions of the case's piles beyond the column face and outside the band in front
// of it, with their moments about the column face (and, with the stability's pile reactions, the
// horizontal reactions about the mid level and the head moments) into forces. 1, or 0 when the
// case has no pile reactions.
int AddSlabPileReactions(const CTarvoPCalc& model, int side, int caseIndex, CForceList& forces);

}  // namespace pier::calc
