#include "abutment/ui/frame/view/abut_struct_view.h"

#include "abutment/figures/structure/structure_figure.h"
#include "abutment/model/document/tamsolo_doc.h"

namespace abutment::ui {

void CBodyStructView::SetDocument(CTamsoloDoc* document) {
    m_doc = document;
    Refresh();
}

int CBodyStructView::SwapFlag() const { return m_doc->m_nStructView[1]; }

int& CBodyStructView::ZoomRequest() { return m_doc->m_nStructView[0]; }

void CBodyStructView::DrawFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, graphics::Size size) {
    figures::DrawStructureOverview(surface, box, m_doc->GetModel(), size);
}

}  // namespace abutment::ui
