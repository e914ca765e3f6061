#pragma once
// The level-1 (allowable-stress) shear check of the column: per shear case (a level-1 load case the
// user marked for shear) the check positions along the column (base, top, the ends of the hollow
// part and intermediate points inside it, section changes, changes of the ties, arbitrary loads and
// every metre), the stresses and the shear check of the case at each position, and per direction
// and sign of the base shear the governing case.

#include "pier/calc/column/column_design_forces.h"

class CRcBase;
class CRcShearStArrInfo;

class CRcColumnShearResult;

namespace pier {
class CColumnMomentRoot;
class CColumnShearCaseInfo;
class CColumnShearInfo;
class CPierColumnInfo;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {

class ColumnShearCheck {
public:
    // foundationType: 0 direct foundation, 1 piles (handed to the shear data).
    ColumnShearCheck(const CTarvoStructPier& pier, CPierColumnInfo& column, ColumnCaseForces& forces,
                     int foundationType);

    // Positions and the check at each of them for shear case caseNumber of the direction; needsBars
    // becomes 1 when a position needs diagonal tension bars. 0 on failure.
    int CalcColumnShearCase(int direction, int caseNumber, int& needsBars);
    // The positions of the case, numbered. 0 when one cannot be placed.
    int LayoutShearPositions(int direction, int caseNumber);
    // The shear check of the position's result (its forces and stresses set) with the section and,
    // when there is one, the ties of its zone.
    int CalcColumnShearAt(int direction, CRcBase& section, const CRcShearStArrInfo* hoops, CColumnShearInfo& position);
    // Per sign of the base shear (0: S ≤ 0, 1: S ≥ 0) the case with the largest ratio of shear to
    // capacity, then the shear done flag. 0 on failure.
    int FindGoverningColumnShearCases(int direction);
    // The shear force of the case at the column's first section. 0 without that result.
    int GetColumnBaseShear(int direction, int caseNumber, double& S) const;

private:
    const CTarvoStructPier& pier_;
    CPierColumnInfo& column_;
    ColumnCaseForces& forces_;
    int foundationType_;
};

// The shear check of a section under the forces its result holds (M, N, S and the case), with the
// ties of a zone as its diagonal bars or none, counting the tension bars beyond referenceDepth.
int CalcColumnShear(const CPierColumnInfo& column, ColumnCaseForces& forces, int foundationType, CRcBase& section,
                    int direction, const CRcShearStArrInfo* hoops, double referenceDepth, CRcColumnShearResult& result);

// Over the case's positions the largest ratio |S|/capacity, with the largest capacity and the
// largest |S|; −1 when a position is missing.
double GetColumnShearCaseMaxRatio(const CColumnShearCaseInfo& shearCase, double& maxCapacity, double& maxShear);

}  // namespace pier::calc
