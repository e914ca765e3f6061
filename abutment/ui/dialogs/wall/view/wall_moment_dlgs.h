#pragma once
// The wall's bending check windows on the screen:
//   CWallMomentDlg (798 "曲げﾓｰﾒﾝﾄに対する照査"): the wall's side view (frame 1416), the section grid
//     (1376), "計算実行(&C)..." (1528, and a double click), "配筋表示(&D)..." (1620) and "抵抗ﾓｰﾒﾝﾄ図..."
//     (1122) over ../wall_moment_run.h;
//   the diagram windows 797 and 633 (../wall_diagram_presenter.h) on the shared figure window.
// They answer the opener seam under their class names, with 333/800/801 (change_position_dlgs.h) and
// the bars of a check section (CPSheetDispSteelArrange).

#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/forms/view/dialog_opener.h"

#include <memory>

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

namespace figureframe {
class FigureFramePanel;
}

namespace abutment::ui {

struct WallSideViewInput;

// The wall's side view of 798 (dialog) or 628 (the result page) in a frame of width × height units:
// the grey outline, the dimension from the base to the seat in mm, the red bar lines.
void DrawWallSideView(graphics::DrawingSurface& surface, const CTarvoACalc& model, int width, int height, bool dialog);

class CWallMomentDlg : public wxDialog {
public:
    CWallMomentDlg(wxWindow* parent, CTamsoloDoc& document);
    WallMomentDialogLogic& Logic() { return m_logic; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    void Refill();
    void UpdateButtons();
    void UpdateButtons(int row);
    int CurrentRow() const;

    CTamsoloDoc& m_document;
    forms::WxFormOpener m_opener;
    WallMomentDialogLogic m_logic;
    platform::FlexGrid* m_grid = nullptr;
    figureframe::FigureFramePanel* m_figure = nullptr;
};

}  // namespace abutment::ui
