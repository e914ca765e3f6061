/*
 * Keeps a working level-2 layout for each face that has bars of its own and lets a face dialog
 * edit it through the caller's runner. A face that shares its partner's bars holds null, which
 * blocks opening it and makes StoreInto pass over it. Edited layouts go back to the section in
 * StoreInto, which gives them up, so CopyIn is needed before the presenter can edit again.
 * EditDetailedPositions runs this sequence from start to end.
 */
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"

#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/rebar_detail/rebar_plan_figure.h"
#include "common/ui/fields/field_editor.h"
#include "platform/core/message_service.h"

namespace rebardetail {

namespace {
bool IsFace(int face) { return face >= kFaceUpper && face <= kFaceRight; }
}  // namespace

int RebarDetailPresenter::FaceButtonId(int face) {
    // Indexed by face and not in ascending order: face 2 has 1464 and face 3 has 1463.
    static constexpr int kIds[] = {1461, 1462, 1464, 1463};
    return IsFace(face) ? kIds[face] : -1;
}

const char* RebarDetailPresenter::FaceButtonLabel(int face) {
    static constexpr const char* kLabels[] = {"終点側(&E)...", "起点側(&B)...", "左\n側\n(&L)...", "右\n側\n(&R)..."};
    return IsFace(face) ? kLabels[face] : "";
}

std::string RebarDetailPresenter::ButtonLabel(int face) const {
    std::string label = FaceButtonLabel(face);
    if (!program_->tallSideButtons) std::erase(label, '\n');
    return label;
}

void RebarDetailPresenter::CopyIn(CRcBase& section, bool startEndSame, bool leftRightSame, bool editable) {
    section_ = &section;
    editable_ = editable;
    startEndSame_ = startEndSame;
    leftRightSame_ = leftRightSame;
    fields_.SetModified(false);
    // Copied first because OpenFace later measures the side faces' spans from the section's own
    // bar layouts.
    if (startEndSame) section.CopyFaceLayout(kFaceUpper, kFaceLower);
    if (leftRightSame) section.CopyFaceLayout(kFaceLeft, kFaceRight);
    for (int face = 0; face < 4; ++face) {
        // With startEndSame alone set, faces 0, 2 and 3 get a layout and face 1 stays null.
        const bool shared = (face == kFaceLower && startEndSame) || (face == kFaceRight && leftRightSame);
        layouts_[static_cast<std::size_t>(face)] = shared ? nullptr : section.BuildFaceLevel2Layout(face);
    }
}

bool RebarDetailPresenter::CanOpenFace(int face) const { return Layout(face) != nullptr; }

const CRcSteelBarRectangleLevel2* RebarDetailPresenter::Layout(int face) const {
    return IsFace(face) ? layouts_[static_cast<std::size_t>(face)].get() : nullptr;
}

std::array<const CRcSteelBarRectangleLevel2*, 4> RebarDetailPresenter::Layouts() const {
    return {Layout(0), Layout(1), Layout(2), Layout(3)};
}

bool RebarDetailPresenter::OpenFace(int face) {
    // CanOpenFace also refuses a number outside 0 to 3, so the index below is valid and the layout
    // is not null.
    if (section_ == nullptr || !CanOpenFace(face)) return false;
    CRcSteelBarRectangleLevel2& layout = *layouts_[static_cast<std::size_t>(face)];
    FaceSetup setup = FaceSetupFromSection(*section_, face, Layouts());
    setup.editable = editable_;
    setup.fixed = true;
    setup.use736 = true;
    setup.program = program_;
    RebarFacePresenter dialog;
    dialog.CopyIn(setup, layout);
    // The dialog edits its own copy, so a missing runner or a Cancel leaves this face's layout as
    // it was.
    if (!runFace_ || !runFace_(dialog)) return false;
    layout.Copy(&dialog.Result());
    fields_.SetModified(true);
    return true;
}

bool RebarDetailPresenter::OnCancel() {
    if (!fields_.OnCancel()) return false;
    // Afterwards Layout() returns null for every face and none can be opened.
    for (auto& layout : layouts_) layout.reset();
    return true;
}

void RebarDetailPresenter::StoreInto(CRcBase& section, bool markDetailed) {
    if (markDetailed) section.SetUseLevel2Layouts(1);
    for (int face = 0; face < 4; ++face) {
        auto& layout = layouts_[static_cast<std::size_t>(face)];
        // The move hands the layout over to the section, so it can be stored only once.
        if (layout != nullptr) section.SetFaceLevel2Layout(face, std::move(layout));
    }
    // The shared face's positions were copied from its partner before the partner was edited.
    if (startEndSame_) section.CopyFaceLayout(kFaceUpper, kFaceLower);
    if (leftRightSame_) section.CopyFaceLayout(kFaceLeft, kFaceRight);
}

void RebarDetailPresenter::DrawPlan(graphics::DrawingSurface& surface, int width, int height) const {
    if (section_ != nullptr) DrawSectionPlan(surface, width, height, *section_, Layouts());
}

bool EditDetailedPositions(CRcBase& section, bool startEndSame, bool leftRightSame,
                           const std::function<bool(RebarDetailPresenter&)>& run, const RebarDetailProgram& program) {
    RebarDetailPresenter detail;
    detail.SetProgram(program);
    detail.CopyIn(section, startEndSame, leftRightSame, true);
    // On Cancel the working layouts go with the local presenter and StoreInto is not reached.
    if (!run || !run(detail)) return false;
    detail.StoreInto(section, true);
    return true;
}

bool DeleteDetailedPositions(CRcBase& section) {
    if (platform::ShowMessage(kDeleteDetailQuestion, platform::MessageIcon::Question, platform::MessageButtons::YesNo) !=
        platform::MessageAnswer::Yes)
        return false;
    // Clears the flag that StoreInto sets to 1.
    section.SetUseLevel2Layouts(0);
    return true;
}

}  // namespace rebardetail
