#pragma once
// "荷重ケースの設定-修正/追加/挿入" (267; the cap beam's "荷重ｹｰｽの設定-…" 823): one load case, the
// controls of its kind (calc_case_item_presenter.h), and "参照(&F)..." to copy a template from
// "ｺﾋﾟｰする荷重ｹｰｽの選択" (268).

#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "common/ui/dialogs/loads/case_templates.h"
#include "common/ui/fields/view/field_dialog.h"

class wxTextCtrl;

namespace platform {
class FlexGrid;
}

namespace load_dialogs {

class CCalcCaseItemDlg : protected platform::PresenterFirst<CalcCaseItemPresenter>, public fields::FieldDialog {
public:
    // The opener calls Presenter().CopyIn before ShowModal.
    CCalcCaseItemDlg(wxWindow* parent, const CaseItemVariant& variant);
    CalcCaseItemPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    bool CheckOnOk() override;
    void ShowChoices();
    void OnRefer(wxCommandEvent& event);
    // The program's own id of a control the presenter names by the pier's id.
    int Id(int controlId) const { return m_presenter.IdOf(controlId); }

    wxTextCtrl* m_name = nullptr;
};

// "ｺﾋﾟｰする荷重ｹｰｽの選択" (268): the templates in a grid; OK, a double click or Enter takes the current one.
class CCopyCalcCaseDlg : public wxDialog {
public:
    CCopyCalcCaseDlg(wxWindow* parent, const CaseTemplateSet& templates);
    CopyCalcCasePresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    void OnOk();

    CopyCalcCasePresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace load_dialogs
