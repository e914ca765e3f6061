#pragma once
// The read-only bending and shear result dialogs of one footing check position, in either program:
// the grid (the program's control id) and OK over the shared tables of check_results.h, with only
// the headings merging (two cases with equal values keep a cell each). The opener fills the table
// (Presenter().CopyIn(block)) before ShowModal; each program gives its own template and grid ids.

#include "common/ui/forms/grid_cells.h"
#include "common/ui/results/check_results.h"
#include "common/ui/results/view/result_grid_dlg.h"

namespace results {

template <class Table>
class CheckResultGridDlg : public ResultGridDlg {
public:
    CheckResultGridDlg(wxWindow* parent, int templateId, int gridId)
        : ResultGridDlg(parent, templateId, Table::kCaption, gridId) {
        KeepCaseCellsApart();
    }
    Table& Presenter() { return m_table; }

private:
    void FillGrid(forms::GridCells& grid) const override { m_table.Fill(grid); }
    Table m_table;
};

}  // namespace results
