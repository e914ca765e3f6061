#pragma once
// The shear check of one load case shown position by position ("せん断力に対する照査", the tables
// behind the column's shear check page): one column per check position to the right of three heading
// columns (item, symbol, unit), the height of the position in the heading row, then M, N and S, and
// for a position that was checked Sh, b, d, τm, the correction factors, τa1, τa2, Aw, Awn and the
// verdict ("-" below S for a position without results).
//
// Two layouts: the correction factor of the axial force alone ("α", 14 rows), or the three factors
// of the H8.12 rules ("Ｃe", "Ｃpt", "ＣN", 16 rows); the axial-force factor reads "-" while the
// correction for the axial force is off. With four positions or fewer the verdict row is twice as
// high. τm above τa1 is yellow, red when the bars fall short (Awn > Aw, which also reddens Aw); an
// "OUT" is red.
//
// The pier's column and the abutment's wall show the same table; the abutment's heading reads
// "壁基部からの位置".

#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

class CRcShearAnswerInfo;

namespace results {

struct ShearTablePosition {
    double height = 0.0;  // above the column base, m
    double M = 0.0, N = 0.0, S = 0.0;
    bool checked = false;  // the position has shear results
    double Sh = 0.0, b = 0.0, d = 0.0;
    double tauM = 0.0, tauA1 = 0.0, tauA2 = 0.0;
    double Ce = 1.0, Cpt = 1.0, CN = 1.0;
    double Aw = 0.0, Awn = 0.0;
    bool ok = false;
};

// A position's column from its shear result: checked while the result is calculated, ok with its
// verdict. (The wall keeps its verdict elsewhere and answers both itself.)
ShearTablePosition ShearTablePositionOf(double height, const CRcShearAnswerInfo& result);

struct ColumnShearTableInputs {
    bool threeFactors = false;     // Ｃe, Ｃpt, ＣN; else α (the axial-force factor)
    bool axialCorrection = false;  // 軸圧縮力による補正を行う
    std::string heightLabel = "柱基部からの位置";
    std::vector<ShearTablePosition> positions;
};

ResultTable BuildColumnShearTable(const ColumnShearTableInputs& inputs, int unitSystem);

// The caption "(n)[慣性力:mark][浮力:word]" of case index i (n = i + 1), followed by the load case's
// title when there is one.
std::string ColumnShearTableCaption(int caseIndex, int inertiaDirection, int buoyancy, const std::string& title);

}  // namespace results
