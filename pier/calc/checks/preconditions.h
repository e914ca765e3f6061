#pragma once
// The input checks every calculation of the pier makes first: unit weights, the cap beam's shape,
// the column's shape and position, the footing's stepped underside, the pile layout of a pile
// foundation, load cases, the material, and for the footing checks that the stability calculation
// has been done. Each check shows its message
// ("Velquin for Windows", exclamation icon) and returns 0 on the first failure; on the way the
// column widths used by the checks are derived.

#include <string>

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Calculation types.
namespace CalcType {
inline constexpr int CapBeam = 0;  // also the bridge seat
inline constexpr int ColumnLevel1 = 1;
inline constexpr int ColumnLevel2 = 2;
inline constexpr int FootingLevel1 = 3;
inline constexpr int FootingLevel2 = 4;
inline constexpr int Stability = 5;
inline constexpr int Quantities = 6;
}  // namespace CalcType

// 1 when the calculation of the type may run; any other type needs nothing.
int CheckCalcPreconditions(CTarvoPCalc& model, int type);
int CheckUnitWeights(CTarvoPCalc& model, int type);
int CheckBeamShape(CTarvoPCalc& model, int type);
int CheckColumnShape(CTarvoPCalc& model, int type);
// The footing's stepped underside, plan and, for the footing checks, its material and the stability;
// on a pile foundation the pile layout its calculations take (杭径, the pile count).
int CheckFootingShape(CTarvoPCalc& model, int type);
// The part's name followed by ":単位重量の値が不正です".
void ReportBadUnitWeight(const std::string& part);
// The column widths the checks use: 0.8 times the diameter (3 decimals) for a round column, else the
// widths as entered.
void UpdateColumnCheckWidths(CTarvoPCalc& model);
// For a direct foundation with the footing option that the column's level-2 data are referred to:
// the column's level-2 superstructure data of each direction into both records of that direction.
void CopyFootingLevel2Data(CTarvoPCalc& model);

}  // namespace pier::calc
