#pragma once
// The cap beam's shear results of one check position in the horizontal direction, as the shear
// check page shows them when the beam is also checked at level 2: the level-1 results per load case
// (editions before H8.12 without, from H8.12 on with the correction factors Ce and Cpt) and the
// level-2 results per ground-motion type. Toolkit-free; the pages are view/beam_shear_result_pages.h.

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

class CRcShearAnswerInfo;

namespace pier {

class CPierBeamShearPosition;

// What the opener hands the level-1 pages.
struct BeamShearResultInputs {
    const CPierBeamShearPosition* m_pPosition = nullptr;
    const std::vector<std::string>* m_pCaseNames = nullptr;  // of the direction
};

// The level-1 table: `h8` adds the rows of Ce and Cpt and always shows Aw; without it Aw shows "-"
// where the position has no stirrups. Moments, shear forces, b and d "%10.1f" (SI, unitSystem 1) or
// "%10.2f"; areas "%10.1f" or "%10.3f"; stresses "%10.3f" or "%10.2f"; factors "%10.3f". One column
// per checked result of the position. τm above τa1 is red when Awn > Aw, else yellow; Aw is red
// when Awn > Aw.
results::ResultTable BuildBeamShearResultTable(const BeamShearResultInputs& inputs, bool h8, int unitSystem);

// The foot of every level-1 shear table of a cap-beam position (this one and the tables of dialogs
// 739 and 749): τa1, τa2, Aw (a "-" unless showAw) and Awn of result i in the given formats, τm on
// yellow where it exceeds τa1 and the stirrups cover it, on red where Awn > Aw, Aw on red where
// Awn > Aw, and the verdict.
struct BeamShearStirrupRows {
    int tauM, tauA1, tauA2, aw, awn;
};
void PutBeamShearStirrupRows(results::CaseTable& table, int i, const CRcShearAnswerInfo& r,
                             const BeamShearStirrupRows& rows, bool showAw, const char* stressFormat,
                             const char* areaFormat);

// The level-2 table: one column per level-2 result, labelled by `caseNames` (the cap beam's two
// level-2 case names) at the result's ground-motion type; no inertia or buoyancy marks. Ps is red
// when the result fails, Aw when Awn > Aw.
results::ResultTable BuildBeamLevel2ShearResultTable(const CPierBeamShearPosition* position,
                                                       const std::vector<std::string>& caseNames, int unitSystem);

}  // namespace pier
