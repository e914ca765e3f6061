#pragma once
// "部材断面の設定" on the screen: dialog 468 (bending: H, B, Y and a picture of the section) and
// 469 (shear: H, B, d, tanγ, tanβ, Y, the increase factor; the picture with or without Y), over
// MemberSectionPresenter, on the templates of the program's MemberSectionLayout; and the footing
// check run's member-section step that opens them.

#include "common/calc/footing/footing_check_dialogs.h"
#include "common/ui/dialogs/footing/member_section_presenter.h"
#include "common/ui/fields/view/field_dialog.h"
#include "platform/core/built_first.h"

class CMemberSectionDlg : protected platform::PresenterFirst<MemberSectionPresenter>, public fields::FieldDialog {
public:
    // shear 0: dialog 468 (CMomentSectionDlg), else 469 (CShearSectionDlg). The opener calls
    // Presenter().CopyIn before ShowModal.
    CMemberSectionDlg(wxWindow* parent, int shear, const MemberSectionLayout& layout);
    MemberSectionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    bool CheckOnOk() override { return m_presenter.CheckOnOk(); }
    void ShowStates();
};

// The member-section step of the footing checks: the dialog of the position's kind on its data,
// over the program's top window.
class MemberSectionDialogs : public FootingCheckDialogs {
public:
    explicit MemberSectionDialogs(const MemberSectionLayout& layout) : layout_(layout) {}
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>& defaults) override;
    int ConfirmStirrups(StirrupChoice&) override { return 0; }

private:
    const MemberSectionLayout& layout_;
};
