#pragma once
// Which bending check position supplies the reinforcement of a footing check at a distance x from
// the column centre: the level-1 position governing there, or a level-2 one where the footing
// options let one level use the other's positions ("せん断照査時のﾚﾍﾞﾙ2地震時の配筋" for level-1
// checks, "せん断照査時の震度法の配筋" for level-2 checks). Depths are in mm (SI) or cm.

#include "common/rc/positions/footing_bending_choice.h"

#include <cstddef>

class CRcBase;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// The bending position chosen for a check (index in its list or -1, which list, its section).
using BendingReference = FootingBendingReference;

// height less the face-0 bar depth of the governing bending position's section (level1Check: for a
// level-1 check, else a level-2 one); height unchanged with index -1 when no position can be found.
double GetMomentEffectiveDepth(const CTarvoPCalc& model, int section, int side, double height, double x,
                               BendingReference& reference, int level1Check);

// The bending positions that supply the reinforcement of a level-1 (GetShearBendingSection) or
// level-2 (GetEqShearBendingSection) shear check at x. Unless skipOtherSide is set, the returned
// depth is taken from the first bending position of otherSide: the scaled thickness at the column
// face less its bar depth, or, for a position at the face, its section's own effective depth;
// with skipOtherSide it is 0. On side, the position governing at x goes to reference. -1 when either
// side has no bending position to offer.
double GetShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                              BendingReference& reference, int skipOtherSide);
double GetEqShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                                BendingReference& reference, int skipOtherSide);

}  // namespace pier::calc
