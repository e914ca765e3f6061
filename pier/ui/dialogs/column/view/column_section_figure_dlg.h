#pragma once
// "柱の抵抗ﾓｰﾒﾝﾄ" (762) and "柱のせん断耐力" (633) on the screen: the shared figure window
// (common/ui/figure_frame/view/figure_window_dlg.h) drawing what ColumnSectionFigurePresenter
// (../column_section_figure_presenter.h) lays out.

#include "common/ui/figure_frame/view/figure_window_dlg.h"
#include "pier/ui/dialogs/column/column_section_figure_presenter.h"

namespace pier {

class CColumnSectionFigureDlg : public figureframe::FigureWindowDlg {
public:
    CColumnSectionFigureDlg(wxWindow* parent, ColumnSectionFigurePresenter& presenter);
    ColumnSectionFigurePresenter& Presenter() { return m_presenter; }

private:
    ColumnSectionFigurePresenter& m_presenter;
};

using CColumnResistMomentDlg = CColumnSectionFigureDlg;
using CColumnShearCapacityDlg = CColumnSectionFigureDlg;

}  // namespace pier
