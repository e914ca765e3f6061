#pragma once
// "配筋の詳細設定" (dialog 722): the plan of a four-face column section (rectangle, kind 2, or
// rounded rectangle, kind 7) with every bar of every face at level 2, and one button per face that
// opens the face's layers (dialog 723, rebar_face_presenter.h): "終点側(&E)..." face 0 (top edge),
// "起点側(&B)..." face 1 (bottom), "左\n側\n(&L)..." face 2 (left), "右\n側\n(&R)..." face 3 (right).
//
// Opener contract (the four-face decision dialogs, the main-bar display, the rebar after a section
// change):
//  1. CopyIn(section, startEndSame, leftRightSame, editable): the presenter takes a copy of every
//     face's level-2 layout from the section (CRcBase::BuildFaceLevel2Layout). Where the faces 0 and
//     1 carry the same bars (a symmetric bridge-axis direction) face 0's bar layout is first copied
//     onto face 1 (CRcBase::CopyFaceLayout) and face 1 has no layout of its own: the plan shows face
//     0's bars on the bottom edge too and "起点側(&B)..." is disabled; likewise faces 2 and 3.
//  2. Run the dialog (view/rebar_detail_dlg.h); the view runs dialog 723 for a face button.
//  3. On OK: StoreInto(section, markDetailed) hands every layout back (CRcBase::SetFaceLevel2Layout)
//     and, with markDetailed, keeps the section's level-2 layouts (SetUseLevel2Layouts(1)); a face
//     that carried its partner's bars takes the partner's positions as set here (the plan showed
//     them on both edges). The opener then marks its data changed. On Cancel nothing is handed back.
// A display-only opener passes editable false and reads nothing back: OK is hidden, Cancel reads
// "閉じる", dialog 723 shows the layers without letting them change.
//
// Cancel asks "変更を無効にしてよろしいですか" once a face dialog ended with OK.

#include "common/rc/level2/level2_bar_layout.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_layouts.h"
#include "common/ui/dialogs/rebar_detail/rebar_face_presenter.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <functional>
#include <memory>

class CRcBase;

namespace graphics {
class DrawingSurface;
}

namespace rebardetail {

class RebarDetailPresenter {
public:
    static constexpr int kTemplateId = 722;
    static constexpr const char* kCaption = "配筋の詳細設定";
    static constexpr int kIdPlan = 1416;
    static constexpr const char* kCloseLabel = "閉じる";

    using FaceRunner = std::function<bool(RebarFacePresenter&)>;

    // The face buttons: id and label by face.
    static int FaceButtonId(int face);
    static const char* FaceButtonLabel(int face);

    RebarDetailPresenter() = default;
    RebarDetailPresenter(const RebarDetailPresenter&) = delete;
    RebarDetailPresenter& operator=(const RebarDetailPresenter&) = delete;

    void CopyIn(CRcBase& section, bool startEndSame, bool leftRightSame, bool editable = true);
    void SetFaceRunner(FaceRunner runner) { runFace_ = std::move(runner); }
    // The program's templates (the pier's unless set), handed on to dialogs 723, 724, 736 and 375.
    void SetProgram(const RebarDetailProgram& program) { program_ = &program; }
    const RebarDetailProgram& Program() const { return *program_; }
    // The dialog is opened for viewing and the template has a view-only form: OK hidden, Cancel
    // "閉じる". The abutment's template has none: it shows OK and "ｷｬﾝｾﾙ" however it is opened.
    // The face button's label in the program's template ("左側(&L)..." on one line in the abutment's).
    std::string ButtonLabel(int face) const;
    bool ShowsViewOnly() const { return !editable_ && program_->viewOnlyDetail; }

    bool IsEditable() const { return editable_; }
    bool IsChanged() const { return fields_.IsModified(); }
    // No fields: its modified flag makes Cancel ask once a face dialog ended with OK.
    fields::FieldEditor& Fields() { return fields_; }
    // A face without a layout of its own (1 or 3 when it carries its partner's bars) cannot be opened.
    bool CanOpenFace(int face) const;
    // Runs dialog 723 for the face (fixed: only bar positions change); true when it ended with OK and
    // the face took its layers back.
    bool OpenFace(int face);
    const CRcSteelBarRectangleLevel2* Layout(int face) const;
    std::array<const CRcSteelBarRectangleLevel2*, 4> Layouts() const;

    // Cancel: true when the dialog may close (asked when changed); the layouts are dropped then.
    bool OnCancel();
    void StoreInto(CRcBase& section, bool markDetailed);

    // The plan (rebar_plan_figure.h) into a frame of width × height logical units (0.1 mm).
    void DrawPlan(graphics::DrawingSurface& surface, int width, int height) const;

private:
    CRcBase* section_ = nullptr;  // not owned
    std::array<std::unique_ptr<CRcSteelBarRectangleLevel2>, 4> layouts_;
    bool editable_ = true;
    bool startEndSame_ = false;
    bool leftRightSame_ = false;
    FaceRunner runFace_;
    const RebarDetailProgram* program_ = &kPierRebarDetail;
    fields::FieldEditor fields_;
};

// The openers' two buttons for a section's detailed positions. "配筋詳細(&S)...": dialog 722 run by
// `run` on the section (editable, the merged partners without a layout of their own); on OK the
// layouts are stored and put in force; true then. "詳細配筋削除(&R)": asks
// "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか" and on Yes drops the positions; true then.
inline constexpr const char* kDeleteDetailQuestion = "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか";
bool EditDetailedPositions(CRcBase& section, bool startEndSame, bool leftRightSame,
                           const std::function<bool(RebarDetailPresenter&)>& run,
                           const RebarDetailProgram& program = kPierRebarDetail);
bool DeleteDetailedPositions(CRcBase& section);

}  // namespace rebardetail
