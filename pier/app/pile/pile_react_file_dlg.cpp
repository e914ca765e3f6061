#include "pier/app/pile/pile_react_file_dlg.h"
#include "platform/ui/window_placement.h"

#include "pier/model/tarvo_pcalc.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

namespace pier {

CPileReactFileDlg::CPileReactFileDlg(wxWindow* parent, int source)
    : wxDialog(parent, wxID_ANY, U("杭反力ﾃﾞｰﾀﾌｧｲﾙ")), m_nSource(source) {
    auto* choices = new wxBoxSizer(wxVERTICAL);
    m_document = new wxRadioButton(this, kIdDocument, U("「Pelmora」ﾌｧｲﾙ(&C)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_text = new wxRadioButton(this, kIdText, U("ﾃｷｽﾄﾌｧｲﾙ(&T)"));
    choices->Add(m_document, 0, wxALL, 5);
    choices->Add(m_text, 0, wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, U("実行..."));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL | wxEXPAND, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL | wxEXPAND, 5);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(choices, 1, wxALL, 5);
    top->Add(buttons, 0, wxALL, 5);
    SetSizerAndFit(top);
}

bool CPileReactFileDlg::TransferDataToWindow() {
    (m_nSource == CTarvoPCalc::kImportTextFile ? m_text : m_document)->SetValue(true);
    return true;
}

bool CPileReactFileDlg::TransferDataFromWindow() {
    m_nSource = m_text->GetValue() ? CTarvoPCalc::kImportTextFile : CTarvoPCalc::kImportPileDocument;
    return true;
}

wxString GetPileReactionFileFilter(int source) {
    // Files of this system are named in either case: both patterns under the one description.
    if (source == CTarvoPCalc::kImportTextFile) return U("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT;*.txt");
    return U("ZelkamWorksﾌｧｲﾙ(*.ZWD)|*.ZWD;*.zwd");
}

int RunPileReactionImport(wxWindow* parent, CTarvoPCalc& model, int level2, int sameRow,
                          const PileReactionCases& cases0, const PileReactionCases& cases1) {
    CPileReactFileDlg kind(parent, CTarvoPCalc::kImportPileDocument);
    if (kind.ShowModal() != wxID_OK) return 0;
    const int source = kind.GetSource();
    // The toolkit's open dialog takes only files that exist, so no extension is ever added.
    wxFileDialog chooser(parent, U("開く"), wxString(), wxString(), GetPileReactionFileFilter(source),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    platform::SizeFileChooser(chooser, parent);
    if (chooser.ShowModal() != wxID_OK) return 0;
    return model.ImportPileReactions(source, chooser.GetPath().utf8_string(), level2, sameRow, cases0, cases1);
}

}  // namespace pier
