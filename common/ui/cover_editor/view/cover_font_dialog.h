#pragma once
// The font chooser of the text and seal-box dialogs: the toolkit's font dialog on a cover element's
// font record, with its effects (underline, strike-out, colour); the size held within 6-100 points
// afterwards, as GTK's chooser has no limits.

class CUseFontInfo;
class wxWindow;

namespace cover_editor {

// True on OK, the record then holding the chosen font.
bool ChooseCoverFont(wxWindow* parent, CUseFontInfo& record);

}  // namespace cover_editor
