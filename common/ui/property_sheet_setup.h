#pragma once
// The common set-up of the program's property sheets: width, which of OK, Cancel and Apply show
// (with their captions), no Help, and where the buttons sit.

#include <wx/string.h>

class wxPropertySheetDialog;

// Where the button row sits under the pages.
enum PropertySheetButtonPlacement : int {
    kSheetButtonsLeft = 0,
    kSheetButtonsCentre = 1,
    kSheetButtonsRight = 2,
};

// Creates the sheet's buttons and lays it out at least `width` pixels wide. An empty caption keeps
// the button's own. Every page is shown once so that each has its size before the sheet opens.
void SetupPropertySheet(wxPropertySheetDialog& sheet, int width, bool showOk, bool showCancel, bool showApply,
                        const wxString& okCaption = wxString(), const wxString& cancelCaption = wxString(),
                        const wxString& applyCaption = wxString(), int placement = kSheetButtonsRight);
