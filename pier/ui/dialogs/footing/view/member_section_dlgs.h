#pragma once
// "部材断面の設定" on the screen: dialog 468 (bending: H, B, Y; picture bitmaps/member_section_218.png)
// and 469 (shear: H, B, d, tanγ, tanβ, Y, the increase factor; picture member_section_231.png with
// Y, member_section_453.png without), over MemberSectionPresenter; and the footing check run's
// member-section step that opens them (installed by InstallFootingCheckDialogs).

#include "common/ui/fields/view/field_dialog.h"
#include "pier/calc/footing/footing_check_dialogs.h"
#include "pier/ui/dialogs/footing/member_section_presenter.h"

namespace pier {

class CMemberSectionDlg : protected platform::PresenterFirst<MemberSectionPresenter>, public fields::FieldDialog {
public:
    // shear 0: dialog 468 (CMomentSectionDlg), else 469 (CShearSectionDlg). The opener calls
    // Presenter().CopyIn before ShowModal.
    CMemberSectionDlg(wxWindow* parent, int shear);
    MemberSectionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    bool CheckOnOk() override { return m_presenter.CheckOnOk(); }
    void ShowStates();
};

// The member-section step of the footing checks: the dialog of the position's kind on its data.
class MemberSectionDialogs : public calc::FootingCheckDialogs {
public:
    int EditSection(calc::CheckSectionData& data,
                    const std::function<void(calc::CheckSectionData&)>& defaults) override;
    int ConfirmStirrups(calc::StirrupChoice&) override { return 0; }
};

}  // namespace pier
