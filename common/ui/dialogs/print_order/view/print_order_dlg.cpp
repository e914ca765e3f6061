#include "common/ui/dialogs/print_order/view/print_order_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CPrintOrderDlg::CPrintOrderDlg(wxWindow* parent, PrintOrderPresenter::ChapterTitle title)
    : wxDialog(parent, wxID_ANY, U(PrintOrderPresenter::kCaption)), m_presenter(title) {
    const wxSize gap = platform::DialogSizeToPixels(*this, 4, 4);
    auto* body = new wxBoxSizer(wxHORIZONTAL);

    auto* checks = new wxBoxSizer(wxVERTICAL);
    for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter) {
        auto* box = new wxCheckBox(this, PrintOrderPresenter::kChapterIds[static_cast<std::size_t>(chapter)],
                                   U(m_presenter.CheckText(chapter)));
        box->Bind(wxEVT_CHECKBOX, &CPrintOrderDlg::OnChapterCheck, this);
        checks->Add(box, 0, wxBOTTOM, gap.y);
        m_checks[static_cast<std::size_t>(chapter)] = box;
    }
    // In the template, never shown.
    auto* seat = new wxCheckBox(this, PrintOrderPresenter::kIdBridgeSeat, U("橋座の設計"));
    seat->Hide();
    body->Add(checks, 0, wxALL, 2 * gap.x);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, U(PrintOrderPresenter::kListLabel)), 0, wxBOTTOM, gap.y / 2);
    m_list = new wxListBox(this, PrintOrderPresenter::kIdList, wxDefaultPosition,
                           platform::DialogSizeToPixels(*this, 120, 110), 0, nullptr, wxLB_SINGLE);
    m_list->Bind(wxEVT_LISTBOX, &CPrintOrderDlg::OnSelchangePrintList, this);
    right->Add(m_list, 1, wxEXPAND | wxBOTTOM, 2 * gap.y);

    auto* kind = new wxStaticBoxSizer(wxHORIZONTAL, this, U(PrintOrderPresenter::kKindGroupCaption));
    m_kindGroup = kind->GetStaticBox();
    m_kindGroup->SetId(PrintOrderPresenter::kIdKindGroup);
    m_summary = new wxRadioButton(m_kindGroup, PrintOrderPresenter::kIdSummary, U(PrintOrderPresenter::kSummaryCaption),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_detail = new wxRadioButton(m_kindGroup, PrintOrderPresenter::kIdDetail, U(PrintOrderPresenter::kDetailCaption));
    kind->Add(m_summary, 0, wxALL, gap.x);
    kind->Add(m_detail, 0, wxALL, gap.x);
    m_summary->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.OnSummaryPrint();
        UpdatePrintKindControls();
    });
    m_detail->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.OnDetailPrint();
        UpdatePrintKindControls();
    });
    right->Add(kind, 0, wxEXPAND);
    body->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 2 * gap.x);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 2 * gap.y);
    SetSizerAndFit(column);
}

bool CPrintOrderDlg::TransferDataToWindow() {
    for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter)
        m_checks[static_cast<std::size_t>(chapter)]->SetValue(m_presenter.IsChecked(chapter));
    RefillPrintList();
    return true;
}

void CPrintOrderDlg::OnChapterCheck(wxCommandEvent& event) {
    for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter) {
        if (PrintOrderPresenter::kChapterIds[static_cast<std::size_t>(chapter)] == event.GetId())
            m_presenter.OnChapterCheck(chapter, event.IsChecked());
    }
    RefillPrintList();
}

void CPrintOrderDlg::OnSelchangePrintList(wxCommandEvent&) {
    m_presenter.OnSelchangePrintList(m_list->GetSelection());
    UpdatePrintKindControls();
}

void CPrintOrderDlg::RefillPrintList() {
    m_list->Clear();
    for (const std::string& line : m_presenter.ListLines()) m_list->Append(U(line));
    UpdatePrintKindControls();
}

void CPrintOrderDlg::UpdatePrintKindControls() {
    const bool enabled = m_presenter.PrintKindEnabled();
    m_kindGroup->Enable(enabled);
    m_summary->Enable(enabled);
    m_detail->Enable(enabled);
    const int kind = m_presenter.PrintKind();
    if (kind == 1) m_detail->SetValue(true);
    if (kind == 0) m_summary->SetValue(true);
}

int RunPrintOrderDialog(wxWindow* parent, PrintOrder& order) {
    CPrintOrderDlg dialog(parent);
    dialog.Presenter().CopyIn(order);
    const int result = dialog.ShowModal();
    if (result == wxID_OK) order = dialog.Presenter().Result();
    return result;
}
