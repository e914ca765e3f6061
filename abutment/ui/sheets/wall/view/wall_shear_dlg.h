#pragma once
// "せん断力に対する照査" (793) of the wall on the screen: the result page (630 "照査結果") and the
// editing hoop page (632 "帯鉄筋") over the dialog's copy of the wall data (../wall_shear_pages.h).
// It answers the opener seam as "CWallShearDlg" on the wall shear form's block.

#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/sheets/wall/wall_shear_pages.h"

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

namespace abutment::ui {

class CWallShearDlg : public wxDialog {
public:
    static constexpr int kIdCapacityDiagram = 1651;
    CWallShearDlg(wxWindow* parent, WallShearBlock& block);
    WallShearStirrupPage& Hoops() { return m_hoops; }
    platform::FlexGrid& ResultGrid() { return *m_results; }
    platform::FlexGrid& HoopGrid() { return *m_hoopGrid; }

private:
    void Refill();
    // The range buttons for the cursor's row, or for `row` as the cursor moves there (the grid tells
    // of the move before its cursor is on the new row).
    void UpdateButtons(int row = -1);
    WallShearBlock& m_block;
    WallShearStirrupPage m_hoops;
    WallShearDialogLogic m_logic;
    platform::FlexGrid* m_results = nullptr;
    platform::FlexGrid* m_hoopGrid = nullptr;
};

}  // namespace abutment::ui
