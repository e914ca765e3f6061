#pragma once
// "配筋の詳細設定-<face>" (dialog 723): the bar layers of one face of a four-face column section
// (rectangle, kind 2, or rounded rectangle, kind 7) at level 2, with the strip view of that face.
// Its grid has one row per layer: "段数", "do(mm)", "鉄筋径", "本数", "As(mm2)" and "詳細", whose
// "..." button opens the layer's bar positions (dialog 724, or 736 when opened from dialog 722).
//
// Opener contract (dialog 722, the column's level-2 check dialog, the four-face sections):
//  1. Fill a FaceSetup (FaceSetupFromSection gives the faces' lengths, spans and neighbours from the
//     section and the four face layouts) and call CopyIn(setup, layout of the face).
//  2. Run the dialog (view/rebar_face_dlg.h) with SetLayerRunner set to how dialog 724/736 is run
//     (the view sets the real one; a test sets a stand-in).
//  3. On OK, take Result() back into the face's layout (CRcSteelBarRectangleLevel2::Copy).
// Cancel hands nothing back.
//
// Rules:
//  - With `fixed` (always when opened from 722) the layer count, do, bar size and bar count cannot
//    be changed (cyan cells, spin disabled); only "..." edits. Without it, do must be 0 <= do < P/2
//    and the count 0..30000 (refused with the titled range message "配筋の設定"); a new count spreads
//    the layer's bars anew over the span (DistributeBars from -startSpan to +endSpan).
//  - A layer with no bars shows an empty cyan "詳細" cell whose button does nothing.
//  - The layer count (spin, 0..5) re-sums the face's total area over the layers in use and sets the
//    changed flag; grid edits re-sum it and do not set it; OK in a layer dialog sets it.
//  - OK: "鉄筋が設定されていません" without a layer or total area; "%d 段 : 鉄筋径が設定されていません"
//    for a layer in use without a bar size. Cancel asks "変更を無効にしてよろしいですか" when changed.
//  - Not editable: OK disabled, Cancel reads "閉じる", no edit but "..." (the layer dialog then shows
//    the bars without letting them change).

#include "common/rc/level2/level2_bar_layout.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_layouts.h"
#include "common/ui/dialogs/rebar_detail/rebar_formats.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CRcBase;

namespace rebardetail {

class RebarLayerPresenter;

// What the opener of dialog 723 tells it about the face.
struct FaceSetup {
    int face = 0;                 // 0 "終点側" (top edge), 1 "起点側", 2 "左側", 3 "右側"
    std::string faceName;         // in the caption
    std::string startSideName;    // the side at bar No.1
    std::string endSideName;      // the side at the last bar
    double length = 0.0;          // L, the face's length (section length unit)
    double across = 0.0;          // P, the section's size across the face
    double cornerRadius = 0.0;    // the section's corner radius (0 for a rectangle)
    double startSpan = 0.0;       // a new bar count spreads the bars from -startSpan ...
    double endSpan = 0.0;         // ... to +endSpan,
    bool bothEnds = false;        // with a bar on each end of the span
    // The layouts of the neighbouring faces at bar No.1 and at the far end (drawn in the strip);
    // not owned, may be null.
    const CRcSteelBarRectangleLevel2* startNeighbour = nullptr;
    const CRcSteelBarRectangleLevel2* endNeighbour = nullptr;
    std::string steelGrade;       // fills the bar-size list (needed only when not fixed)
    bool editable = true;
    bool fixed = false;
    bool use736 = false;          // the detail button opens dialog 736 (else 724)
    const RebarDetailProgram* program = &kPierRebarDetail;  // the program's templates, handed on to 724/736
};

// The setup of face `face` as dialog 722 opens it: names by GetSideName, L and P from the section's
// outer sizes, spans from the corner radius (faces 2 and 3: from the larger of the radius and the
// deepest layer of face 0, of face 1), neighbours from `layouts` (faces 1 and 3 may be null: they
// are faces 0 and 2 again). Fixed, editable and use736 stay as constructed.
FaceSetup FaceSetupFromSection(const CRcBase& section, int face,
                               const std::array<const CRcSteelBarRectangleLevel2*, 4>& layouts);

class RebarFacePresenter : public editgrid::GridLogic {
public:
    static constexpr int kTemplateId = 723;
    static constexpr int kIdLayerCount = 1477;
    static constexpr int kIdLayerSpin = 1478;
    static constexpr int kIdGrid = 1525;
    static constexpr int kIdStrip = 1416;
    static constexpr const char* kCheckCaption = "配筋の設定";
    static constexpr const char* kNoRebar = "鉄筋が設定されていません";
    static constexpr const char* kNoBarSize = "%d 段 : 鉄筋径が設定されていません";
    static constexpr const char* kCloseLabel = "閉じる";
    static constexpr const char* kNoteCount = "※鉄筋本数を変更すると鉄筋位置が再設定されます。";
    static constexpr const char* kNoteCover = "※doは、ｺﾝｸﾘｰﾄ表面から鉄筋図心までの距離";
    static constexpr int kColCover = 1, kColBar = 2, kColCount = 3, kColArea = 4, kColDetail = 5;

    using LayerRunner = std::function<bool(RebarLayerPresenter&)>;

    RebarFacePresenter();

    void CopyIn(const FaceSetup& setup, const CRcSteelBarRectangleLevel2& layout);
    void SetLayerRunner(LayerRunner runner) { runLayer_ = std::move(runner); }
    const FaceSetup& Setup() const { return setup_; }
    const CRcSteelBarRectangleLevel2& Result() const { return working_; }
    std::string Caption() const;

    // ---- grid ----
    // The whole grid as it is now; no current cell (the view puts the cursor on row 1, column 1
    // when the dialog opens and after a change of the layer count, and keeps it otherwise).
    editgrid::Layout BuildLayout() const override { return Grid(); }
    editgrid::StyledLayout Grid() const;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;
    // The "..." of a row: the layer's bar positions in dialog 724 or 736; true when it ended with OK.
    bool OpenLayer(int row);

    // ---- layer count ----
    int LayerCount() const { return working_.GetLayerCount(); }
    bool CanChangeLayerCount() const { return setup_.editable && !setup_.fixed; }
    void SetLayerCount(int count);

    // ---- OK, Cancel ----
    bool OnOk();
    bool OnCancel();
    bool IsChanged() const;

    // ---- the strip view (rebar_strip_figure.h draws it) ----

private:
    int DataRows() const;
    void FillLayerRow(editgrid::StyledLayout& grid, int row) const;
    // The layer's area and the face's total area over the layers in use.
    void RecalcLayerArea(int layer);
    void SumTotalArea();
    bool CheckLayerBarName(int layer) const;
    CRcSteelBarSuitePosition& Layer(int layer) { return *working_.GetLayer(layer); }
    const CRcSteelBarSuitePosition& Layer(int layer) const { return *working_.GetLayer(layer); }

    FaceSetup setup_;
    CRcSteelBarRectangleLevel2 working_;
    RebarFormats formats_;
    std::vector<editgrid::DropDownItem> barSizes_;
    LayerRunner runLayer_;
};

}  // namespace rebardetail
