#include "pier/ui/frame/view/body_struct_view.h"

#include "pier/figures/structure/structure_figure.h"
#include "pier/model/document/velquin_doc.h"

namespace pier::ui {

void CBodyStructView::SetDocument(CVelquinDoc* document) {
    m_doc = document;
    Refresh();
}

int CBodyStructView::SwapFlag() const { return m_doc->m_nStructViewCreating; }

int& CBodyStructView::ZoomRequest() { return m_doc->m_nStructViewRequest; }

void CBodyStructView::DrawFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, graphics::Size size) {
    figures::DrawStructureFigure(m_doc->GetModel(), surface, box, size);
}

}  // namespace pier::ui
