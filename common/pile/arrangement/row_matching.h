#pragma once
// When two pile rows behave alike in the analysis: their piles have the same group-pile reduction
// factor and the same inclination, and inclined rows must also stand at the same position (vertical
// rows of one factor are alike wherever they stand). Factors and inclinations compare exactly.

#include "common/pile/arrangement/pile_position.h"

#include <cmath>

// A record held for a row (position, inclination in radians, group factor) against the row
// record of the arrangement, whose inclination the caller has converted to radians.
inline bool IsSamePileGroup(double groupFactor, const CPilePosition& row) { return groupFactor == row.m_dGroupFactor; }
inline bool IsSamePileRow(double groupFactor, double inclination, double position, const CPilePosition& row,
                      double positionTolerance) {
    return IsSamePileGroup(groupFactor, row) && inclination == row.m_dInclination &&
           (row.m_dInclination == 0.0 || std::fabs(position - row.m_dPosition) < positionTolerance);
}
