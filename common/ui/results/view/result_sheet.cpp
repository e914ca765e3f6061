/*
 * Finishes a sheet of read-only pages with one closing button and puts the focus on it when the
 * sheet opens.
 */
#include "common/ui/results/view/result_sheet.h"

#include "common/ui/sheets/view/sheet_functions.h"

namespace results {

ResultSheet::ResultSheet(wxWindow* parent, const char* caption)
    : sheets::PropertySheet(parent, wxString::FromUTF8(caption)) {}

void ResultSheet::SetPageCaption(int page, const std::string& caption) { sheets::SetPageCaption(*this, page, caption); }

void ResultSheet::FinishResultSheet(int firstPage, int width, const char* okCaption) {
    // An index outside the pages added so far is ignored: with two pages, 0 and 1 are accepted, 2
    // is not.
    if (firstPage >= 0 && firstPage < PageCount()) ActivatePage(firstPage);
    sheets::SetupPropertySheet(*this, width, true, false, false, okCaption, nullptr, nullptr,
                               sheets::kSheetButtonsRight);
}

bool ResultSheet::TransferDataToWindow() {
    // The base runs first and its result is returned unchanged.
    const bool done = sheets::PropertySheet::TransferDataToWindow();
    // Nothing on the pages is edited: the focus rests on the closing button.
    if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
    return done;
}

}  // namespace results
