#include "common/ui/rc_stress_check_sheet.h"

#include "common/ui/property_sheet_setup.h"

#include <wx/bookctrl.h>

namespace {
constexpr int kSheetWidth = 400;
}

CRcPSheetChkBase::CRcPSheetChkBase(wxWindow* parent, int pageCount, int firstPage)
    : wxPropertySheetDialog(parent, wxID_ANY, wxString::FromUTF8(kCaption)) {
    for (int i = 0; i < pageCount; ++i) {
        auto* page = new CRcPPageChkDbl(GetBookCtrl());
        GetBookCtrl()->AddPage(page, wxString(), i == firstPage);
        m_pages.push_back(page);
    }
    SetupPropertySheet(*this, kSheetWidth, true, false, false, wxString(), wxString(), wxString(), kSheetButtonsRight);
    Bind(wxEVT_INIT_DIALOG, &CRcPSheetChkBase::OnInitDialog, this);
}

void CRcPSheetChkBase::SetPageCaption(int tab, const std::string& caption) {
    if (tab < 0 || tab >= GetCheckPageCount()) return;
    GetBookCtrl()->SetPageText(static_cast<size_t>(tab), wxString::FromUTF8(caption));
}

void CRcPSheetChkBase::OnInitDialog(wxInitDialogEvent& event) {
    for (CRcPPageChkDbl* page : m_pages) page->InitPage();
    LayoutDialog();
    // Nothing on the pages is edited: the focus rests on OK.
    if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
    event.Skip();
}
