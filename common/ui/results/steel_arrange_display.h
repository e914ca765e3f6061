#pragma once
// What the bar-arrangement displays show of one face of an RC section: the section's dimensions with
// the required and provided bars of the face (CPPageDispSteelArrange), and the face's bar layers in
// a grid (that page, and CPPageDispSteelArrangeRect of the four-face rectangle). Toolkit-free; the
// views are view/steel_arrange_page.h and the rectangle's page of the pier.

#include "common/ui/results/result_table.h"

#include <string>

class CRcBase;

namespace results {

// What the opener hands CPPageDispSteelArrange.
struct SteelArrangeInputs {
    int m_nFace = 0;        // 0 upper, 1 lower, 2 left, 3 right
    int m_nRealCount = 0;   // 1: bar counts as real numbers (bars per metre), else integers
    const CRcBase* m_pSection = nullptr;
};

// The texts of the page's labels and value statics, and whether the width row is in use.
struct SteelArrangeTexts {
    std::string heightLabel = "部材高";   // 2008
    std::string heightSymbol = "Ｈ";      // 1325
    std::string depthLabel = "有効高";    // 1328
    std::string depthSymbol = "ｄ";       // 1329
    bool widthInUse = true;               // 1827, 2068, 2070
    std::string height, width, depth;     // 2042, 1827, 2043
    std::string required, provided;       // 1137, 1139 (Asn, As)
    std::string ratio;                    // 1140 (p, %)
};

// Lengths "%10.1f" (SI, unitSystem 1) or "%10.2f"; areas "%10.1f" or "%10.3f"; p "%10.3f"; without
// their leading blanks. A circle (shape kind 3) shows its diameter and the radius of its bar circle
// (d − D/2) and no width. Without a section every text is empty.
SteelArrangeTexts GetSteelArrangeTexts(const SteelArrangeInputs& inputs, int unitSystem);

// The layer grid of the face: one heading row and column, then one row per layer ("%d段", do, bar,
// count, pitch, ...). `rectangle` gives the four-face rectangle's grid (six columns, integer
// counts, count, pitch and area without their leading blanks, equal neighbours merged); otherwise
// the arrangement page's (seven columns with the standard pitch, every value keeping the blanks of
// its format). Either has room for three layers at least and a row for every layer the face
// holds, up to the first missing one. The current cell is (1, 1).
ResultTable BuildLayerTable(const CRcBase* section, int face, int realCount, bool rectangle, int unitSystem);

}  // namespace results
