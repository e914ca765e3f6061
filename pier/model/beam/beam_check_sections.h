#pragma once
// Section values that the cap beam's shear and level-2 checks read from the bending section and from
// the shear section of a position.

class CRcBase;
class CRcMember;
class CRcStressCheckValues;

#include "common/rc/check/section_check_values.h"

namespace pier {

// Tension bars of face 0, with the section's bar sums refreshed for face 0 in tension (a stress
// solution for a negative moment leaves the sums of the other face behind).
double FaceZeroTensionArea(CRcBase& section, const CRcMember& member);

// The section values of a section solved without forces (shared with the abutment's footing).
using ::SolveForCheckValues;

// Tension bars of a shear section: those of the bending section, or (rule 1, "鉄筋配置一定") the
// same arrangement over the shear section's width. NaN for rule 1 and a bending section without
// width.
double ShearSectionTensionArea(int ratioRule, double momentArea, const CRcBase& shearSection,
                               const CRcBase& momentSection);

}  // namespace pier
