#include "pier/ui/dialogs/piles/view/pile_react_dlg.h"

#include "common/model/text/name_tables.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier::ui {

using ReactDlg = PileReactDialogPresenter;

CPileReactDlg::CPileReactDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, U(ReactDlg::kCaption)) {
    m_sheet = new CPSheetPileReact(this);
    m_presenter = std::make_unique<ReactDlg>(m_sheet->Presenter());
    m_opener = std::make_unique<forms::WxFormOpener>(this);
    m_sheet->SetRowDialog(PileReactRowDialogs(*m_opener));
    for (int d = 0; d < 2; ++d) sheets::SetPageCaption(*m_sheet, d, GetDirectionName(d, 1));

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    m_pileHead = new wxCheckBox(this, ReactDlg::kPileHeadBoxId, U("全杭頭作用力を使用する(&A)"));
    m_sameRow = new wxCheckBox(this, ReactDlg::kSameRowBoxId, U("同一列の杭反力を同じとする(&S)"));
    boxes->Add(m_pileHead, 0, wxRIGHT, 16);
    boxes->Add(m_sameRow, 0);
    column->Add(boxes, 0, wxALL, 8);
    column->Add(new wxWindow(this, ReactDlg::kSheetFrameId, wxDefaultPosition, platform::DialogSizeToPixels(*this, 260, 140)),
                1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(new wxStaticText(this, wxID_ANY, U(ReactDlg::kNote)), 0, wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The import of reactions from a file is not offered: its button never shows.
    auto* import = new wxButton(this, ReactDlg::kImportButtonId, U("ﾌｧｲﾙ読込(&R)..."));
    import->Hide();
    buttons->Add(import, 0, wxRIGHT, 8);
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

void CPileReactDlg::CopyIn(const PileReactDialogBlock& block) {
    if (block.fillPages) block.fillPages(m_sheet->Presenter());
    m_presenter->CopyIn(block.pileHeadForces, block.sameRow);
}

bool CPileReactDlg::StoreInto(PileReactDialogBlock& block) {
    if (!block.takePages || !block.takePages(m_sheet->Presenter())) return false;
    block.pileHeadForces = m_presenter->PileHeadForces();
    block.sameRow = m_presenter->SameRowReaction();
    return true;
}

bool CPileReactDlg::TransferDataToWindow() {
    m_pileHead->SetValue(m_presenter->PileHeadForces() != 0);
    m_sameRow->SetValue(m_presenter->SameRowReaction() != 0);
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, ReactDlg::kSheetFrameId);
    Fit();
    return true;
}

void CPileReactDlg::OnCancel(wxCommandEvent&) {
    if (m_presenter->OnCancel()) EndModal(wxID_CANCEL);
}

}  // namespace pier::ui
