#include "common/ui/dialogs/piles/view/pile_react_dlg.h"

#include "common/model/text/name_tables.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace piles {

using ReactDlg = PileReactDialogPresenter;

CPileReactDlg::CPileReactDlg(wxWindow* parent, const PileReactDialogTable& table)
    : wxDialog(parent, wxID_ANY, U(ReactDlg::kCaption)), m_table(table) {
    if (table.pages > 1)
        m_sheet = new CPSheetPileReact(this, *table.page);
    else
        m_sheet = new CPSheetPileReactSingle(this, *table.page);
    // The sheet has the frame's size from the start: a tab control measured in no width before it
    // is placed over the frame makes the toolkit complain.
    m_sheet->SetSize(platform::DialogSizeToPixels(*this, 260, 140));
    m_presenter = std::make_unique<ReactDlg>(m_sheet->Presenter(), table);
    m_opener = std::make_unique<forms::WxFormOpener>(this);
    // The pages open the reaction dialogs of a case through the program's registrations.
    m_sheet->SetRowDialog([opener = m_opener.get()](const char* className, int templateId, PileReactRowBlock& block) {
        return forms::OpenDialog(*opener, forms::DialogKey{className, templateId}, block) == forms::kIdOk;
    });
    for (int d = 0; d < m_sheet->PageCount(); ++d) sheets::SetPageCaption(*m_sheet, d, GetDirectionName(d, 1));

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    m_pileHead = new wxCheckBox(this, table.pileHeadBoxId, U("全杭頭作用力を使用する(&A)"));
    m_sameRow = new wxCheckBox(this, table.sameRowBoxId, U("同一列の杭反力を同じとする(&S)"));
    boxes->Add(m_pileHead, 0, wxRIGHT, 16);
    boxes->Add(m_sameRow, 0);
    column->Add(boxes, 0, wxALL, 8);
    column->Add(new wxWindow(this, table.sheetFrameId, wxDefaultPosition, platform::DialogSizeToPixels(*this, 260, 140)),
                1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(new wxStaticText(this, wxID_ANY, U(ReactDlg::kNote)), 0, wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (table.importButton) {
        // The import of reactions from a file is not offered: its button never shows.
        auto* import = new wxButton(this, kPileReactImportButtonId, U("ﾌｧｲﾙ読込(&R)..."));
        import->Hide();
        buttons->Add(import, 0, wxRIGHT, 8);
    }
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("キャンセル")));
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);

    m_pileHead->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter->SetPileHeadForces(e.IsChecked()); });
    m_sameRow->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter->SetSameRowReaction(e.IsChecked()); });
    Bind(wxEVT_BUTTON, &CPileReactDlg::OnCancel, this, wxID_CANCEL);
    // Escape and the close box are Cancel too.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        wxCommandEvent cancel;
        OnCancel(cancel);
    });
    SetEscapeId(wxID_NONE);
    // The keyboard comes to the dialog as it shows. The one-page dialog (707) opened from a form
    // button pressed by keyboard was shown without ever being made the active window (Esc and every
    // key then went nowhere); asking for it once it is on screen brings the keyboard in.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown()) return;
        CallAfter([this] {
            if (IsShown() && !IsActive()) Raise();
        });
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE) {
            event.Skip();
            return;
        }
        wxCommandEvent cancel;
        OnCancel(cancel);
    });
}

CPileReactDlg::~CPileReactDlg() = default;

bool CPileReactDlg::TransferDataToWindow() {
    m_pileHead->SetValue(m_presenter->PileHeadForces() != 0);
    m_sameRow->SetValue(m_presenter->SameRowReaction() != 0);
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, m_table.sheetFrameId);
    Fit();
    return true;
}

void CPileReactDlg::OnCancel(wxCommandEvent&) {
    if (m_presenter->OnCancel()) EndModal(wxID_CANCEL);
}

}  // namespace piles
