#pragma once
// The design horizontal seismic coefficients of the level-2 superstructure data, set automatically
// where the user does not enter them: per direction and ground-motion type, khcF (applied to the
// superstructure weight WU and the pier weight WP) and khcG (applied to the footing weight WF and the
// earth pressure behind the step).
//
// The column's table (its two records, one per direction) takes, for motion type t:
//   khcF = cz · khc0, khc0 the larger of the standard level-2 coefficients of the direction's two
//          natural periods (the larger side), not below the lower limit 0.4 · cz; rounded to 2 decimals;
//   khcG = the ground-surface coefficient of the ground type and zone (CColumnEqBasicInfo::
//          GroundSurfaceCoefficient without its lower limit).
// The footing's table (two records per direction) is filled from the column's: when the footing
// refers to the column's level-2 data ("柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀ") the column's table is filled and both
// records of each direction take it; otherwise, unless the footing's khcF/khcG are entered, record k
// of each direction takes the column's coefficients of direction k.

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Modes of AutoSetDesignSeismicCoefficients.
namespace SeismicCoefficientTable {
inline constexpr int Column = 0;
inline constexpr int Footing = 1;
}  // namespace SeismicCoefficientTable

// mode Column: the column's table, unless the column's khcF/khcG handling is "入力する"; mode
// Footing: the footing's table as above. 1 on success (also when nothing is to be set); 0 when a
// natural period gives no coefficient (negative or not finite), and then nothing is changed.
int AutoSetDesignSeismicCoefficients(CTarvoPCalc& model, int mode);

}  // namespace pier::calc
