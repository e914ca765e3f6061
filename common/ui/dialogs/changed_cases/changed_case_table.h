#pragma once
// What dialog 474 "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ" lists: the footing shear cases of a document
// just read whose check target or shear span the rules of this version treat differently, one row
// per case. Each program fills the table its own way (the pier's with eight columns, the
// abutment's with seven); the dialog (view/changed_case_list_dlg.h) only shows it.

#include <string>
#include <vector>

class CShearCalcCheckRoot;

struct ChangedCaseTable {
    static constexpr int kHeadRows = 2, kHeadCols = 4;
    // The grid's control id in the program's template.
    int gridId = 0;
    // Per column: width (twips), the text of heading rows 0 and 1 (equal texts merge).
    std::vector<int> widthsTwips;
    std::vector<std::string> topHeads, subHeads;
    // One row of texts per case.
    std::vector<std::vector<std::string>> rows;

    int Cols() const { return static_cast<int>(widthsTwips.size()); }
};

// The change of the check target: "×" target to non-target (1), "○" non-target to target (2), else "-".
const char* ChangedCaseTargetMark(int change);
// "再計算" when the value changed, else "-".
const char* ChangedCaseRecalcMark(int change);

// The pier's table (grid 1525): level, section, bar side, check number, case, then the changes of
// the target, the shear span and Ss.
ChangedCaseTable PierChangedCaseTable(const CShearCalcCheckRoot& list);
