#pragma once
// "印刷項目/印刷順の設定" (dialog 410 in the pier, 378 in the abutment): the chapters' check boxes on the left, the print order
// ("印刷ﾘｽﾄ") and the print kind of its selected chapter ("印刷指定") on the right, OK and Cancel
// below. What it decides is print_order_presenter.h.

#include "common/ui/dialogs/print_order/print_order_presenter.h"

#include <vector>

#include <wx/dialog.h>

class wxCheckBox;
class wxListBox;
class wxRadioButton;
class wxStaticBox;

class CPrintOrderDlg : public wxDialog {
public:
    static constexpr int kTemplateId = 410;  // the pier's; PrintOrderPresenter::ProgramIds() for either

    // The opener copies the order in (Presenter().CopyIn) before ShowModal and takes
    // Presenter().Result() after wxID_OK.
    explicit CPrintOrderDlg(wxWindow* parent, PrintOrderPresenter::ChapterTitle title = nullptr);

    PrintOrderPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnChapterCheck(wxCommandEvent& event);
    void OnSelchangePrintList(wxCommandEvent& event);
    void RefillPrintList();
    void UpdatePrintKindControls();

    PrintOrderPresenter m_presenter;
    std::vector<wxCheckBox*> m_checks;  // chapter 0, 1, ... as the program's ids list them
    wxListBox* m_list = nullptr;
    wxStaticBox* m_kindGroup = nullptr;
    wxRadioButton* m_summary = nullptr;
    wxRadioButton* m_detail = nullptr;
};

// The menu command's opener: the dialog on a copy of the order; on wxID_OK `order` holds the result.
// `title`: the program's short chapter titles (null: the pier's).
int RunPrintOrderDialog(wxWindow* parent, PrintOrder& order, PrintOrderPresenter::ChapterTitle title = nullptr);
