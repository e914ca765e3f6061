#pragma once
// "せん断力に対する照査" of one parapet face (dialog 802; 306 from edition index 3 on, with the
// correction factors Ce and Cpt), opened from the parapet's shear result page: one column per load
// case of the face's shear root beside three heading columns ("項目", "記号", "単位"), at least seven
// columns (one case leaves three empty and doubles the verdict row), three heading rows ("(n)" with
// "←地"/"→地", "浮力", the case-kind name), then M, S, Sh, b, d, τm, [Ce, Cpt,] τa1, τa2, Aw, Awn and
// the verdict. A case not yet evaluated shows M and S and "-" below them; the cases end at one whose
// case-kind index has no name. τm above τa1 is yellow, red when Awn exceeds Aw (which reddens Awn);
// "OUT" is red; Aw reads "-" when no stirrups were arranged for the face.
//
// Formats: forces and lengths "%10.1f" (SI) or "%10.2f"; areas "%10.1f" or "%10.3f"; stresses
// "%10.3f" or "%10.2f"; factors "%10.3f".

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

namespace abutment {
class CParapetShearRoot;
}

namespace abutment::ui {

struct ParapetShearTableInputs {
    const CParapetShearRoot* root = nullptr;
    const std::vector<std::string>* caseKindNames = nullptr;  // the page's list for the face
    bool stirrupsArranged = false;                            // Aw is shown
    bool withFactors = false;                                 // 306: Ce and Cpt after τm
};

enum ParapetShearRow : int {
    kParapetShearRowM = 3,
    kParapetShearRowS,
    kParapetShearRowSh,
    kParapetShearRowB,
    kParapetShearRowD,
    kParapetShearRowTauM,
};

// The row of τa1 (τa2, Aw and Awn follow it): after τm, or after Ce and Cpt in 306.
int ParapetShearTauA1Row(bool withFactors);

results::ResultTable BuildParapetShearTable(const ParapetShearTableInputs& inputs, int unitSystem);

}  // namespace abutment::ui
