#pragma once
// What the decision dialogs of the ovals ("配筋の決定", dialog 346; the abutment's 742) and of the
// rounded rectangle (dialog 347; the abutment's 743) decide, on the governing section record's
// section: a layer is a ring of bars along the outline, described by the divisions (the spaces
// between bars) of its rounded parts and of its straight parts; the section derives the pitches and
// the areas from them.
//
// - Opening: the chosen candidate's layers: divisions of a rounded part RDivisions / 2 (a half
//   circle of an oval) or / 4 (a quarter of the rounded rectangle), halved again in the last layer of
//   a half option; the straight parts' divisions (the horizontal ones of a horizontal oval, the
//   vertical ones of a vertical oval, both of the rounded rectangle) halved likewise; do = first do +
//   i × layer spacing; the face's bar centroid the width (candidate bending across the width) or the
//   height less the candidate's d; its required area the candidate's Asn.
// - The grid: two heading rows ("段数", "do(mm)", "鉄筋径", "Ｒ部(半円分)" or "Ｒ部(90度分)" over
//   "分割" and "ﾋﾟｯﾁ(mm)", "直線部(片側分)" or "水平部(片側分)" and "鉛直部(片側分)" likewise, "As(mm2)"),
//   equal headings merged; pitches and As cyan and not editable.
// - Edits, each checked with a message titled "配筋の設定": do 0 以上 and R (oval) or the smaller of
//   B and H (rounded rectangle) より小; rounded divisions 2 (oval) or 0 (rounded rectangle) 以上 and
//   30000 以下; straight divisions 0 以上 30000 以下. Every commit disables OK until the next check.
// - Check: DecisionProtocol::CheckOneFace, always the stresses, in the governing direction.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/decision_protocol.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/fields/field_editor.h"

#include <string>

class CRcArrangeDesign;
class CRcSteelBarKobanInfo;

namespace graphics {
class DrawingSurface;
}

namespace mainbars {

class RingDecidePresenter {
public:
    enum class Kind { Oval, Rounded };  // dialogs 346 and 347
    static constexpr int kMaxDivisions = 30000;

    explicit RingDecidePresenter(Kind kind);
    RingDecidePresenter(const RingDecidePresenter&) = delete;
    RingDecidePresenter& operator=(const RingDecidePresenter&) = delete;

    void Open(CRcArrangeDesign* design, int bar, int group, int unitSystem);
    Kind GetKind() const { return kind_; }
    DecisionProtocol& Protocol() { return protocol_; }
    const DecisionProtocol& Protocol() const { return protocol_; }
    fields::FieldEditor& Fields() { return fields_; }
    const UnitFormats& Formats() const { return formats_; }
    int LayerCount() const { return layers_; }

    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit);
    bool Check(CheckResultViewer& viewer);

    std::string Heading() const { return protocol_.Heading(); }
    // The layout's areas and rebar ratio, as formatted.
    FaceTexts Texts() const { return FaceTextsOf(Section(), 0, formats_, false); }
    // "部材幅 B =", "部材高 H =", "半径 R =" (and the hollow's "中空幅 Bo =", "中空高 Ho =",
    // "中空半径 Ro ="), joined by "\r\n"; the oval dialog writes it for ovals only.
    std::string DimensionText() const;
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) const;

private:
    CRcBase* Section() const { return protocol_.Section(); }
    CRcSteelBarKobanInfo* Ring(int i) const;
    int ArcCount() const { return kind_ == Kind::Oval ? 2 : 4; }
    bool VerticalOval() const;
    int Columns() const { return kind_ == Kind::Oval ? 8 : 10; }
    int AreaColumn() const { return Columns() - 1; }
    std::string CellText(int row, int col) const;
    void Totals();

    Kind kind_;
    DecisionProtocol protocol_;
    fields::FieldEditor fields_;
    UnitFormats formats_;
    int layers_ = 0;
};

}  // namespace mainbars
