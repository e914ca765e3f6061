#include "pier/ui/frame/view/body_struct_view.h"

#include "pier/calc/checks/pier_input_bounds.h"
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
    // Drawn from values the dialogs accept or not at all: a column 1e300 m high would draw as
    // asterisks (the message at opening has named it).
    if (!calc::PierInputWithinDialogs(m_doc->GetModel())) return;
    figures::DrawStructureFigure(m_doc->GetModel(), surface, box, size);
}

}  // namespace pier::ui
