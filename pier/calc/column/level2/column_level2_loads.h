#pragma once
// The dead loads that the column's level-2 check needs along the column: the weight of the pier
// body above a height with the reference case's loads, and the earth pressure behind the footing
// step acting on the column above a height. The model supplies them from its force routines; a
// test supplies loads it can work by hand.

#include <cstddef>

namespace pier::calc {

class ColumnLevel2Loads {
public:
    virtual ~ColumnLevel2Loads() = default;

    // The number of level-1 load cases of the direction.
    virtual std::size_t CaseCount(int direction) const = 0;

    // Vertical force V and moment M at the height z above the column base of the pier body above it
    // (cap-beam part and column part) and, for a case index ≥ 0, of the arbitrary dead loads
    // assigned to that case above z when withArbitrary is set, and of the case's superstructure
    // reactions when withReactions is set. 0 when the case or one of its loads cannot be read.
    virtual int DeadLoadsAt(int direction, int caseIndex, double z, int withArbitrary, int withReactions, double& V,
                            double& M) = 0;

    // Whether the footing steps in the direction (0 the bridge axis, 1 across it).
    virtual bool IsStepDirection(int direction) const = 0;

    // The earth pressure behind the footing step on the column above z for ground-motion type t,
    // with the first water level when waterFlag is set: its vertical force, and in the step direction
    // its horizontal force and moment (with the step's sign). All 0 when the column takes none.
    virtual void StepEarthPressureAt(int direction, int motionType, int waterFlag, double z, double& V, double& H,
                                     double& M) = 0;
};

}  // namespace pier::calc
