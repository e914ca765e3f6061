#pragma once
// A number that the user sets only with its spin control: a read-only edit beside a spin button
// (the layer counts of the rebar dialogs, the end-bar ranges of a layer).

class wxSizer;
class wxWindow;

namespace rebardetail {

// The edit `widthUnits` dialog units wide and the spin with the range lowest..highest.
wxSizer* NewSpinNumber(wxWindow* parent, int editId, int spinId, int widthUnits, int lowest, int highest);
// Shows the number in the edit and puts the spin at it.
void ShowSpinNumber(wxWindow& parent, int editId, int spinId, int value);

}  // namespace rebardetail
