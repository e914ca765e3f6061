#pragma once
// "せん断力に対する照査" of one shear case, position by position (../column_shear_table.h): dialog 636
// with the factor α, 635 with the three factors of the H8.12 rules; a read-only grid (1525) and
// "閉じる". The caption is the case's, as the opener gives it.

#include "common/ui/results/column_shear_table.h"
#include "common/ui/results/view/shear_check_table_dlg.h"

#include <string>

class CColumnShearTableDlg : public CShearCheckTableDlg {
public:
    static constexpr int kIdGrid = 1525;

    CColumnShearTableDlg(wxWindow* parent, const results::ColumnShearTableInputs& inputs, const std::string& caption,
                         int gridId = kIdGrid);
};

// The three-factor table under its own name.
using CColumnShearTableH8Dlg = CColumnShearTableDlg;
