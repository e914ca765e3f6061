#pragma once
// CBodyStructView of the abutment: the structure overview (common/ui/frame/view/structure_overview_view.h)
// drawing the whole abutment (abutment/figures/structure/structure_figure.h). The zoom request is the
// document's m_nStructView[0] (1 fit, 2 enlarge, 3 reduce) and the form-swap flag its m_nStructView[1].

#include "common/ui/frame/view/structure_overview_view.h"

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

class CBodyStructView : public mainframe::StructureOverviewView {
public:
    explicit CBodyStructView(wxWindow* parent) : StructureOverviewView(parent) {}

    // The document drawn; null while there is none (the pane stays white).
    void SetDocument(CTamsoloDoc* document);

private:
    bool HasDocument() const override { return m_doc != nullptr; }
    int SwapFlag() const override;
    int& ZoomRequest() override;
    void DrawFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, graphics::Size size) override;

    CTamsoloDoc* m_doc = nullptr;
};

}  // namespace abutment::ui
