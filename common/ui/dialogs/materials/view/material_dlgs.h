#pragma once
// The material dialogs that both programs open from their members' material forms:
// "ｺﾝｸﾘｰﾄの許容応力度", "鉄筋の許容応力度" and "断面定数". Each works on a copy of the member's
// material: the opener hands it in (Presenter().CopyIn(...)) before ShowModal and copies
// Presenter().Result() back after wxID_OK. The abutment program passes its own control ids.

#include "common/ui/dialogs/materials/concrete_allow_presenter.h"
#include "common/ui/dialogs/materials/section_constant_presenter.h"
#include "common/ui/dialogs/materials/steel_bar_allow_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

#include <type_traits>

class wxChoice;

class CConcreteAllowDlg : protected platform::PresenterFirst<ConcreteAllowPresenter>, public fields::FieldDialog {
public:
    // The unit caption follows the unit system handed in: the opener calls CopyIn before ShowModal.
    explicit CConcreteAllowDlg(wxWindow* parent, const ConcreteAllowIds& ids = kPierConcreteAllowIds);
    ConcreteAllowPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    void OnAutoSet(wxCommandEvent& event);
};

class CSteelBarAllowDlg : protected platform::PresenterFirst<SteelBarAllowPresenter>, public fields::FieldDialog {
public:
    explicit CSteelBarAllowDlg(wxWindow* parent, const SteelBarAllowIds& ids = kPierSteelBarAllowIds);
    SteelBarAllowPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnGrade(wxCommandEvent& event);
    void OnAutoSet(wxCommandEvent& event);

    wxChoice* m_grades = nullptr;
};

class CSectionConstantDlg : protected platform::PresenterFirst<SectionConstantPresenter>, public fields::FieldDialog {
public:
    explicit CSectionConstantDlg(wxWindow* parent, const SectionConstantIds& ids = kPierSectionConstantIds);
    SectionConstantPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnAutoSet(wxCommandEvent& event);
};

// A material dialog run on a block's material (its CRcMaterial `material`, `unitSystem` and
// `edition`, which the steel-bar dialog does not take): copied in, shown, and on OK the dialog's
// result put back into the block. The answer is the dialog's.
template <class Dialog, class Block>
int RunMaterialDialog(Dialog& dialog, Block& block) {
    if constexpr (std::is_same_v<Dialog, CSteelBarAllowDlg>)
        dialog.Presenter().CopyIn(block.material, block.unitSystem);
    else
        dialog.Presenter().CopyIn(block.material, block.unitSystem, block.edition);
    const int answer = dialog.ShowModal();
    if (answer == wxID_OK) block.material = dialog.Presenter().Result();
    return answer;
}
