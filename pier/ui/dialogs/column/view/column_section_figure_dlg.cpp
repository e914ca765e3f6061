/*
 * Shows a column section figure by giving the shared figure window a callback into the presenter's
 * Draw; the presenter is held by reference and must outlive the dialog.
 */
#include "pier/ui/dialogs/column/view/column_section_figure_dlg.h"

namespace pier {

CColumnSectionFigureDlg::CColumnSectionFigureDlg(wxWindow* parent, ColumnSectionFigurePresenter& presenter)
    : figureframe::FigureWindowDlg(parent, presenter.Caption(), ColumnSectionFigurePresenter::kIdFrame,
                                   [&presenter](graphics::DrawingSurface& surface, int width, int height) {
                                       presenter.Draw(surface, width, height);
                                   }),
      m_presenter(presenter) {}

}  // namespace pier
