#pragma once
// "柱の抵抗ﾓｰﾒﾝﾄ" (762) and "柱のせん断耐力" (633) on the screen: the figure frame alone, filling the
// resizable window with the margins it opened with; Esc and the close box end it. What it draws is
// ColumnSectionFigurePresenter's (../column_section_figure_presenter.h).

#include "pier/ui/dialogs/column/column_section_figure_presenter.h"

#include <wx/dialog.h>

namespace figureframe {
class FigureFramePanel;
}

namespace pier {

class CColumnSectionFigureDlg : public wxDialog {
public:
    CColumnSectionFigureDlg(wxWindow* parent, ColumnSectionFigurePresenter& presenter);
    ColumnSectionFigurePresenter& Presenter() { return m_presenter; }
    figureframe::FigureFramePanel& Frame() { return *m_frame; }
    // The least size: the opening size plus 2 pixels each way.
    wxSize LeastSize() const { return m_least; }

private:
    ColumnSectionFigurePresenter& m_presenter;
    figureframe::FigureFramePanel* m_frame = nullptr;
    wxSize m_least;
};

using CColumnResistMomentDlg = CColumnSectionFigureDlg;
using CColumnShearCapacityDlg = CColumnSectionFigureDlg;

}  // namespace pier
