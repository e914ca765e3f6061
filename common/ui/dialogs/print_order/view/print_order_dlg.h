#pragma once
// "印刷項目/印刷順の設定" (dialog 410): the chapters' check boxes on the left, the print order
// ("印刷ﾘｽﾄ") and the print kind of its selected chapter ("印刷指定") on the right, OK and Cancel
// below. What it decides is print_order_presenter.h.

#include "common/ui/dialogs/print_order/print_order_presenter.h"

#include <array>

#include <wx/dialog.h>

class wxCheckBox;
class wxListBox;
class wxRadioButton;
class wxStaticBox;

class CPrintOrderDlg : public wxDialog {
public:
    static constexpr int kTemplateId = 410;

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
    std::array<wxCheckBox*, PrintOrder::kChapterCount> m_checks{};
    wxListBox* m_list = nullptr;
    wxStaticBox* m_kindGroup = nullptr;
    wxRadioButton* m_summary = nullptr;
    wxRadioButton* m_detail = nullptr;
};

// The menu command's opener: the dialog on a copy of the order; on wxID_OK `order` holds the result.
int RunPrintOrderDialog(wxWindow* parent, PrintOrder& order);
