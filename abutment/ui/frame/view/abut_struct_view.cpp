#include "abutment/ui/frame/view/abut_struct_view.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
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
    // Drawn from values the dialogs accept or not at all (the message at opening has named them).
    if (!calc::AbutmentInputWithinDialogs(m_doc->GetModel())) return;
    figures::DrawStructureOverview(surface, box, m_doc->GetModel(), size);
}

}  // namespace abutment::ui
