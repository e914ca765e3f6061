#pragma once
// CBodyStructView: the structure overview of the pier (common/ui/frame/view/structure_overview_view.h),
// a drawing of the whole pier (pier/figures/structure/structure_figure.h) from the document's model.
// The swap flag is the pier document's m_nStructViewCreating and the zoom request its
// m_nStructViewRequest (1 fit, 2 enlarge, 3 reduce).

#include "common/ui/frame/view/structure_overview_view.h"
#include "pier/ui/frame/structure_view_state.h"
#include "pier/ui/frame/view/pane_view.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

class CBodyStructView : public mainframe::StructureOverviewView {
public:
    explicit CBodyStructView(wxWindow* parent) : StructureOverviewView(parent) {}

    // The document drawn; null while there is none (the pane stays white).
    void SetDocument(CVelquinDoc* document);

private:
    bool HasDocument() const override { return m_doc != nullptr; }
    int SwapFlag() const override;
    int& ZoomRequest() override;
    void DrawFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, graphics::Size size) override;

    CVelquinDoc* m_doc = nullptr;
};

}  // namespace pier::ui
