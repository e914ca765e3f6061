/*
 * Builds the requested number of like pages, selects the first one to show and then sets up the
 * sheet's width and buttons. The pages are added before both steps, which work on the pages
 * present.
 */
#include "common/ui/rc_stress_check_sheet.h"

#include "common/ui/sheets/view/sheet_functions.h"

#include <wx/notebook.h>

namespace {
constexpr int kSheetWidth = 400;
}

CRcPSheetChkBase::CRcPSheetChkBase(wxWindow* parent, int pageCount, int firstPage, const StressResultIds& ids)
    : sheets::PropertySheet(parent, wxString::FromUTF8(kCaption)) {
    // The index given to the page is also its place in m_pages, so GetCheckPage(i) returns the
    // page on tab i.
    for (int i = 0; i < pageCount; ++i) {
        auto* page = new CRcPPageChkDbl(*this, i, ids);
        AddPage(page, wxString());
        m_pages.push_back(page);
    }
    ActivatePage(firstPage);
    sheets::SetupPropertySheet(*this, kSheetWidth, true, false, false, nullptr, nullptr, nullptr,
                               sheets::kSheetButtonsRight);
}

void CRcPSheetChkBase::SetPageCaption(int tab, const std::string& caption) { sheets::SetPageCaption(*this, tab, caption); }

bool CRcPSheetChkBase::TransferDataToWindow() {
    const bool done = sheets::PropertySheet::TransferDataToWindow();
    // Nothing on the pages is edited: the focus rests on OK.
    if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
    return done;
}
