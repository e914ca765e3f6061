#pragma once
// The reactions of the piles that stand beyond a footing check section, summed about the section:
// the vertical reactions with their moment and, where the horizontal pile-head forces count, the
// horizontal reactions with their moment at the section's depth and the pile-head moments.

#include "common/model/forces/force_list.h"

#include <vector>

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

// One entry of the sum: a pile row beyond the section, or one pile of it where the piles are taken
// one by one; per pile its reactions, and what they give about the section (force = reaction ×
// piles, rounded; moment = force × lever, rounded). The horizontal part and the head moment count
// only where the horizontal pile-head forces do; their signs as they enter the section's Mx.
struct PileRowEntry {
    int row = 0;                // pile row index along the section's direction
    int piles = 0;              // piles taken in this entry
    double pv = 0.0, ph = 0.0, mt = 0.0;   // reaction per pile: vertical, horizontal, head moment
    double v = 0.0, x = 0.0, mv = 0.0;     // vertical force, its lever from the section, its moment
    double h = 0.0, y = 0.0, mh = 0.0;     // horizontal force, its lever (depth − pile-head level), moment h·y
    double mtSum = 0.0;                    // head moments of the entry's piles, as they count in ΣMT
};

// The reactions of one case beyond the section at offset into out (V, H, Mx; the moment of the
// vertical reactions alone in m_dSum1, less the horizontal part when withHorizontalInSum in
// m_dSum2); the number of piles summed, -1 when a reaction of a counted pile is missing.
int CalcPileRowSectionForces(const CTarvoPCalc& model, int section, const CPileReactRoot& reactions, double offset,
                             double depth, CForceList& out, PileRowSums& sums, int level1, int withHorizontalInSum,
                             std::vector<PileRowEntry>* entries = nullptr);
// 1 when the horizontal pile-head forces count at the level.
int CountsPileHeadForces(const CTarvoPCalc& model, int level1);

}  // namespace pier::calc
