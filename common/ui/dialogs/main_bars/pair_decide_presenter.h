#pragma once
// What the decision dialog of the two-face sections ("配筋の決定", dialog 721 of both programs)
// decides, on the governing section record's section: the chosen candidate of face 0 and of face 1
// laid into their layers (face_layers.h; the layer areas rounded to 1 (SI) or 3 decimals), each face
// in its own grid, and the areas, text and figure of the active face (the grid that took the focus
// last).
//
// - Grid of a face: "位置" (the face's name, one merged cell), "段数", "do(mm)", "鉄筋径" (a drop-down
//   of the grade's bars), "本数" (real "%10.1f" in pitch input, whole "%d" in count input),
//   "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(mm2)" (cyan); max(3, layers) + 1 rows; the count (pitch input) or the
//   pitch (count input) cyan and not editable.
// - Edits, each checked with a message titled "配筋の設定" (a refused value keeps the old one, and
//   the grid's focus notice that follows the message is ignored once): do 0 以上 and H × 0.5 より小;
//   count 0 以上 30000 以下; pitch 0 より大 and the layer's width (mm) 以下; standard pitch 1.0 以上
//   and the width 以下. Every edit of do, bar, count or pitch disables OK; a standard pitch does not.
// - The mode button turns both faces (face_layers.h) and disables OK.
// - Check: each face needs bars (its name and "側鉄筋が設定されていません"), then the sheet of one
//   stress page per face, tabs named by the face and "側鉄筋".

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/decision_protocol.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/dialogs/main_bars/pair_select_presenter.h"
#include "common/ui/fields/field_editor.h"

#include <algorithm>
#include <array>
#include <string>

class CRcArrangeDesign;

namespace graphics {
class DrawingSurface;
}

namespace mainbars {

class PairDecidePresenter {
public:
    static constexpr int kMaxCount = 30000;

    PairDecidePresenter();
    PairDecidePresenter(const PairDecidePresenter&) = delete;
    PairDecidePresenter& operator=(const PairDecidePresenter&) = delete;

    void Open(CRcArrangeDesign* design, const std::array<ChosenCell, 2>& chosen, int unitSystem);
    DecisionProtocol& Protocol() { return protocol_; }
    const DecisionProtocol& Protocol() const { return protocol_; }
    fields::FieldEditor& Fields() { return fields_; }
    const UnitFormats& Formats() const { return formats_; }
    int LayerCount(int face) const { return layers_[static_cast<std::size_t>(face == 1 ? 1 : 0)]; }

    bool PitchInput() const;
    const char* ModeCaption() const;
    void ToggleMode();

    editgrid::StyledLayout BuildLayout(int face) const;
    bool CanEdit(int face, int row, int col) const;
    void ValidateEdit(int face, editgrid::Edit& edit);

    // A grid took the focus: true when its face became the active one (the areas, text and figure
    // are to be shown again). The notice that follows a range message is ignored once.
    bool OnGridFocus(int face);
    int ActiveFace() const { return active_; }

    bool Check(CheckResultViewer& viewer);

    std::string Heading() const { return protocol_.Heading(); }
    // The active face's areas and rebar ratio, as formatted.
    FaceTexts Texts() const { return FaceTextsOf(Section(), std::max(active_, 0), formats_, false); }
    // "部材幅 B =", "部材高 H =", (hollow "中空幅 Bo =", "中空高 Ho ="), "有効高 d =" of the active face,
    // joined by "\r\n".
    std::string SectionText() const;
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) const;

private:
    CRcBase* Section() const { return protocol_.Section(); }
    void FillFace(int face, const ChosenCell& chosen);
    void Sums(int face);
    std::string CellText(int face, int row, int col) const;

    DecisionProtocol protocol_;
    fields::FieldEditor fields_;
    UnitFormats formats_;
    std::array<int, 2> layers_{};
    int active_ = -1;
    bool messageShown_ = false;
};

}  // namespace mainbars
