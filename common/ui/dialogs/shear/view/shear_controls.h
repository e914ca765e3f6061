#pragma once
// Controls that the reinforcement dialogs share: read-only value fields that can be marked red,
// unit captions in the report's markup, and a label with the control it names.

#include <string>

#include <wx/colour.h>

class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class CMarkupStatic;

namespace shear_view {

// The red of a value that breaks a limit.
inline const wxColour kLimitRed(255, 0, 0);

// A right-aligned edit the user cannot change (values the dialog computes), 50 × 12 dialog units.
wxTextCtrl* NewValueField(wxWindow* parent, int id);
// A unit caption in markup ("@RU[cm][2]"), in the dialog's font.
CMarkupStatic* NewUnitLabel(wxWindow* parent, int id, const std::string& markup);
// The text of a value field or a static text, as the control takes it.
void ShowText(wxWindow& parent, int id, const std::string& text);
// A value shown on red while `red`, else on the control's default background.
void MarkRed(wxWindow& control, bool red);
// The default button (wxID_OK) and the closing one (wxID_CANCEL) with the dialog's own words, side by side;
// an empty cancel label leaves that button out.
wxSizer* NewButtonRow(wxWindow* dialog, const std::string& okLabel = "OK", const std::string& cancelLabel = "ｷｬﾝｾﾙ");
// label, control and (when given) unit in one row.
wxSizer* Row(wxWindow* parent, const std::string& label, wxWindow* control, wxWindow* unit = nullptr,
             int labelWidthUnits = 70);

}  // namespace shear_view
