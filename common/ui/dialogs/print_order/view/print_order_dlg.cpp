/*
 * Shows the print order dialog on top of a presenter that holds the state; the widgets only
 * display it. A check box click or list selection goes to the presenter first, and the controls
 * are then set again from its answers. The constructor builds the controls, and
 * TransferDataToWindow fills them when the dialog opens, so the order has to be copied in before
 * ShowModal. RunPrintOrderDialog follows that sequence and writes the result back only on OK.
 */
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

    const PrintOrderPresenter::DialogIds& ids = PrintOrderPresenter::ProgramIds();
    auto* checks = new wxBoxSizer(wxVERTICAL);
    // The position in ids.chapters is the chapter number the presenter works with, and m_checks is
    // filled in the same order, so m_checks[2] belongs to chapter 2 whatever its control id is.
    for (std::size_t chapter = 0; chapter < ids.chapters.size(); ++chapter) {
        auto* box = new wxCheckBox(this, ids.chapters[chapter], U(m_presenter.CheckText(static_cast<int>(chapter))));
        box->Bind(wxEVT_CHECKBOX, &CPrintOrderDlg::OnChapterCheck, this);
        checks->Add(box, 0, wxBOTTOM, gap.y);
        m_checks.push_back(box);
    }
    // In the pier's template, never shown.
    if (ids.bridgeSeat) {
        // This box is left out of m_checks and the sizers and has no handler, so it takes no space
        // in the layout and its state does not reach the presenter. The dialog owns it as a child
        // window.
        auto* seat = new wxCheckBox(this, PrintOrderPresenter::kIdBridgeSeat, U("橋座の設計"));
        seat->Hide();
    }
    body->Add(checks, 0, wxALL, 2 * gap.x);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, U(PrintOrderPresenter::kListLabel)), 0, wxBOTTOM, gap.y / 2);
    m_list = new wxListBox(this, ids.list, wxDefaultPosition,
                           platform::DialogSizeToPixels(*this, 120, 110), 0, nullptr, wxLB_SINGLE);
    m_list->Bind(wxEVT_LISTBOX, &CPrintOrderDlg::OnSelchangePrintList, this);
    right->Add(m_list, 1, wxEXPAND | wxBOTTOM, 2 * gap.y);

    auto* kind = new wxStaticBoxSizer(wxHORIZONTAL, this, U(PrintOrderPresenter::kKindGroupCaption));
    m_kindGroup = kind->GetStaticBox();
    m_kindGroup->SetId(ids.kindGroup);
    // wxRB_GROUP starts a new radio group here; the detail button created next joins it, so
    // choosing one clears the other.
    m_summary = new wxRadioButton(m_kindGroup, ids.summary, U(PrintOrderPresenter::kSummaryCaption),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_detail = new wxRadioButton(m_kindGroup, ids.detail, U(PrintOrderPresenter::kDetailCaption));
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
    // Setting a check box from code sends no wxEVT_CHECKBOX, so this loop does not run
    // OnChapterCheck.
    for (std::size_t chapter = 0; chapter < m_checks.size(); ++chapter)
        m_checks[chapter]->SetValue(m_presenter.IsChecked(static_cast<int>(chapter)));
    RefillPrintList();
    return true;
}

void CPrintOrderDlg::OnChapterCheck(wxCommandEvent& event) {
    const std::vector<int>& ids = PrintOrderPresenter::ProgramIds().chapters;
    // The event carries only the control id, so the loop turns it back into a chapter number.
    for (std::size_t chapter = 0; chapter < ids.size(); ++chapter) {
        if (ids[chapter] == event.GetId()) m_presenter.OnChapterCheck(static_cast<int>(chapter), event.IsChecked());
    }
    RefillPrintList();
}

void CPrintOrderDlg::OnSelchangePrintList(wxCommandEvent&) {
    // With no line selected, GetSelection gives wxNOT_FOUND (-1), which is passed on unchanged.
    m_presenter.OnSelchangePrintList(m_list->GetSelection());
    UpdatePrintKindControls();
}

void CPrintOrderDlg::RefillPrintList() {
    // Clearing also drops the list box's selection, so the print kind controls are set again from
    // the presenter afterwards.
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
    // Any kind other than 0 or 1 leaves both buttons as they were. SetValue sends no radio event,
    // so the handlers are not entered again.
    if (kind == 1) m_detail->SetValue(true);
    if (kind == 0) m_summary->SetValue(true);
}

int RunPrintOrderDialog(wxWindow* parent, PrintOrder& order, PrintOrderPresenter::ChapterTitle title) {
    CPrintOrderDlg dialog(parent, title);
    dialog.Presenter().CopyIn(order);
    const int result = dialog.ShowModal();
    if (result == wxID_OK) order = dialog.Presenter().Result();
    return result;
}
