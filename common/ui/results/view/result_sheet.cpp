#include "common/ui/results/view/result_sheet.h"

#include "common/ui/sheets/view/sheet_functions.h"

#include <wx/bookctrl.h>

#include <algorithm>

namespace results {

ResultSheet::ResultSheet(wxWindow* parent, const char* caption)
    : sheets::PropertySheet(parent, wxString::FromUTF8(caption)) {}

void ResultSheet::SetPageCaption(int page, const std::string& caption) { sheets::SetPageCaption(*this, page, caption); }

void ResultSheet::FinishResultSheet(int firstPage, int width, const char* okCaption) {
    width_ = width;
    if (firstPage >= 0 && firstPage < PageCount()) ActivatePage(firstPage);
    sheets::SetupPropertySheet(*this, width, true, false, false, okCaption, nullptr, nullptr,
                               sheets::kSheetButtonsRight);
}

// The tabs lie in one row that scrolls where it is too narrow, hiding tabs behind its arrows: the
// sheet is laid out again wide enough for every tab caption (those the opener set too) to show.
void ResultSheet::WidenForTabs() {
    wxBookCtrlBase* book = GetBookCtrl();
    if (book == nullptr || book->GetPageCount() < 2) return;
    int tabs = 0;
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        tabs += book->GetTextExtent(book->GetPageText(i)).x + FromDIP(kTabPadding);
    const int needed = tabs + (GetSize().x - book->GetClientSize().x) + FromDIP(kTabPadding);
    if (needed <= std::max(GetSize().x, width_)) return;
    width_ = needed;
    const int front = ActivePage();
    sheets::SetupPropertySheet(*this, width_, true, false, false, nullptr, nullptr, nullptr,
                               sheets::kSheetButtonsRight);
    if (front >= 0) ActivatePage(front);
}

bool ResultSheet::TransferDataToWindow() {
    WidenForTabs();
    const bool done = sheets::PropertySheet::TransferDataToWindow();
    // Nothing on the pages is edited: the focus rests on the closing button.
    if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
    return done;
}

}  // namespace results
