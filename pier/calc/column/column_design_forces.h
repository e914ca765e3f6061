#pragma once
// The design forces of the column's level-1 load cases at a height z above the column base. The
// forces of a case at a height come from the model (the superstructure reactions of the case, the
// weight of the pier body above the height with its inertia, the case's arbitrary loads and the
// earth pressure behind the footing step); the design force applies the column's moment
// distribution on top of them.
//
// A force record of the column (CForceList) carries on input the direction, the case index, the
// inertia direction (0 none, 1 positive, 2 negative) and the buoyancy flag; on output V, H, the
// moment M (m_dM), the moment of the vertical forces (m_dMx) and of the horizontal forces (m_dMy)
// kept apart, the dead loads' vertical force (m_dVs) and moment (m_dMxs), and the case's horizontal
// seismic coefficient (m_dValue2).

#include <cstddef>
#include <cstddef>
#include <string>
#include <vector>

class CForceList;
class CForceTableRoot;
class CTarvoCalcCaseBase;

namespace pier {
class CPierColumnInfo;
}  // namespace pier

namespace pier::calc {

// The message when the column's forces are asked of a load case the direction does not hold (a
// pier with cases along the bridge axis only, walked across it): "橋軸直角方向の荷重ケースが設定されて
// いません" when the direction holds none, else "橋軸方向の荷重ケース 3 がありません" (from 1).
std::string ColumnCaseMissingText(int direction, std::size_t caseCount, std::ptrdiff_t index);

class ColumnCaseForces {
public:
    virtual ~ColumnCaseForces() = default;

    // The forces of the case named by F at height z, with the section result root of the check
    // section sectionIndex (−1: the column's first section) for the earth pressure, the arbitrary
    // loads that act at z when anyloadFlag is set, and each component into table when given.
    // 0 on failure (a missing case shows ColumnCaseMissingText).
    virtual int ForcesAt(int sectionIndex, CForceList& F, double z, int anyloadFlag, CForceTableRoot* table) = 0;

    // The case of the direction; null out of range.
    virtual const CTarvoCalcCaseBase* Case(int direction, int index) const = 0;
    virtual std::size_t CaseCount(int direction) const = 0;

    // Heights above the column base of the arbitrary loads on the column that act in the case's
    // variant with or without buoyancy (model loads and loads assigned to the case, as
    // IsAnyloadOnColumn accepts them).
    virtual std::vector<double> AnyloadHeights(int direction, int caseIndex, int buoyancy) = 0;

    // The pier height hp and the column height Hc.
    virtual double PierHeight() const = 0;
    virtual double ColumnHeight() const = 0;
};

// Forces at z with the column's moment distribution: unless the moment is calculated point by
// point (option 1), M and the dead loads' moment above the base fall linearly from their base
// values to 0 at the inertia force's height h (the column's height of that point for the direction
// plus hp), rounded to the force decimals; V, H and the dead loads' V stay those at z.
int GetColumnDesignForce(ColumnCaseForces& forces, const CPierColumnInfo& column, int sectionIndex, CForceList& F,
                         double z, int anyloadFlag, CForceTableRoot* table);

// One component of a case into a force table, keyed by its load kind (0 superstructure, 1 body
// weight, 9 step earth pressure, 16 arbitrary loads), replacing one of the same kind. The weight
// enters only with V ≥ 0.00001, its moment negated and its inertia (times factor) only where the
// table admits horizontal components; the earth pressure's horizontal parts take the factor, its
// vertical moment −factor. 0 for another kind.
int AddColumnForceElement(CForceTableRoot& table, int kind, const CForceList& part, double factor);

}  // namespace pier::calc
