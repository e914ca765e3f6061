#pragma once
// The cap beam's bending results that only the pier shows: the level-2 bending check of one check
// position in the horizontal direction (per ground-motion type the design moment against the maximum
// resisting moment, with the neutral axis, the strain at the compression edge and the curvature),
// and the corbel check of a side treated as a corbel (per load case the bars the corbel needs against
// the bars provided). Toolkit-free; the pages are view/beam_moment_result_pages.h.

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

namespace pier {

class CPierBeamMomentRoot;

// One column per level-2 result, labelled by `caseNames` (the cap beam's two level-2 case names) at
// the result's ground-motion type. Moments and x "%10.1f" (SI, unitSystem 1) or "%10.2f"; εc and φu
// "%13.5e" (three exponent digits). A negative x shows "-" for x, εc and φu. Mu and "OUT" red when
// the result fails.
results::ResultTable BuildBeamLevel2MomentTable(const CPierBeamMomentRoot* root,
                                                const std::vector<std::string>& caseNames, int unitSystem);

// What the opener hands the corbel page.
struct CorbelResultInputs {
    int m_nLeverArmByHeight = 0;  // 1 labels the lever arm "0.85･ｈ", 0 "0.85･ｄ"
    const CPierBeamMomentRoot* m_pResultRoot = nullptr;
    const std::vector<std::string>* m_pCaseNames = nullptr;  // of the direction
};

// One column per checked result. The provided area As is face 0's of the position's section, read
// once; a column is "OK" when its required area Asn does not exceed it (the result's own judgement is
// not used), else As and "OUT" are red. Moments and Z "%10.1f" or "%10.2f"; areas "%10.1f" or
// "%10.3f"; stresses "%10.3f" or "%10.2f".
results::ResultTable BuildCorbelResultTable(const CorbelResultInputs& inputs, int unitSystem);

}  // namespace pier
