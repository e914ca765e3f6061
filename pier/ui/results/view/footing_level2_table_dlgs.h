#pragma once
// The pier's level-2 result tables of a footing check position on the screen, "せん断力に対する照査"
// (CShearCapacityTableDlg, 328) and "曲げﾓｰﾒﾝﾄに対する照査" (CMomentCheckTableDlg, 699), each its grid
// 1525 and "閉じる": the shared dialogs (common/ui/results/view/footing_level2_table_dlgs.h) on the
// pier's ids. They register under their class names taking a pier::Level2TableBlock
// (footing_level2_table_runners.cpp), and "CStirrupViewDlg" (578) registers there too, taking a
// pier::StirrupViewBlock.

#include "common/ui/results/view/footing_level2_table_dlgs.h"
#include "pier/ui/results/footing_level2_tables.h"
#include "pier/ui/results/view/result_grid_dlgs.h"

namespace pier {

class CShearCapacityTableDlg : public results::CShearCapacityTableDlg {
public:
    explicit CShearCapacityTableDlg(wxWindow* parent)
        : results::CShearCapacityTableDlg(parent, results::kPierLevel2Tables) {}
};

class CMomentCheckTableDlg : public results::CMomentCheckTableDlg {
public:
    explicit CMomentCheckTableDlg(wxWindow* parent) : results::CMomentCheckTableDlg(parent, results::kPierLevel2Tables) {}
};

}  // namespace pier
