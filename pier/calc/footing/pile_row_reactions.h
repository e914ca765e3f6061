#pragma once
// The reactions of the piles that stand beyond a footing check section, summed about the section:
// the vertical reactions with their moment and, where the horizontal pile-head forces count, the
// horizontal reactions with their moment at the section's depth and the pile-head moments.

#include "common/model/forces/force_list.h"

class CPileReactRoot;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// 1 when the piles must be taken crossing by crossing: the reactions are not given per row, or a
// row of the section's direction misses a pile.
int IsPileGridIrregular(const CTarvoPCalc& model, int sectionDirection, int level1);

struct PileRowSums {
    int firstRow = -1;             // the first row taken
    double verticalMoment = 0.0;   // of the vertical reactions
    double horizontalMoment = 0.0; // of the horizontal reactions at the section's depth
    double headMoment = 0.0;       // of the pile-head moments
};

// The reactions of one case beyond the section at offset into out (V, H, Mx; the moment of the
// vertical reactions alone in m_dSum1, less the horizontal part when withHorizontalInSum in
// m_dSum2); the number of piles summed, -1 when a reaction of a counted pile is missing.
int CalcPileRowSectionForces(const CTarvoPCalc& model, int section, const CPileReactRoot& reactions, double offset,
                             double depth, CForceList& out, PileRowSums& sums, int level1, int withHorizontalInSum);

}  // namespace pier::calc
