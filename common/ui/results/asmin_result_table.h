#pragma once
// The minimum-rebar check of one check position of a cap beam or a column (a parapet or a wall in
// the abutment program): per load case the quantities that the member's minimum-rebar rule uses and
// the rule's judgement. The rule and the design-code edition choose one of seven layouts, each shown
// in a grid of its own height. The page CPPageDispAsminResult (view/asmin_result_page.h) shows it.

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

class CRcMember;
class CRcResultRootBase;

namespace results {

// What the opener hands the page.
struct AsminResultInputs {
    int m_nDirection = 0;      // the side of the result root
    int m_nRecordSelector = 0; // 0 the record of the beam-member check, 1 of the column-member check
    int m_nColumnLayout = 0;   // 1 lays the table out for a column (compression member), 0 for a beam
    const CRcMember* m_pMember = nullptr;
    const CRcResultRootBase* m_pResultRoot = nullptr;
    const std::vector<std::string>* m_pCaseNames = nullptr;
    int m_nLeastColumns = 0;   // the grids' columns at least (the abutment's template: 7)
};

// The seven layouts: B for beams, C for columns.
enum class AsminLayout { B0, B1, B2, B3, C0, C2, C3 };

struct AsminLayoutInfo {
    int rows;        // headings, items and the judgement row
    int gridId;      // the grid of the page that shows it
    int gridHeight;  // dialog units
};

// The layout of the member's minimum-rebar method (0 the highway-bridge design code of the edition,
// 1 ministry S55, 2 to 4 expressway guideline S55, H2, H9) at the design-code edition (0 S55.5 to
// 4 H14.3).
AsminLayout ChooseAsminLayout(int columnLayout, int method, int edition);
// The layout of the inputs' layout flag and member (an absent member reads as method 0).
AsminLayout ChooseAsminLayout(const AsminResultInputs& inputs, int edition);
AsminLayoutInfo GetAsminLayoutInfo(AsminLayout layout);
// The six grids of the page, in the order of its members.
inline constexpr int kAsminGridIds[6] = {1343, 1340, 1880, 1882, 1884, 1886};

// The table of the layout that the inputs choose. Numbers in
// SI units (unitSystem 1): forces and moments "%10.1f", areas "%10.1f", stresses "%10.3f"; in
// gravitational units "%10.2f", "%10.3f", "%10.2f"; Ac and Zc "%10.4f" in m2 and m3.
ResultTable BuildAsminResultTable(const AsminResultInputs& inputs, int unitSystem, int edition);

}  // namespace results
