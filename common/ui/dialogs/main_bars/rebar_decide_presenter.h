#pragma once
// What the decision dialog of rectangles, circles and trapezoids ("配筋の決定", dialog 416; the
// abutment's 385) decides, on the governing section record's section (face 0 of its bar layout):
//
// - Opening: the chosen candidate (bar size and layer option of the shown face's table) becomes the
//   face's layers: n = 2 × count / key bars a layer (half of that in the last layer of a half
//   option), the whole count truncated and the real count kept, do = first do + i × layer spacing,
//   the pitch from the counting width, the standard pitch equal to it; the face's required area the
//   candidate's Asn, its bar centroid the depth less the candidate's d; the record's input mode the
//   design's pitch priority.
// - The layer grid: "段数", "do(mm)", "鉄筋径" (a drop-down of the grade's bars), "本数" (real count
//   "%10.1f" in pitch input, whole count "%d" in count input), "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(mm2)";
//   max(3, layers) + 1 rows. Derived columns are cyan and refuse editing: As always, the count in
//   pitch input, the pitch in count input, the standard pitch of circles (which have none).
// - Edits, each checked with a message titled "配筋の設定" (a refused value keeps the old one):
//   do 0 以上 and depth × 0.5 より小; count 0 以上 30000 以下; pitch and standard pitch 1.0 以上 and
//   the layer's counting width (mm) 以下. Every edit of do, bar, count or pitch disables OK again
//   until the next check; a standard pitch only names the arrangement and leaves it alone.
// - The mode button ("本数入力に変更" in pitch input, "ﾋﾟｯﾁ入力に変更" in count input) turns the
//   layers: pitches rounded to 0.1 mm and real counts from them, or the real counts + 0.00001
//   truncated to whole counts.
// - Totals after every change: each layer's As = bar area × count used, the face's As their sum,
//   the bar centroid the section's own offset plus the As-weighted mean do, the rebar ratio p.
// - Check: DecisionProtocol::CheckOneFace, the layers first normalised for the input mode
//   when the design has an effective-width rule; the stresses in the governing direction for a
//   circle, else direction 0 (or the yield moment when the design asks for it).
//
// A circle's layers hold whole counts only: its dialog works in count input whatever the design's
// pitch priority (counting bars over the diameter by pitch would give a wrong count).

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/decision_protocol.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/fields/field_editor.h"

#include <string>

class CRcArrangeDesign;

namespace graphics {
class DrawingSurface;
}

namespace mainbars {

class RebarDecidePresenter {
public:
    static constexpr int kMaxCount = 30000;
    static constexpr const char* kToCountInput = "本数入力に変更";
    static constexpr const char* kToPitchInput = "ﾋﾟｯﾁ入力に変更";

    RebarDecidePresenter();
    RebarDecidePresenter(const RebarDecidePresenter&) = delete;
    RebarDecidePresenter& operator=(const RebarDecidePresenter&) = delete;

    // The chosen candidate (bar row and layer option of the selection, 0-based) into the section.
    void Open(CRcArrangeDesign* design, int bar, int group, int unitSystem);
    DecisionProtocol& Protocol() { return protocol_; }
    const DecisionProtocol& Protocol() const { return protocol_; }
    fields::FieldEditor& Fields() { return fields_; }
    const UnitFormats& Formats() const { return formats_; }
    int LayerCount() const { return layers_; }

    bool PitchInput() const;
    // Circles (and the other round shapes) have no standard pitch and no mode button.
    bool NoStandardPitch() const;
    const char* ModeCaption() const { return PitchInput() ? kToCountInput : kToPitchInput; }
    void ToggleMode();

    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    // A committed edit: refused with edit.cancel and the old text, else edit.text the value as shown.
    void ValidateEdit(editgrid::Edit& edit);

    // "現在の配筋でﾁｪｯｸ(&C)".
    bool Check(CheckResultViewer& viewer);

    std::string Heading() const { return protocol_.Heading(); }
    // Face 0's areas and rebar ratio, trimmed.
    FaceTexts Texts() const { return FaceTextsOf(Section(), 0, formats_, true); }
    // The dimension lines, joined by "\r\n": B, H (Bo, Ho), d for the rectangle and trapezoids; R
    // (Ro) and the bar radius Rs = d − R for the circle; nothing for other shapes.
    std::string DimensionText() const;
    // The section in a frame of that size (0.1 mm units); the scale drawn at.
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) const;

private:
    CRcBase* Section() const { return protocol_.Section(); }
    std::string CellText(int row, int col) const;
    void Totals();
    void Normalise();
    void Refused(editgrid::Edit& edit, const std::string& old);

    DecisionProtocol protocol_;
    fields::FieldEditor fields_;
    UnitFormats formats_;
    int layers_ = 0;
};

}  // namespace mainbars
