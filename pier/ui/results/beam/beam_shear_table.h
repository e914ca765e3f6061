#pragma once
// "せん断力に対する照査" of one shear check position of the cap beam, as the shear check page shows
// it in display mode: dialog 739 (editions before H8.12) and 749 (H8.12 and H14.3, with the correction
// factors Ce and Cpt, the increase factor Cdc and the reduction factor Cds). One column per load-case
// result of the position under three heading rows ("(n)" with the inertia mark, "浮力", the case
// name), "閉じる" only. Toolkit-free; the dialogs are view/beam_shear_table_dlgs.h.
//
// Rows (739 / 749): Ｍ, Ｓ, Ｓh, ｂ, ｄ, τm, [Ｃe, Ｃpt], ｄo, ａ, [α | Ｃdc, Ｃds], τa1, τa2, Ａw, Ａwn,
// 判定. Moments, forces and lengths "%10.1f" (SI) or "%10.2f"; areas "%10.1f" or "%10.3f"; stresses
// "%10.3f" or "%10.2f"; factors "%10.3f". The rows of ｄo, ａ and the increase and reduction factors
// show "-" without the deep-beam flag. A result that holds no shear values shows Ｍ and Ｓ and "-"
// below them. τm above τa1 is red where Awn > Aw, else yellow; Aw is red where Awn > Aw, and in 739
// reads "-" unless the position's stirrups are arranged.

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

namespace pier {

class CPierBeamShearPosition;

struct BeamShearTableInputs {
    int m_nDeepBeam = 0;                    // 1: the deep-beam rows apply
    const CPierBeamShearPosition* m_pPosition = nullptr;
    int m_nLoadState = -1;                  // the openers pass -1 (no load state in the heading)
    const std::vector<std::string>* m_pCaseNames = nullptr;  // of the direction
};

// reduced: dialog 749's table, else 739's.
results::ResultTable BuildBeamShearTable(const BeamShearTableInputs& inputs, bool reduced, int unitSystem);

}  // namespace pier
