#pragma once
// The allowable-stress bending results of one check position (cap beam, column, parapet, wall): per
// load case the design moment and axial force, the neutral axis or the stress state, the stresses of
// concrete and bars beside their allowables, and the judgement. Failing stresses and "OUT" on red.
// The page CPPageDispMomentResult (view/moment_result_page.h) shows it; this is the example page of
// README.md.

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

class CRcResultRootBase;

namespace results {

// What the opener hands the page.
struct MomentResultInputs {
    int m_nDirection = 0;   // the side of the result root
    int m_nResultKind = 1;  // 1 the result itself; 0 the anchorage-position part of a section change
    const CRcResultRootBase* m_pResultRoot = nullptr;
    const std::vector<std::string>* m_pCaseNames = nullptr;  // of the direction
    int m_nAxialForce = 0;         // 1 shows the design axial force (columns), 0 "-" (beams)
    int m_nNoCompressionBars = 0;  // 1 shows "-" for σs' and σsa'
    int m_nLeastColumns = 0;       // the grid's columns at least (the abutment's template: 7)
};

// Rows of the table.
enum MomentRow : int {
    kMomentRowM = 3,
    kMomentRowN,
    kMomentRowX,
    kMomentRowSigmaC,
    kMomentRowSigmaS,
    kMomentRowSigmaSC,
    kMomentRowSigmaCa,
    kMomentRowSigmaSa,
    kMomentRowSigmaSaC,
    kMomentRowJudgement,
};

// Numbers "%10.1f" (forces, moments, x) and "%10.3f" (stresses) in SI units (unitSystem 1), else
// "%10.2f". A result that is not a stress answer, or whose case has no name, ends the table.
ResultTable BuildMomentResultTable(const MomentResultInputs& inputs, int unitSystem);

}  // namespace results
