/*
 * Gives a property sheet its buttons, their captions and placement, and its smallest size. Call it
 * after the pages are added, because the layout measures them; the buttons are created first
 * because the later steps look them up.
 */
#include "common/ui/property_sheet_setup.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/propdlg.h>
#include <wx/sizer.h>

namespace {
// An empty caption keeps the toolkit's label, and a button that was not created is skipped.
void Caption(wxPropertySheetDialog& sheet, wxWindowID id, const wxString& caption) {
    if (caption.empty()) return;
    if (auto* button = dynamic_cast<wxButton*>(sheet.FindWindow(id))) button->SetLabel(caption);
}
}  // namespace

void SetupPropertySheet(wxPropertySheetDialog& sheet, int width, bool showOk, bool showCancel, bool showApply,
                        const wxString& okCaption, const wxString& cancelCaption, const wxString& applyCaption,
                        int placement) {
    int flags = 0;
    if (showOk) flags |= wxOK;
    if (showCancel) flags |= wxCANCEL;
    if (showApply) flags |= wxAPPLY;
    if (flags != 0) sheet.CreateButtons(flags);
    Caption(sheet, wxID_OK, okCaption);
    Caption(sheet, wxID_CANCEL, cancelCaption);
    Caption(sheet, wxID_APPLY, applyCaption);

    // The toolkit puts the buttons to the right; the other placements move the row.
    if (placement != kSheetButtonsRight && sheet.GetInnerSizer() != nullptr) {
        for (wxSizerItem* item : sheet.GetInnerSizer()->GetChildren()) {
            if (dynamic_cast<wxStdDialogButtonSizer*>(item->GetSizer()) == nullptr) continue;
            const int align = placement == kSheetButtonsLeft ? wxALIGN_LEFT : wxALIGN_CENTRE_HORIZONTAL;
            // wxEXPAND is cleared because a row stretched to the full width would leave the
            // alignment nothing to move.
            item->SetFlag((item->GetFlag() & ~wxEXPAND) | align);
        }
    }

    wxBookCtrlBase* book = sheet.GetBookCtrl();
    if (book != nullptr && book->GetPageCount() > 0) {
        const int current = book->GetSelection();
        // SetSelection sends page-change events, so handlers already bound run during this walk.
        for (size_t i = 0; i < book->GetPageCount(); ++i) book->SetSelection(i);
        // A selection of -1 means none, and the first page is chosen then.
        book->SetSelection(current < 0 ? 0 : static_cast<size_t>(current));
    }
    sheet.LayoutDialog();
    const wxSize size = sheet.GetSize();
    // The width is a lower bound: with 600, a sheet laid out at 580 grows to 600 and one at 640
    // stays.
    if (size.x < width) sheet.SetSize(width, size.y);
    sheet.SetMinSize(sheet.GetSize());
}
