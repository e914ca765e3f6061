#pragma once
// A read-only result dialog of either program: its grid and an OK button. The grid is filled from a
// toolkit-free forms::GridCells when the dialog is shown (FillGrid); the columns keep the widths
// the table gives in twips and widen only where the screen's font needs more room. Each program
// gives its own grid control id (the pier's 1525, the abutment's 1376).

#include <wx/dialog.h>

namespace forms {
class GridCells;
}
namespace platform {
class FlexGrid;
}

namespace results {

class ResultGridDlg : public wxDialog {
public:
    platform::FlexGrid& Grid() const { return *m_grid; }

protected:
    ResultGridDlg(wxWindow* parent, int templateId, const char* caption, int gridId);
    // Only the heading cells merge: two data cells with equal texts stay apart.
    void KeepCaseCellsApart();
    bool TransferDataToWindow() override;
    // The grid as the dialog's OnInitDialog fills it.
    virtual void FillGrid(forms::GridCells& grid) const = 0;

private:
    platform::FlexGrid* m_grid = nullptr;
    bool m_keepCaseCellsApart = false;
};

}  // namespace results
