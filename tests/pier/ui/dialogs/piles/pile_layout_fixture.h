#pragma once
// A pile arrangement for the pile dialogs' tests: a base of span0 × span1 m, piles of D = 1.0 m and
// the given length on evenly spaced rows ((span − 2D) / (rows − 1) apart), a pile on every crossing,
// neither direction symmetric.

#include "pier/model/pile/tarvo_pile_arrangement.h"

namespace pier_test {

inline void LayPiles(pier::CTarvoPileArrangement& piles, double span0, double span1, int rows0, int rows1,
                     double length) {
    piles.SetSpan(0, span0);
    piles.SetSpan(1, span1);
    piles.m_dDiameter = 1.0;
    piles.m_dPileLength = length;
    piles.SetRowCount(0, rows0);
    piles.SetRowCount(1, rows1);
    piles.CountPiles();
    piles.SetSymmetric(0, 0);
    piles.SetSymmetric(1, 0);
}

}  // namespace pier_test
